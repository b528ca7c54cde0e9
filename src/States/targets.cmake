# The screens, one room a library, and the pieces they share at the root: the front-end settings, the
# fade between screens, the picture sprite, the exit button and the message pop-up (which locks the
# level's controls, so the pieces stand on the entities).
file(GLOB _ralvoria_screen_pieces_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/States/*.cpp)
add_library(ralvoria_screen_pieces STATIC ${_ralvoria_screen_pieces_sources})
target_include_directories(ralvoria_screen_pieces PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ralvoria_screen_pieces PUBLIC ralvoria_core ralvoria_resource ralvoria_ui ralvoria_entities
                      platform_scene platform_text ralvoria_options)

# Every screen of the game: what the executable and the screens' tests link.
add_library(ralvoria_screens INTERFACE)
target_link_libraries(ralvoria_screens INTERFACE ralvoria_menus ralvoria_pages ralvoria_overlays ralvoria_results
                      ralvoria_level ralvoria_screen_pieces)
