# Running the real game headless (shared by every end-to-end test), and its run through the front
# end's screens.
add_library(e2e_support STATIC
    tests/e2e/GameProcess.cpp
    tests/e2e/QuayDrowning.cpp
    tests/e2e/ScriptedGameRun.cpp
    tests/e2e/Screenshot.cpp
)
target_include_directories(e2e_support PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(e2e_support PUBLIC ralvoria_options PkgConfig::SDL2 PkgConfig::SDL2_IMAGE)
add_dependencies(e2e_support ralvoria)
target_compile_definitions(e2e_support PRIVATE RALVORIA_EXECUTABLE="$<TARGET_FILE:ralvoria>")
# The level run's touches, a file of its own so that the benchmark scripts play the same run.
target_compile_definitions(e2e_support
    PUBLIC RALVORIA_LEVEL_RUN_TOUCHES="${PROJECT_SOURCE_DIR}/tests/e2e/level_run.touches")

ralvoria_test(frontend_e2e_tests
    SOURCES tests/e2e/FrontEndRunTest.cpp
            tests/e2e/FrontEndTourTest.cpp
            tests/e2e/MessagePopupRunTest.cpp
    LIBS e2e_support)
# The real game run headless from the menu into the level: walking, the stick's pick-up and its button.
ralvoria_test(level_e2e_tests
    SOURCES tests/e2e/LevelRunTest.cpp
    LIBS e2e_support)
ralvoria_test(app_tests
    SOURCES tests/e2e/AppRunTest.cpp
    LIBS e2e_support)
# The real game against a Parse Server of its own, so the board holds only the test's rows.
set(RALVORIA_E2E_BACKEND_DIR ${CMAKE_BINARY_DIR}/backend-e2e)
ralvoria_backend_fixture(backend_e2e ${RALVORIA_E2E_BACKEND_DIR})
add_executable(online_ranking_e2e_tests tests/e2e/OnlineRankingRunTest.cpp)
target_link_libraries(online_ranking_e2e_tests PRIVATE e2e_support backend_server_support GTest::gtest
                                                       GTest::gtest_main)
gtest_discover_tests(online_ranking_e2e_tests DISCOVERY_TIMEOUT 60
                     PROPERTIES FIXTURES_REQUIRED backend_e2e
                                ENVIRONMENT RALVORIA_TEST_BACKEND_DIR=${RALVORIA_E2E_BACKEND_DIR})
# The real game posting its scores while the database is down, on the stack of the backend's fault
# tests (tests/platform/backend), which it takes in turns with them.
add_executable(online_outage_e2e_tests tests/e2e/OnlineOutageRunTest.cpp)
target_link_libraries(online_outage_e2e_tests PRIVATE e2e_support backend_server_support GTest::gtest
                                                      GTest::gtest_main)
gtest_discover_tests(online_outage_e2e_tests DISCOVERY_TIMEOUT 60
                     PROPERTIES FIXTURES_REQUIRED backend_faults RESOURCE_LOCK backend_faults_database
                                ENVIRONMENT RALVORIA_TEST_BACKEND_DIR=${CMAKE_BINARY_DIR}/backend-faults)
# A headless run that skips the pictures nobody asked for plays exactly as one that draws them all.
ralvoria_test(skipped_frames_e2e_tests
    SOURCES tests/e2e/SkippedFramesRunTest.cpp
    LIBS e2e_support)
# The whole run under valgrind (a build with sanitizers cannot run under it).
if(NOT RALVORIA_SANITIZE)
    ralvoria_test(valgrind_e2e_tests
        SOURCES tests/e2e/ValgrindRunTest.cpp
        LIBS e2e_support
        TIMEOUT 1200)
endif()
# Twenty minutes of game time of random play with its memory sampled (scripts/soak.sh plays longer).
ralvoria_test(soak_e2e_tests
    SOURCES tests/e2e/SoakRunTest.cpp
    LIBS e2e_support
    TIMEOUT 2400)
# Under the sanitizers resident memory is mostly the allocator's quarantine, which swings by hundreds
# of MB from level to level: that build's soak looks for crashes, sanitizer reports and error lines,
# and the default build's for growth.
if(RALVORIA_SANITIZE)
    target_compile_definitions(soak_e2e_tests PRIVATE RALVORIA_SOAK_WITHOUT_MEMORY_LIMIT)
endif()
