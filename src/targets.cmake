# The game's root (Main, GlobalData, World) and its small utilities, and the game's executable.
add_library(ralvoria_core STATIC
    src/GlobalData.cpp
    src/Main.cpp
    src/World.cpp
    src/util/MathUtil.cpp
    src/util/randomBetween.cpp
    src/util/scaleFactor.cpp
    src/util/truncDistance.cpp
)
target_include_directories(ralvoria_core PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ralvoria_core PUBLIC platform_app platform_scene platform_text platform_collision platform_backend kovl ralvoria_options)

add_executable(ralvoria src/ralvoria.cpp)
target_link_libraries(ralvoria PRIVATE ralvoria_core ralvoria_screens platform_sdl ralvoria_options)
