ralvoria_test(sdl_tests
    SOURCES tests/platform/sdl/AppOptionsTest.cpp
            tests/platform/sdl/FlatPngReaderTest.cpp
            tests/platform/sdl/FrameTimingTest.cpp
            tests/platform/sdl/OfflineScoreFileTest.cpp
            tests/platform/sdl/OpaquePngReaderTest.cpp
            tests/platform/sdl/ScreenshotFileTest.cpp
            tests/platform/sdl/ScriptLinesTest.cpp
            tests/platform/sdl/SdlDesktopServicesTest.cpp
            tests/platform/sdl/SdlEventPumpTest.cpp
            tests/platform/sdl/SdlFontRasterizerTest.cpp
            tests/platform/sdl/SdlRendererTest.cpp
            tests/platform/sdl/SdlTextFieldHostTest.cpp
            tests/platform/sdl/TerminalTextTest.cpp
            tests/platform/sdl/TouchScriptTest.cpp
    LIBS platform_sdl_base platform_testing)
target_compile_definitions(sdl_tests PRIVATE
    RALVORIA_TEST_MAIN_FONT="/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf")

ralvoria_test(sdl_runner_tests
    SOURCES tests/platform/sdl/SdlRunnerTest.cpp
    LIBS platform_sdl)

# The automation files' readers under the fuzzer: any file must end in entries or an OptionError.
ralvoria_fuzz(touch_script_fuzz SOURCE tests/platform/sdl/TouchScriptFuzz.cpp LIBS platform_sdl_base)
ralvoria_fuzz(offline_score_file_fuzz SOURCE tests/platform/sdl/OfflineScoreFileFuzz.cpp LIBS platform_sdl_base)
