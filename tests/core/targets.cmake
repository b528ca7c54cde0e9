ralvoria_test(core_tests
    SOURCES tests/core/DesktopDeviceRecordTest.cpp
            tests/core/GlobalDataTest.cpp
            tests/core/MainTest.cpp
            tests/core/UtilTest.cpp
            tests/core/WorldTest.cpp
    LIBS ralvoria_core platform_sdl_base platform_testing platform_testing_services platform_testing_audio)
