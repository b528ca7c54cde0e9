ralvoria_test(collision_map_tests
    SOURCES tests/States/collisionmap/CollisionMapTest.cpp
    LIBS ralvoria_levelmap platform_testing)
target_compile_definitions(collision_map_tests PRIVATE RALVORIA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
target_link_libraries(collision_map_tests PRIVATE nlohmann_json::nlohmann_json)

# The map reader under libFuzzer: any bytes must end in a map or a MapError, never a crash. The map
# reading and the path finder are instrumented for the fuzzer's coverage and the sanitizers.
if(RALVORIA_FUZZ)
    foreach(_fuzzed ralvoria_levelmap platform_space)
        target_compile_options(${_fuzzed} PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
    endforeach()
    add_executable(collision_map_fuzz tests/States/collisionmap/CollisionMapFuzz.cpp)
    target_link_libraries(collision_map_fuzz PRIVATE ralvoria_levelmap ralvoria_options)
    target_compile_options(collision_map_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(collision_map_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
endif()
