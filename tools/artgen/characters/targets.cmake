# The characters' pictures on their own, for their tests (the generator draws them too, from the same
# sources); built with the project's options, so the sanitizer build checks the drawing code as well.
file(GLOB _character_art_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/artgen/characters/*.cpp)
add_library(artgen_characters STATIC ${_character_art_sources}
    ${PROJECT_SOURCE_DIR}/tools/artgen/style/Shapes.cpp
    ${PROJECT_SOURCE_DIR}/tools/artgen/style/Sheet.cpp)
target_include_directories(artgen_characters PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(artgen_characters PUBLIC PkgConfig::CAIRO PRIVATE ralvoria_options)
target_compile_options(artgen_characters PRIVATE -O2)
