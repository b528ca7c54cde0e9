ralvoria_bench(sound_bench
    SOURCES bench/sound/SoundManagerBench.cpp
    LIBS kovl)
