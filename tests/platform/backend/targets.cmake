pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

ralvoria_test(backend_tests
    SOURCES tests/platform/backend/OfflineGameBackendTest.cpp
            tests/platform/backend/HttpGameBackendTest.cpp
            tests/platform/backend/GameBackendFactoryTest.cpp
            tests/platform/backend/SystemNetworkInterfacesTest.cpp
    LIBS platform_backend PkgConfig::CPP_HTTPLIB nlohmann_json::nlohmann_json Threads::Threads)
