ralvoria_bench(engine_bench
    SOURCES bench/engine/OverlapBench.cpp
    LIBS platform_engine)
