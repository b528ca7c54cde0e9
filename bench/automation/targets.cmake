ralvoria_bench(automation_bench
    SOURCES bench/automation/ScoreFileBench.cpp
    LIBS platform_sdl)
