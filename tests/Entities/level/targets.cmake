ralvoria_test(reactions_tests
    SOURCES tests/States/level/LevelRig.cpp
            tests/Entities/level/BossStageTest.cpp
            tests/Entities/level/ReactionsTest.cpp
            tests/Entities/level/SortedGroupTest.cpp
    LIBS ralvoria_level ralvoria_screens platform_assets platform_testing platform_testing_audio
         platform_testing_services)
