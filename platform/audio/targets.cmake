# The sound output's interfaces and the one-shot sounds over them.
add_library(platform_audio STATIC
    platform/audio/OneShotSound.cpp
)
target_link_libraries(platform_audio PUBLIC platform_app ralvoria_options)
