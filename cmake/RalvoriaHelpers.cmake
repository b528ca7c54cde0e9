# ralvoria_test(NAME SOURCES src... LIBS lib...): one GoogleTest executable registered with CTest.
function(ralvoria_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main ralvoria_options)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()

# ralvoria_bench(NAME SOURCES src... LIBS lib...): one Google Benchmark executable.
function(ralvoria_bench name)
    cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${B_SOURCES})
    target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main ralvoria_options)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()

# Includes every targets.cmake under an area's folder, shallowest first, in name order.
macro(ralvoria_include_fragments area)
    file(GLOB_RECURSE _fragments CONFIGURE_DEPENDS LIST_DIRECTORIES false
         RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${area}/targets.cmake
         ${PROJECT_SOURCE_DIR}/${area}/*/targets.cmake ${PROJECT_SOURCE_DIR}/${area}/*/*/targets.cmake
         ${PROJECT_SOURCE_DIR}/${area}/*/*/*/targets.cmake)
    list(SORT _fragments)
    foreach(_fragment IN LISTS _fragments)
        include(${PROJECT_SOURCE_DIR}/${_fragment})
    endforeach()
endmacro()

# ralvoria_backend_fixture(NAME DIR): the CTest fixture NAME, whose setup test starts the game's
# backend (PostgreSQL and Parse Server, scripts/backend.sh) fresh in DIR and whose cleanup test stops
# it. A test that needs the server sets FIXTURES_REQUIRED NAME and reads DIR; if the stack cannot
# start, the setup test fails with the script's reason and the tests that need it are not run.
function(ralvoria_backend_fixture name dir)
    add_test(NAME ${name}_start
             COMMAND ${PROJECT_SOURCE_DIR}/scripts/backend.sh start --dir ${dir} --fresh --quiet)
    set_tests_properties(${name}_start PROPERTIES FIXTURES_SETUP ${name} TIMEOUT 180)
    add_test(NAME ${name}_stop COMMAND ${PROJECT_SOURCE_DIR}/scripts/backend.sh stop --dir ${dir})
    set_tests_properties(${name}_stop PROPERTIES FIXTURES_CLEANUP ${name} TIMEOUT 60)
endfunction()
