ralvoria_test(frontend2_tests
    SOURCES tests/frontend2/RankingTest.cpp
            tests/frontend2/StoryTest.cpp
            tests/frontend2/PagesTest.cpp
    LIBS ralvoria_screens platform_testing platform_testing_services platform_testing_audio)
