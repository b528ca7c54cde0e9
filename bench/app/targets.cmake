# The minimal SDL2 program that bench/app/startup.sh times beside the game.
add_executable(minimal_sdl_start bench/app/MinimalSdlStart.cpp)
target_link_libraries(minimal_sdl_start PRIVATE PkgConfig::SDL2 PkgConfig::SDL2_IMAGE PkgConfig::SDL2_TTF
                                                PkgConfig::SDL2_MIXER ralvoria_options)
