ralvoria_test(pages_tests
    SOURCES tests/States/pages/RankingTest.cpp
            tests/States/pages/StoryTest.cpp
            tests/States/pages/PagesTest.cpp
    LIBS ralvoria_screens platform_testing_services)
