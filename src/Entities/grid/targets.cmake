# The level's map reading (text rows, LevelGrid, walkable list, wall layer, path finders) and the
# chasers' step rule.
add_library(ralvoria_levelmap STATIC
    src/Entities/grid/CollisionMap.cpp
    src/Entities/grid/GridStepper.cpp
)
target_include_directories(ralvoria_levelmap PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ralvoria_levelmap PUBLIC platform_space platform_scene platform_text platform_collision ralvoria_resource
                                        ralvoria_options PRIVATE nlohmann_json::nlohmann_json)
