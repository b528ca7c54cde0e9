ralvoria_test(app_tests
    SOURCES tests/app/AppRunTest.cpp
    LIBS e2e_support)
