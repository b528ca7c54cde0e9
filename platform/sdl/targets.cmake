# The SDL backend. platform_sdl_base holds the pieces that stand on SDL alone (renderer, fonts,
# text fields, device, input, options); platform_sdl adds the runner, which builds every service
# and drives the engine.
add_library(platform_sdl_base STATIC
    platform/sdl/AppOptions.cpp
    platform/sdl/FingerSlots.cpp
    platform/sdl/FlatPngReader.cpp
    platform/sdl/FrameTiming.cpp
    platform/sdl/OfflineScoreFile.cpp
    platform/sdl/OpaquePngReader.cpp
    platform/sdl/PngMemoryStream.cpp
    platform/sdl/SdlDeviceQuery.cpp
    platform/sdl/SdlEventPump.cpp
    platform/sdl/SdlFontRasterizer.cpp
    platform/sdl/SdlLibraries.cpp
    platform/sdl/SdlLinkOpener.cpp
    platform/sdl/SdlRenderer.cpp
    platform/sdl/SdlRuntimeHints.cpp
    platform/sdl/SdlShareSheet.cpp
    platform/sdl/SdlTextField.cpp
    platform/sdl/SdlTextFieldHost.cpp
    platform/sdl/ScreenshotFile.cpp
    platform/sdl/ScriptLines.cpp
    platform/sdl/SdlTexture.cpp
    platform/sdl/TerminalText.cpp
    platform/sdl/SurfaceAlpha.cpp
    platform/sdl/TouchScript.cpp
    platform/sdl/TurnedCopy.cpp
)
target_link_libraries(platform_sdl_base PUBLIC platform_app ralvoria_options
                      PkgConfig::SDL2 PkgConfig::SDL2_IMAGE PkgConfig::SDL2_TTF PNG::PNG)

add_library(platform_sdl STATIC
    platform/sdl/FrameLoop.cpp
    platform/sdl/SdlPlatform.cpp
    platform/sdl/SdlRunner.cpp
)
target_link_libraries(platform_sdl PUBLIC platform_sdl_base platform_scene platform_text platform_audio platform_time platform_sdl_audio
                      platform_assets platform_backend ralvoria_options)
