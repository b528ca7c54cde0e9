ralvoria_test(reactions_tests
    SOURCES tests/level/LevelRig.cpp
            tests/reactions/AlliesTest.cpp
            tests/reactions/BossStageTest.cpp
            tests/reactions/HeadFaceTest.cpp
            tests/reactions/MusketeersTest.cpp
            tests/reactions/ReactionsTest.cpp
    LIBS ralvoria_level ralvoria_screens platform_assets platform_testing platform_testing_audio
         platform_testing_services)
