# Our path finder against Boost.Graph's A* on the town grid (Boost only in the benchmarks, as the peer).
find_package(Boost 1.74 REQUIRED)
ralvoria_bench(pathfinding_bench
    SOURCES bench/pathfinding/PathFinderBench.cpp
    LIBS ralvoria_levelmap Boost::headers)
target_compile_definitions(pathfinding_bench PRIVATE RALVORIA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
