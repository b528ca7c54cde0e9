ralvoria_test(stick_tests
    SOURCES tests/Entities/stick/StickTest.cpp
    LIBS ralvoria_level platform_testing platform_testing_audio platform_testing_services)
