# The labelled button that every screen's plaques and the level's overlays use.
add_library(ralvoria_ui STATIC src/ui/LabelButton.cpp)
target_include_directories(ralvoria_ui PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ralvoria_ui PUBLIC platform_scene platform_text ralvoria_options)
