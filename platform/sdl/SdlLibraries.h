#pragma once

namespace platform {

// SDL and SDL_image for the length of a run. Headless runs use SDL's dummy video and audio drivers,
// whatever the environment asks for. Sound is optional: a machine without an audio device still runs.
class SdlLibraries {
  public:
    // Throws std::runtime_error when SDL's video cannot start.
    explicit SdlLibraries(bool headless);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

private:
    bool headless_;
};

}  // namespace platform
