# The sound generator: synthesizes every sound of the game at build time ("soundgen OUTDIR").

file(GLOB_RECURSE _soundgen_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/soundgen/*.cpp)
list(REMOVE_ITEM _soundgen_sources ${PROJECT_SOURCE_DIR}/tools/soundgen/main.cpp)

# The synthesis as a library, for the tests (with the project's options, sanitizers included).
add_library(soundgen_synth STATIC ${_soundgen_sources})
target_include_directories(soundgen_synth PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(soundgen_synth PUBLIC ralvoria_options PkgConfig::VORBIS Threads::Threads)

# The tool itself is built from the same sources optimized and without sanitizers, so generating
# the assets stays quick in every build.
add_executable(soundgen ${PROJECT_SOURCE_DIR}/tools/soundgen/main.cpp ${_soundgen_sources})
target_include_directories(soundgen PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_options(soundgen PRIVATE -Wall -Wextra -O2)
target_link_libraries(soundgen PRIVATE PkgConfig::VORBIS Threads::Threads)
