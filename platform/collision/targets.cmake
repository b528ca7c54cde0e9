# Overlap and collide tests between scene objects, groups and tile layers, over a spatial hash.
add_library(platform_collision STATIC
    platform/collision/CollideTest.cpp
    platform/collision/HashGrid.cpp
    platform/collision/OverlapTest.cpp
)
target_link_libraries(platform_collision PUBLIC platform_scene platform_video ralvoria_options)
