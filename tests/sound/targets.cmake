ralvoria_test(sound_tests
    SOURCES
        tests/sound/OneShotSoundTest.cpp
        tests/sound/SoundListTest.cpp
        tests/sound/SoundMuteVolumeTest.cpp
        tests/sound/SoundPauseFadeTest.cpp
        tests/sound/SoundRegistryTest.cpp
    LIBS kovl platform_testing_audio)

ralvoria_test(sound_platform_tests
    SOURCES
        tests/sound/ClockTimerTest.cpp
        tests/sound/SdlAudioOutputTest.cpp
    LIBS kovl platform_sdl_audio)
