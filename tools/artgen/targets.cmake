# The picture generator: every .cpp under tools/artgen, one folder per family of pictures.
file(GLOB_RECURSE _artgen_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/artgen/*.cpp)
add_executable(artgen ${_artgen_sources})
target_include_directories(artgen PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(artgen PRIVATE ralvoria_tool_options PkgConfig::CAIRO PkgConfig::FREETYPE nlohmann_json::nlohmann_json Threads::Threads)
# Optimised in every build type: the build runs it.
target_compile_options(artgen PRIVATE -O2)
target_compile_definitions(artgen PRIVATE
    ARTGEN_MAIN_FONT="${RALVORIA_MAIN_FONT}"
    ARTGEN_PIECES_FONT="${RALVORIA_PIECES_FONT}")

# A labelled overview of every picture, for looking at the art: build the target, open the PNG.
add_custom_target(art_contact_sheet
    COMMAND artgen --sheet ${CMAKE_BINARY_DIR}/art_contact_sheet.png img/
    COMMENT "Drawing the contact sheet of every picture"
    VERBATIM)
