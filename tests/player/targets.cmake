ralvoria_test(player_tests
    SOURCES
        tests/player/BrunoTest.cpp
        tests/player/FacingTest.cpp
        tests/player/PlayerInLevelTest.cpp
        tests/player/StickTest.cpp
    LIBS ralvoria_level platform_testing platform_testing_audio)
