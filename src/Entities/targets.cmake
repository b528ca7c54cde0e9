# The level: its state (GameState), its map entities, the Hud and the on-screen controls.
file(GLOB _ralvoria_level_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/Entities/*.cpp
     ${PROJECT_SOURCE_DIR}/src/Entities/*/*.cpp)
# The path grid's stepper belongs to the level map's library.
list(FILTER _ralvoria_level_sources EXCLUDE REGEX "/src/Entities/grid/")
add_library(ralvoria_level STATIC ${_ralvoria_level_sources} ${PROJECT_SOURCE_DIR}/src/States/GameState.cpp)
target_include_directories(ralvoria_level PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ralvoria_level PUBLIC ralvoria_core ralvoria_resource ralvoria_items ralvoria_levelmap
                      platform_space kovl platform_scene platform_text platform_collision ralvoria_screens ralvoria_options)
