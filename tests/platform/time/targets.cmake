ralvoria_test(clock_timer_tests
    SOURCES tests/platform/time/ClockTimerTest.cpp
    LIBS platform_time)
