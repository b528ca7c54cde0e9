# The front end: the labelled button and every screen but the level. The level's own files in
# src/States (the level state and its map reader) belong to the level's libraries.
file(GLOB _ralvoria_screens_sources CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/src/ui/*.cpp ${PROJECT_SOURCE_DIR}/src/States/*.cpp)
list(FILTER _ralvoria_screens_sources EXCLUDE REGEX "/src/States/(GameState|CollisionMap)\\.cpp$")
add_library(ralvoria_screens STATIC ${_ralvoria_screens_sources})
target_include_directories(ralvoria_screens PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ralvoria_screens PUBLIC ralvoria_core ralvoria_resource ralvoria_items kovl platform_scene platform_text platform_collision
                      ralvoria_options $<TARGET_NAME_IF_EXISTS:ralvoria_level>)
