/*
 * Looks a picture up by its pack name in the engine's texture cache, giving null when GlobalData
 * or the engine is absent.
 */
#include "src/Entities/level/LevelTextures.h"

#include "platform/scene/Engine.h"
#include "platform/video/TextureCache.h"
#include "src/GlobalData.h"
#include "src/resource/Asset.h"

const platform::Texture* LevelTextures::get(const resource::Asset& picture) {
    GlobalData* data = GlobalData::GetInstance();
    platform::Engine* engine = data != nullptr ? data->engine() : nullptr;
    return engine != nullptr ? engine->textures().get(picture.packName) : nullptr;
}
