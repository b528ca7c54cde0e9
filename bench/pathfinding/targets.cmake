# Our path finder against a textbook binary-heap A* written in the benchmark, on the town grid.
ralvoria_bench(pathfinding_bench
    SOURCES bench/pathfinding/PathFinderBench.cpp
    LIBS ralvoria_levelmap)
target_compile_definitions(pathfinding_bench PRIVATE RALVORIA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
