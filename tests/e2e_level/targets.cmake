# The real game run headless from the menu into the level: walking, the stick's pick-up and its button.
ralvoria_test(level_e2e_tests
    SOURCES tests/e2e_level/LevelRunTest.cpp
    LIBS PkgConfig::SDL2 PkgConfig::SDL2_IMAGE)
add_dependencies(level_e2e_tests ralvoria)
target_compile_definitions(level_e2e_tests PRIVATE RALVORIA_EXECUTABLE="$<TARGET_FILE:ralvoria>")
