ralvoria_test(character_art_tests
    SOURCES tests/tools/artgen/CharacterArtTest.cpp
            tests/tools/artgen/ShapesTest.cpp
    LIBS artgen_characters)
target_compile_definitions(character_art_tests PRIVATE RALVORIA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
