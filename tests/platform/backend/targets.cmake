pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

ralvoria_test(backend_tests
    SOURCES tests/platform/backend/OfflineGameBackendTest.cpp
            tests/platform/backend/GameBackendFactoryTest.cpp
            tests/platform/backend/ParseReplyTest.cpp
            tests/platform/backend/RequestQueueTest.cpp
            tests/platform/backend/SystemNetworkInterfacesTest.cpp
            tests/platform/backend/UuidTest.cpp
    LIBS platform_backend platform_testing_services PkgConfig::CPP_HTTPLIB nlohmann_json::nlohmann_json Threads::Threads)

# What the tests that need the real server share: the fixture's stack, a client driven as the game
# drives it, and a proxy that plays the network's faults.
add_library(backend_server_support STATIC
    tests/platform/backend/ChildProcess.cpp
    tests/platform/backend/ClientUnderTest.cpp
    tests/platform/backend/FaultProxy.cpp
    tests/platform/backend/ParseInstance.cpp
    tests/platform/backend/ParseStack.cpp
    tests/platform/backend/PsqlSession.cpp
    tests/platform/backend/ServerTest.cpp
)
target_include_directories(backend_server_support PUBLIC ${PROJECT_SOURCE_DIR})
target_compile_definitions(backend_server_support
    PRIVATE RALVORIA_BACKEND_SCRIPT="${PROJECT_SOURCE_DIR}/scripts/backend.sh")
target_link_libraries(backend_server_support PUBLIC platform_backend ralvoria_options nlohmann_json::nlohmann_json
                                                    PkgConfig::CURL Threads::Threads GTest::gtest)

# The client against the real Parse Server on PostgreSQL, started once for all of them. They share the
# server's boards, so they take turns.
set(RALVORIA_BACKEND_DIR ${CMAKE_BINARY_DIR}/backend)
ralvoria_backend_fixture(backend ${RALVORIA_BACKEND_DIR})
add_executable(backend_server_tests
    tests/platform/backend/HttpGameBackendTest.cpp
    tests/platform/backend/HttpGameBackendFaultTest.cpp
    tests/platform/backend/RateLimitTest.cpp
    tests/platform/backend/RequestRulesTest.cpp
    tests/platform/backend/ScoreRulesTest.cpp
)
target_link_libraries(backend_server_tests PRIVATE backend_server_support GTest::gtest GTest::gtest_main)
gtest_discover_tests(backend_server_tests DISCOVERY_TIMEOUT 60
                     PROPERTIES FIXTURES_REQUIRED backend RESOURCE_LOCK backend_boards
                                ENVIRONMENT RALVORIA_TEST_BACKEND_DIR=${RALVORIA_BACKEND_DIR})

# The server and the client when the database stops, or holds a write half-done: a stack of their
# own, which they take in turns (the game's own run through an outage, in tests/e2e, too).
set(RALVORIA_FAULTS_BACKEND_DIR ${CMAKE_BINARY_DIR}/backend-faults)
ralvoria_backend_fixture(backend_faults ${RALVORIA_FAULTS_BACKEND_DIR})
add_executable(backend_database_fault_tests tests/platform/backend/DatabaseFaultTest.cpp)
target_link_libraries(backend_database_fault_tests PRIVATE backend_server_support GTest::gtest GTest::gtest_main)
target_compile_definitions(backend_database_fault_tests
    PRIVATE RALVORIA_BACKEND_SCRIPT="${PROJECT_SOURCE_DIR}/scripts/backend.sh")
gtest_discover_tests(backend_database_fault_tests DISCOVERY_TIMEOUT 60
                     PROPERTIES FIXTURES_REQUIRED backend_faults RESOURCE_LOCK backend_faults_database
                                ENVIRONMENT RALVORIA_TEST_BACKEND_DIR=${RALVORIA_FAULTS_BACKEND_DIR})

# The reader of the server's answers under the fuzzer: any bytes must give a whole result list within
# its limit or nothing, and an error line that stays one short printable line.
ralvoria_fuzz(parse_reply_fuzz SOURCE tests/platform/backend/ParseReplyFuzz.cpp LIBS platform_backend)
