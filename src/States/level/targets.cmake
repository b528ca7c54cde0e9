# The level: its state (GameState) over the entities, which it links; it opens the overlays and ends
# in the results.
file(GLOB _ralvoria_level_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/States/level/*.cpp)
add_library(ralvoria_level STATIC ${_ralvoria_level_sources})
target_include_directories(ralvoria_level PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ralvoria_level PUBLIC ralvoria_entities ralvoria_levelmap ralvoria_screen_pieces ralvoria_overlays
                      ralvoria_results ralvoria_items ralvoria_resource kovl platform_app platform_collision platform_scene
                      platform_space platform_text platform_video ralvoria_options)

# The screen flow is a loop of rooms: the menus open the pages and the level, the pages and the
# results go back to the menus, the level ends in the results and the results let the level go.
# Their static libraries link each other along it, and a link line must pass the loop three times
# for a pull that goes results -> menus -> level (CMake takes the largest count set in a loop).
set_property(TARGET ralvoria_level PROPERTY LINK_INTERFACE_MULTIPLICITY 3)
