#pragma once

#include <memory>

#include "platform/scene/SheetSprite.h"
#include "src/resource/Asset.h"

namespace platform {
class Engine;
class Texture;
}  // namespace platform

// The screens' pictures: an asset's texture from the engine's cache, or a sprite showing it.
class PictureSprite {
  public:
    PictureSprite() = delete;

    // Null (after one error line from the cache) when the picture is missing.
    static const platform::Texture* texture(platform::Engine& engine, const resource::Asset& asset);
    // A sprite at (x, y) cut into frames of the given size (0: the whole picture), showing frame 0.
    static std::unique_ptr<platform::SheetSprite> make(platform::Engine& engine, const resource::Asset& asset,
                                                       float x, float y, int frameWidth = 0,
                                                       int frameHeight = 0);
};
