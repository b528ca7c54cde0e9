# The pages the options menu opens: the ranking, the credits, the e-book and the story.
file(GLOB _ralvoria_pages_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/States/pages/*.cpp)
add_library(ralvoria_pages STATIC ${_ralvoria_pages_sources})
target_include_directories(ralvoria_pages PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ralvoria_pages PUBLIC ralvoria_screen_pieces ralvoria_menus ralvoria_resource kovl platform_app
                      platform_backend platform_scene platform_text ralvoria_options)
