ralvoria_bench(render_bench
    SOURCES bench/render/SpriteFrameBench.cpp
    LIBS platform_sdl_base platform_scene platform_text platform_collision)
# The game's level frame on the real headless platform, software-rendered.
ralvoria_bench(level_render_bench
    SOURCES bench/render/LevelSoftwareFrameBench.cpp
    LIBS ralvoria_core ralvoria_screens platform_sdl)
# Compares two screenshots pixel by pixel, for bench/render/screenshots_against.sh.
add_executable(screenshot_diff bench/render/ScreenshotDiff.cpp)
target_link_libraries(screenshot_diff PRIVATE PkgConfig::SDL2 PkgConfig::SDL2_IMAGE ralvoria_options)
