/*
 * Looks textures up by name, decoding on the first request and keeping the result, null included.
 * Holder counts are kept apart from the textures: hold() loads nothing, and a name never held
 * stays cached until the cache is destroyed.
 */
#include "platform/video/TextureCache.h"

#include <iostream>

#include "platform/assets/AssetStore.h"
#include "platform/video/Renderer.h"

namespace platform {

TextureCache::TextureCache(const AssetStore& assets, Renderer& renderer)
    : assets_(assets), renderer_(renderer) {}

TextureCache::~TextureCache() = default;

const Texture* TextureCache::get(std::string_view name) {
    std::string key(name);
    if (auto found = textures_.find(key); found != textures_.end()) {
        return found->second.get();
    }
    std::unique_ptr<Texture> texture;
    if (auto bytes = assets_.find(name)) {
        texture = renderer_.decodeTexture(*bytes);
        if (!texture) {
            std::cerr << "ralvoria: picture '" << key << "' cannot be decoded; it is not drawn\n";
        }
    } else {
        std::cerr << "ralvoria: picture '" << key << "' is missing; it is not drawn\n";
    }
    // A failure is remembered too, so it is reported once.
    return textures_.emplace(std::move(key), std::move(texture)).first->second.get();
}

void TextureCache::hold(std::string_view name) {
    ++holders_[std::string(name)];
}

void TextureCache::letGo(std::string_view name) {
    // Each hold() needs its own letGo(); one without a hold changes nothing.
    auto held = holders_.find(std::string(name));
    if (held == holders_.end()) {
        return;
    }
    if (--held->second == 0) {
        // The texture goes first because its key is read from the holder entry. A remembered
        // failure is dropped too, so the next get() tries again.
        textures_.erase(held->first);
        holders_.erase(held);
    }
}

}  // namespace platform
