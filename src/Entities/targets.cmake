# The level's entities: its map entities, the Hud and the on-screen controls. They reach the running
# level only through LevelServices, so they use no screen.
file(GLOB _ralvoria_entities_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/Entities/*.cpp
     ${PROJECT_SOURCE_DIR}/src/Entities/*/*.cpp)
# The map reading and the path grid's stepper are the level map's library.
list(FILTER _ralvoria_entities_sources EXCLUDE REGEX "/src/Entities/grid/")
add_library(ralvoria_entities STATIC ${_ralvoria_entities_sources})
target_include_directories(ralvoria_entities PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ralvoria_entities PUBLIC ralvoria_core ralvoria_resource ralvoria_items ralvoria_levelmap
                      platform_space kovl platform_scene platform_text platform_collision ralvoria_options)
