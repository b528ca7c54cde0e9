ralvoria_test(text_tests
    SOURCES tests/platform/text/GlyphFontBatchTest.cpp
            tests/platform/text/TextTest.cpp
            tests/platform/text/WordWrapTest.cpp
    LIBS platform_text platform_testing)
