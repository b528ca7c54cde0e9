# The front end: the labelled button and every screen but the level.
file(GLOB _ralvoria_screens_sources CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/src/ui/*.cpp ${PROJECT_SOURCE_DIR}/src/States/*.cpp)
list(FILTER _ralvoria_screens_sources EXCLUDE REGEX "/src/States/GameState\\.cpp$")
add_library(ralvoria_screens STATIC ${_ralvoria_screens_sources})
target_include_directories(ralvoria_screens PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ralvoria_screens PUBLIC ralvoria_core ralvoria_resource ralvoria_items ralvoria_entities kovl
                      platform_scene platform_text platform_collision ralvoria_level ralvoria_options)

# The level: its state (GameState) over the entities, which it links; its end and its overlays are
# screens of the front end.
add_library(ralvoria_level STATIC src/States/GameState.cpp)
target_include_directories(ralvoria_level PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ralvoria_level PUBLIC ralvoria_entities ralvoria_screens ralvoria_core ralvoria_resource ralvoria_items
                      ralvoria_levelmap platform_space kovl platform_scene platform_text platform_collision ralvoria_options)
