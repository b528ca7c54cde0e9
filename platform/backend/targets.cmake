# The game backend (offline, and the Parse Server client over HTTP) and the machine's network interfaces.
add_library(platform_backend STATIC
    platform/backend/CurlLibrary.cpp
    platform/backend/GameBackendFactory.cpp
    platform/backend/HttpGameBackend.cpp
    platform/backend/HttpWorker.cpp
    platform/backend/NetworkInterfaces.cpp
    platform/backend/OfflineGameBackend.cpp
    platform/backend/ParseReply.cpp
    platform/backend/RequestQueue.cpp
    platform/backend/Sha1.cpp
    platform/backend/SystemNetworkInterfaces.cpp
    platform/backend/Uuid.cpp
)
# libcurl's headers only: the client loads the library itself when it starts (CurlLibrary).
target_include_directories(platform_backend PUBLIC ${CURL_INCLUDE_DIRS})
target_link_libraries(platform_backend PUBLIC platform_app ralvoria_options
                                       PRIVATE nlohmann_json::nlohmann_json Threads::Threads
                                               ${CMAKE_DL_LIBS})
