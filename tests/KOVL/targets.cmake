ralvoria_test(sound_tests
    SOURCES
        tests/KOVL/SoundListTest.cpp
        tests/KOVL/SoundMuteVolumeTest.cpp
        tests/KOVL/SoundPauseFadeTest.cpp
        tests/KOVL/SoundRegistryTest.cpp
        tests/KOVL/XTimerTest.cpp
    LIBS kovl platform_testing_audio)
