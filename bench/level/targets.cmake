# The level's frame on the headless platform of the level tests (built with the tests).
if(TARGET level_rig)
    ralvoria_bench(level_bench
        SOURCES bench/level/LevelFrameBench.cpp
        LIBS level_rig)
endif()
