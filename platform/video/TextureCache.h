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

    // The texture lives as long as the cache.
    const Texture* get(std::string_view name);

  private:
    const AssetStore& assets_;
    Renderer& renderer_;
    std::unordered_map<std::string, std::unique_ptr<Texture>> textures_;
};

}  // namespace platform
