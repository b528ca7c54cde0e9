# Clocks and timers: frame timers that advance with their owner's updates, and real-time timers
# that fire between frames.
add_library(platform_time STATIC
    platform/time/ClockTimer.cpp
    platform/time/ClockTimerScheduler.cpp
    platform/time/FrameTimer.cpp
    platform/time/FrameTimerList.cpp
)
target_include_directories(platform_time PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_time PUBLIC ralvoria_options)
