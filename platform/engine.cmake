# The 2D engine: screens, scene objects, sprites, tests of overlap and collision, camera, timers,
# tweens, text and input, in plain C++ over the abstract Renderer.
add_library(platform_engine STATIC
    platform/CellGrid.cpp
    platform/CollideTest.cpp
    platform/Engine.cpp
    platform/EventSignal.cpp
    platform/FocusPause.cpp
    platform/FrameTimer.cpp
    platform/FrameTimerList.cpp
    platform/GlyphFont.cpp
    platform/GlyphText.cpp
    platform/HashGrid.cpp
    platform/OverlapTest.cpp
    platform/ParticleBurst.cpp
    platform/Pointer.cpp
    platform/SceneGroup.cpp
    platform/SceneObject.cpp
    platform/Screen.cpp
    platform/ScreenStack.cpp
    platform/SheetSprite.cpp
    platform/SpriteBlink.cpp
    platform/SpriteFade.cpp
    platform/SpriteGrow.cpp
    platform/StageTouch.cpp
    platform/TextureCache.cpp
    platform/TileLayer.cpp
    platform/Tween.cpp
    platform/TweenRunner.cpp
    platform/ViewCamera.cpp
)
target_link_libraries(platform_engine PUBLIC platform_base ralvoria_options)

# Test support for the engine: a renderer that records its calls and a font rasterizer of boxes.
add_library(platform_testing STATIC
    platform/testing/FakeFontRasterizer.cpp
    platform/testing/RecordingRenderer.cpp
)
target_link_libraries(platform_testing PUBLIC platform_base ralvoria_options)
