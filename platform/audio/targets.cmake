# The sound output's interfaces and the one-shot sounds over them.
add_library(platform_audio STATIC
    platform/audio/OneShotSound.cpp
)
target_include_directories(platform_audio PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_audio PUBLIC ralvoria_options)
