ralvoria_test(one_shot_sound_tests
    SOURCES tests/platform/audio/OneShotSoundTest.cpp
    LIBS platform_audio platform_testing_audio)
