pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

ralvoria_test(services_tests
    SOURCES tests/services/OfflineGameBackendTest.cpp
            tests/services/HttpGameBackendTest.cpp
            tests/services/GameBackendFactoryTest.cpp
            tests/services/SystemNetworkInterfacesTest.cpp
    LIBS platform_services PkgConfig::CPP_HTTPLIB nlohmann_json::nlohmann_json Threads::Threads)
