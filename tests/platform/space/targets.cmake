ralvoria_test(path_finder_tests
    SOURCES tests/platform/space/PathFinderTest.cpp
    LIBS platform_space)
