#pragma once

namespace platform {
class Texture;
}
namespace resource {
struct Asset;
}

// The level's pictures, decoded once by the running engine's texture cache.
class LevelTextures {
  public:
    LevelTextures() = delete;

    // The picture of an asset constant; null (drawn as nothing) when it is missing or no engine runs.
    static const platform::Texture* get(const resource::Asset& picture);
};
