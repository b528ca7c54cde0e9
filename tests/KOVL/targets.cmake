ralvoria_test(sound_tests
    SOURCES
        tests/KOVL/SoundListTest.cpp
        tests/KOVL/SoundManagerEventsTest.cpp
        tests/KOVL/SoundMuteVolumeTest.cpp
        tests/KOVL/SoundPauseFadeTest.cpp
        tests/KOVL/SoundRegistryTest.cpp
        tests/KOVL/XTimerTest.cpp
    LIBS kovl platform_testing_audio)

# The sound list reader under the fuzzer: any list must end in entries or a runtime_error.
ralvoria_fuzz(sound_list_fuzz SOURCE tests/KOVL/SoundListFuzz.cpp LIBS kovl)
