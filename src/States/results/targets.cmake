# The level's end: the end-of-level picture, the results screen with its museum, and their shares.
file(GLOB _ralvoria_results_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/States/results/*.cpp)
add_library(ralvoria_results STATIC ${_ralvoria_results_sources})
target_include_directories(ralvoria_results PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ralvoria_results PUBLIC ralvoria_screen_pieces ralvoria_menus ralvoria_level ralvoria_entities
                      ralvoria_items ralvoria_resource ralvoria_ui kovl platform_app platform_backend platform_scene
                      platform_space platform_text ralvoria_options)
