# The asset tables, the size variants, the sound names and the positional sounds.
add_library(ralvoria_resource STATIC
    src/resource/AssetFetch.cpp
    src/resource/PositionalSound.cpp
    src/resource/Resource.cpp
    src/resource/Resource_lv1.cpp
    src/resource/SizeFamilies.cpp
    src/resource/SizeFamily.cpp
    src/resource/SizeSuffix.cpp
    src/resource/SoundNameTable.cpp
)
target_include_directories(ralvoria_resource PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ralvoria_resource PUBLIC kovl ralvoria_options)
