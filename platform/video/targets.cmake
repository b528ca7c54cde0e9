# The abstract renderer and the cache of decoded pictures.
add_library(platform_video STATIC
    platform/video/TextureCache.cpp
)
target_include_directories(platform_video PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(platform_video PUBLIC ralvoria_options)
