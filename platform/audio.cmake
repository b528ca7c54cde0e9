# The sound output's interfaces, the real-time timers and the one-shot sounds, with the recording
# fake of the sound output for tests.
add_library(platform_audio STATIC
    platform/ClockTimer.cpp
    platform/ClockTimerScheduler.cpp
    platform/OneShotSound.cpp
)
target_link_libraries(platform_audio PUBLIC platform_base ralvoria_options)

add_library(platform_testing_audio STATIC
    platform/testing/FakeAudioChannel.cpp
    platform/testing/FakeAudioClip.cpp
    platform/testing/FakeAudioOutput.cpp
)
target_link_libraries(platform_testing_audio PUBLIC platform_audio ralvoria_options)
