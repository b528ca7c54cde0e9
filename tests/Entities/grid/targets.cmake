ralvoria_test(grid_stepper_tests
    SOURCES tests/Entities/grid/GridStepperTest.cpp
    LIBS ralvoria_levelmap platform_testing)

ralvoria_test(collision_map_tests
    SOURCES tests/Entities/grid/CollisionMapTest.cpp
    LIBS ralvoria_levelmap platform_testing)
target_compile_definitions(collision_map_tests PRIVATE RALVORIA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
target_link_libraries(collision_map_tests PRIVATE nlohmann_json::nlohmann_json)

# The map reader under the fuzzer: any bytes must end in a map or a MapError, never a crash.
ralvoria_fuzz(collision_map_fuzz
    SOURCE tests/Entities/grid/CollisionMapFuzz.cpp
    LIBS ralvoria_levelmap)
