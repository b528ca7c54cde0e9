ralvoria_test(text_tests
    SOURCES tests/platform/text/TextTest.cpp
    LIBS platform_text platform_testing)
