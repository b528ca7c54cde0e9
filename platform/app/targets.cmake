# The application's plumbing: lifecycle handlers, the main-thread queue, signals and the build's
# settings; the rooms of the engine and the services stand on it.

# The settings go into a C string literal: escape what would end it.
foreach(_setting GAME_ID GAME_VERSION GAME_KEY BACKEND_URL PRODUCT_URL BOOK_STORE_URL)
    string(REPLACE "\\" "\\\\" _escaped "${RALVORIA_${_setting}}")
    string(REPLACE "\"" "\\\"" _escaped "${_escaped}")
    set(RALVORIA_${_setting}_ESCAPED "${_escaped}")
endforeach()
set(_settings_dir ${PROJECT_BINARY_DIR}/generated/platform_app)
configure_file(${PROJECT_SOURCE_DIR}/platform/app/BuildSettingsValues.h.in
               ${_settings_dir}/platform/app/BuildSettingsValues.h @ONLY)

add_library(platform_app STATIC
    platform/app/BuildSettings.cpp
    platform/app/EventSignal.cpp
    platform/app/Lifecycle.cpp
    platform/app/MainThreadQueue.cpp
)
target_include_directories(platform_app PUBLIC ${PROJECT_SOURCE_DIR} PRIVATE ${_settings_dir})
target_link_libraries(platform_app PUBLIC ralvoria_options Threads::Threads)
