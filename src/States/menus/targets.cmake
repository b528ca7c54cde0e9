# The menus: the title (splash, then the main menu), the options menu and the level select, the
# menus' frame and share button, and the screens handed to Main.
file(GLOB _ralvoria_menus_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/States/menus/*.cpp)
add_library(ralvoria_menus STATIC ${_ralvoria_menus_sources})
target_include_directories(ralvoria_menus PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ralvoria_menus PUBLIC ralvoria_screen_pieces ralvoria_pages ralvoria_level ralvoria_items
                      ralvoria_resource kovl platform_app platform_assets platform_scene platform_text ralvoria_options)
