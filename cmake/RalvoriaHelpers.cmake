# ralvoria_test(NAME SOURCES src... LIBS lib... [TIMEOUT seconds]): one GoogleTest executable
# registered with CTest; TIMEOUT replaces the preset's limit for its tests.
function(ralvoria_test name)
    cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main ralvoria_options)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    # gtest_discover_tests splits the environment's list into separate words, so only its first
    # variable reaches the tests; the test presets set both for every test.
    if(T_TIMEOUT)
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                             PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT "SDL_VIDEODRIVER=dummy")
    else()
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy")
    endif()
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
# backend (PostgreSQL, Redis and Parse Server, scripts/backend.sh) fresh in DIR and whose cleanup
# test stops it. A test that needs the server sets FIXTURES_REQUIRED NAME and reads DIR; if the stack
# cannot start, the setup test fails with the script's reason and the tests that need it are not
# run. All the tests of a run come from this machine, so the fixture's instance has its per-client
# rate limits lifted; the tests of the limits start instances of their own.
function(ralvoria_backend_fixture name dir)
    add_test(NAME ${name}_start
             COMMAND ${CMAKE_COMMAND} -E env PARSE_SCORE_POSTS_PER_MINUTE=1000000 PARSE_READS_PER_MINUTE=1000000
                     PARSE_WRITES_PER_MINUTE=1000000
                     ${PROJECT_SOURCE_DIR}/scripts/backend.sh start --dir ${dir} --fresh --quiet)
    set_tests_properties(${name}_start PROPERTIES FIXTURES_SETUP ${name} TIMEOUT 180)
    add_test(NAME ${name}_stop COMMAND ${PROJECT_SOURCE_DIR}/scripts/backend.sh stop --dir ${dir})
    set_tests_properties(${name}_stop PROPERTIES FIXTURES_CLEANUP ${name} TIMEOUT 60)
endfunction()

# ralvoria_fuzz(NAME SOURCE entry.cpp LIBS lib...): a fuzz target, the entry point
# LLVMFuzzerTestOneInput in its own source, with its seed corpus in the folder NAME_corpus beside that
# source. The test NAME_corpus_replay feeds every input of the corpus through the entry point with a
# main of our own, on any compiler; with RALVORIA_FUZZ the entry point is also linked with libFuzzer
# as the executable NAME. Any crash, sanitizer report or leak fails the replay, so a fixed fault
# stays fixed once its input is in the corpus.
function(ralvoria_fuzz name)
    cmake_parse_arguments(F "" "SOURCE" "LIBS" ${ARGN})
    if(NOT name MATCHES "_fuzz$")
        message(FATAL_ERROR "The fuzz target ${name} must be named <x>_fuzz")
    endif()
    get_filename_component(_folder ${PROJECT_SOURCE_DIR}/${F_SOURCE} DIRECTORY)
    set(_corpus ${_folder}/${name}_corpus)
    if(NOT IS_DIRECTORY ${_corpus})
        message(FATAL_ERROR "The fuzz target ${name} has no seed corpus folder ${_corpus}")
    endif()
    set_property(GLOBAL APPEND PROPERTY RALVORIA_FUZZ_CORPORA ${_corpus})

    add_executable(${name}_replay ${F_SOURCE})
    target_link_libraries(${name}_replay PRIVATE ${F_LIBS} platform_testing_fuzz_replay ralvoria_options)
    target_include_directories(${name}_replay PRIVATE ${PROJECT_SOURCE_DIR})
    add_test(NAME ${name}_corpus_replay COMMAND ${name}_replay ${_corpus})
    set_tests_properties(${name}_corpus_replay PROPERTIES TIMEOUT 300 LABELS fuzz_replay)

    if(RALVORIA_FUZZ)
        add_executable(${name} ${F_SOURCE})
        target_link_libraries(${name} PRIVATE ${F_LIBS} ralvoria_options)
        target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    endif()
endfunction()

# Fails the configuration when a folder named *_fuzz_corpus in the sources belongs to no fuzz target,
# so no saved input goes unreplayed.
function(ralvoria_check_fuzz_corpora)
    file(GLOB_RECURSE _found LIST_DIRECTORIES true CONFIGURE_DEPENDS
         ${PROJECT_SOURCE_DIR}/src/*_fuzz_corpus ${PROJECT_SOURCE_DIR}/platform/*_fuzz_corpus
         ${PROJECT_SOURCE_DIR}/tests/*_fuzz_corpus)
    # The glob also lists every folder it walks through.
    list(FILTER _found INCLUDE REGEX "_fuzz_corpus$")
    get_property(_declared GLOBAL PROPERTY RALVORIA_FUZZ_CORPORA)
    foreach(_corpus IN LISTS _found)
        if(IS_DIRECTORY ${_corpus} AND NOT _corpus IN_LIST _declared)
            message(FATAL_ERROR "${_corpus} belongs to no fuzz target: declare it with ralvoria_fuzz")
        endif()
    endforeach()
endfunction()
