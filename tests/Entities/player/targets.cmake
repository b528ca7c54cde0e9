ralvoria_test(player_tests
    SOURCES
        tests/Entities/player/BrunoTest.cpp
        tests/Entities/player/FacingTest.cpp
        tests/Entities/player/PlayerInLevelTest.cpp
    LIBS ralvoria_level platform_testing platform_testing_audio platform_testing_services)
