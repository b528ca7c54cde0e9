# The level's overlays: the bag and the town map.
file(GLOB _ralvoria_overlays_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/States/overlays/*.cpp)
add_library(ralvoria_overlays STATIC ${_ralvoria_overlays_sources})
target_include_directories(ralvoria_overlays PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ralvoria_overlays PUBLIC ralvoria_screen_pieces ralvoria_entities ralvoria_items ralvoria_resource
                      ralvoria_ui kovl platform_scene platform_space platform_text ralvoria_options)
