# The 2D scene: the engine's frame, screens and their stack, scene objects and groups, sprites and
# their effects, tweens, the tile layer, the camera, particles and touch input.
add_library(platform_scene STATIC
    platform/scene/Engine.cpp
    platform/scene/FocusPause.cpp
    platform/scene/ParticleBurst.cpp
    platform/scene/Pointer.cpp
    platform/scene/SceneGroup.cpp
    platform/scene/SceneObject.cpp
    platform/scene/Screen.cpp
    platform/scene/ScreenStack.cpp
    platform/scene/SheetSprite.cpp
    platform/scene/SpriteBlink.cpp
    platform/scene/SpriteFade.cpp
    platform/scene/SpriteGrow.cpp
    platform/scene/StageListeners.cpp
    platform/scene/StageTouch.cpp
    platform/scene/TileLayer.cpp
    platform/scene/TimedSpriteEffect.cpp
    platform/scene/Tween.cpp
    platform/scene/TweenRunner.cpp
    platform/scene/ViewCamera.cpp
)
target_link_libraries(platform_scene PUBLIC platform_video platform_time platform_app ralvoria_options)
