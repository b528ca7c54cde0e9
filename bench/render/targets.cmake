ralvoria_bench(render_bench
    SOURCES bench/render/SpriteFrameBench.cpp
    LIBS platform_sdl_base platform_scene platform_text platform_collision)
