# Test support: a renderer that records its calls, a font rasterizer of boxes, assets in memory,
# recording fakes of the sound output and of the runtime services, and the whole set of them.
add_library(platform_testing STATIC
    platform/testing/FakeFontRasterizer.cpp
    platform/testing/MemoryAssets.cpp
    platform/testing/PngHeader.cpp
    platform/testing/RecordingRenderer.cpp
)
target_link_libraries(platform_testing PUBLIC platform_video ralvoria_options)

add_library(platform_testing_audio STATIC
    platform/testing/FakeAudioChannel.cpp
    platform/testing/FakeAudioClip.cpp
    platform/testing/FakeAudioOutput.cpp
)
target_link_libraries(platform_testing_audio PUBLIC platform_audio ralvoria_options)

add_library(platform_testing_services STATIC
    platform/testing/CallJournal.cpp
    platform/testing/FakeDeviceQuery.cpp
    platform/testing/FakeNetworkInterfaces.cpp
    platform/testing/FakeRuntimeHints.cpp
    platform/testing/FakeTextField.cpp
    platform/testing/FakeTextFieldHost.cpp
    platform/testing/RecordingGameBackend.cpp
    platform/testing/RecordingLinkOpener.cpp
    platform/testing/RecordingShareSheet.cpp
    platform/testing/TestServices.cpp
)
target_link_libraries(platform_testing_services PUBLIC platform_app platform_backend platform_time platform_testing
                                                       platform_testing_audio ralvoria_options)

# The main that replays a fuzz target's saved inputs without libFuzzer (see ralvoria_fuzz).
add_library(platform_testing_fuzz_replay STATIC platform/testing/FuzzReplayMain.cpp)
target_link_libraries(platform_testing_fuzz_replay PRIVATE ralvoria_options)
