# The sound output over SDL_mixer: the one place that includes SDL_mixer.
add_library(platform_sdl_audio STATIC
    platform/sdl/audio/SdlAudioChannel.cpp
    platform/sdl/audio/SdlAudioClip.cpp
    platform/sdl/audio/SdlAudioOutput.cpp
    platform/sdl/audio/VorbisStream.cpp
)
target_link_libraries(platform_sdl_audio PUBLIC platform_audio platform_app PkgConfig::SDL2 PkgConfig::SDL2_MIXER PkgConfig::VORBIS ralvoria_options)
