# The abstract renderer and the cache of decoded pictures.
add_library(platform_video STATIC
    platform/video/TextureCache.cpp
)
target_link_libraries(platform_video PUBLIC platform_app ralvoria_options)
