ralvoria_test(town_tests
    SOURCES tests/town/TownMapsTest.cpp tests/town/TownPlacementsTest.cpp tests/town/TownToolsTest.cpp
    LIBS town_maps)
target_compile_definitions(town_tests PRIVATE RALVORIA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
