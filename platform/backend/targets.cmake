# The game backend (offline and HTTP) and the machine's network interfaces.
add_library(platform_backend STATIC
    platform/backend/GameBackendFactory.cpp
    platform/backend/HttpGameBackend.cpp
    platform/backend/OfflineGameBackend.cpp
    platform/backend/SystemNetworkInterfaces.cpp
)
target_link_libraries(platform_backend PUBLIC platform_app ralvoria_options
                                       PRIVATE PkgConfig::CURL nlohmann_json::nlohmann_json Threads::Threads)
