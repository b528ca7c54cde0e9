# HashGrid overlap against pair-by-pair and a Boost.Geometry rtree (Boost only here, for the comparison).
find_package(Boost 1.74 REQUIRED)
ralvoria_bench(engine_bench
    SOURCES bench/engine/OverlapBench.cpp
    LIBS platform_scene platform_text platform_collision Boost::headers)
