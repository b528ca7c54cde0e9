#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

class AssetStore;
class Renderer;
class Texture;

// Textures by asset name, decoded once. A missing or undecodable asset logs one error line naming
// it and gives null, which the sprites draw as nothing.
class TextureCache {
  public:
    TextureCache(const AssetStore& assets, Renderer& renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture lives as long as the cache, unless its picture is held (see hold()).
    const Texture* get(std::string_view name);

    // A screen that alone draws a large picture holds it while it is shown and lets it go when
    // it is disposed: once the last holder lets go, the texture is dropped, so it is not kept
    // decoded while other screens show (a later get() decodes it again). No object other than
    // the holders may keep the texture.
    void hold(std::string_view name);
    void letGo(std::string_view name);

  private:
    const AssetStore& assets_;
    Renderer& renderer_;
    std::unordered_map<std::string, std::unique_ptr<Texture>> textures_;
    std::unordered_map<std::string, int> holders_;
};

}  // namespace platform
