# The path finder: A* over a grid of tile values, in slices of a budget of node expansions.
add_library(platform_pathfinding STATIC
    platform/PathFinder.cpp
)
target_link_libraries(platform_pathfinding PUBLIC platform_base ralvoria_options)
