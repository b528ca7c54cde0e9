ralvoria_test(base_tests
    SOURCES tests/base/LifecycleTest.cpp tests/base/MainThreadQueueTest.cpp
    LIBS platform_base)
