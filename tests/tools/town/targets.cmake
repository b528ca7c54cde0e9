ralvoria_test(town_tests
    SOURCES tests/tools/town/TownMapsTest.cpp tests/tools/town/TownPlacementsTest.cpp tests/tools/town/TownToolsTest.cpp
    LIBS town_maps)
target_compile_definitions(town_tests PRIVATE RALVORIA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
