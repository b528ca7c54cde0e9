ralvoria_bench(level_bench
    SOURCES bench/level/LevelFrameBench.cpp
            tests/States/level/LevelRig.cpp
    LIBS ralvoria_level ralvoria_screens platform_assets platform_testing platform_testing_audio
         platform_testing_services)
