ralvoria_test(sdl_tests
    SOURCES tests/sdl/AppOptionsTest.cpp
            tests/sdl/OfflineScoreFileTest.cpp
            tests/sdl/SdlDesktopServicesTest.cpp
            tests/sdl/SdlEventPumpTest.cpp
            tests/sdl/SdlFontRasterizerTest.cpp
            tests/sdl/SdlRendererTest.cpp
            tests/sdl/SdlTextFieldHostTest.cpp
            tests/sdl/TouchScriptTest.cpp
    LIBS platform_sdl_base)
target_compile_definitions(sdl_tests PRIVATE
    RALVORIA_TEST_MAIN_FONT="/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf")

ralvoria_test(sdl_runner_tests
    SOURCES tests/sdl/SdlRunnerTest.cpp
    LIBS platform_sdl)
