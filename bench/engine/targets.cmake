ralvoria_bench(engine_bench
    SOURCES bench/engine/OverlapBench.cpp
    LIBS platform_scene platform_text platform_collision)
