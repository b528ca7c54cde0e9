ralvoria_test(platform_app_tests
    SOURCES tests/platform/app/LifecycleTest.cpp tests/platform/app/MainThreadQueueTest.cpp
    LIBS platform_app)
