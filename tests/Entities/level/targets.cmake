ralvoria_test(reactions_tests
    SOURCES tests/Entities/level/BossStageTest.cpp
            tests/Entities/level/ReactionsTest.cpp
            tests/Entities/level/SortedGroupTest.cpp
    LIBS level_rig)
