# Points, cell grids and the path finder: A* over a grid of tile values, in slices of a budget of
# node expansions.
add_library(platform_space STATIC
    platform/space/CellGrid.cpp
    platform/space/PathFinder.cpp
)
target_include_directories(platform_space PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_space PUBLIC ralvoria_options)
