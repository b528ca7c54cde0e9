/*
 * Looks an asset's pack name up in the engine's texture cache, and builds sprites on the same
 * lookup, so the cache keeps the texture and a sprite only shows it.
 */
#include "src/States/PictureSprite.h"

#include "platform/scene/Engine.h"
#include "platform/video/TextureCache.h"

const platform::Texture* PictureSprite::texture(platform::Engine& engine, const resource::Asset& asset) {
    return engine.textures().get(asset.packName);
}

std::unique_ptr<platform::SheetSprite> PictureSprite::make(platform::Engine& engine,
                                                           const resource::Asset& asset, float x, float y,
                                                           int frameWidth, int frameHeight) {
    auto sprite = std::make_unique<platform::SheetSprite>(x, y);
    sprite->loadSheet(texture(engine, asset), frameWidth, frameHeight);
    sprite->showFrame(0);
    return sprite;
}
