# Runtime services: the build's settings, the machine's network interfaces and the game backend.

# The settings go into a C string literal: escape what would end it.
foreach(_setting GAME_ID GAME_VERSION GAME_KEY BACKEND_URL PRODUCT_URL BOOK_STORE_URL)
    string(REPLACE "\\" "\\\\" _escaped "${RALVORIA_${_setting}}")
    string(REPLACE "\"" "\\\"" _escaped "${_escaped}")
    set(RALVORIA_${_setting}_ESCAPED "${_escaped}")
endforeach()
set(_settings_dir ${PROJECT_BINARY_DIR}/generated/platform_services)
configure_file(${PROJECT_SOURCE_DIR}/platform/BuildSettingsValues.h.in
               ${_settings_dir}/platform/BuildSettingsValues.h @ONLY)

add_library(platform_services STATIC
    platform/BuildSettings.cpp
    platform/GameBackendFactory.cpp
    platform/HttpGameBackend.cpp
    platform/OfflineGameBackend.cpp
    platform/SystemNetworkInterfaces.cpp
)
target_include_directories(platform_services PRIVATE ${_settings_dir})
target_link_libraries(platform_services PUBLIC platform_base ralvoria_options
                                        PRIVATE PkgConfig::CURL nlohmann_json::nlohmann_json Threads::Threads)

# Recording fakes of the runtime services, for the tests.
add_library(platform_testing_services STATIC
    platform/testing/CallJournal.cpp
    platform/testing/FakeDeviceQuery.cpp
    platform/testing/FakeNetworkInterfaces.cpp
    platform/testing/FakeRuntimeHints.cpp
    platform/testing/RecordingGameBackend.cpp
    platform/testing/RecordingLinkOpener.cpp
    platform/testing/RecordingShareSheet.cpp
)
target_link_libraries(platform_testing_services PUBLIC platform_base ralvoria_options)
