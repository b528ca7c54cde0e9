ralvoria_test(sdl_audio_tests
    SOURCES tests/platform/sdl/audio/SdlAudioFileLoadTest.cpp
            tests/platform/sdl/audio/SdlAudioOutputTest.cpp
    LIBS kovl platform_sdl_audio platform_assets)
