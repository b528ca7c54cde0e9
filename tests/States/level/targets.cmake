ralvoria_test(level_tests
    SOURCES tests/States/level/LevelRig.cpp
            tests/States/level/LevelBuildTest.cpp
            tests/States/level/LevelFrameTest.cpp
            tests/States/level/LevelPlacementTest.cpp
            tests/States/level/WholeRoadTest.cpp
    LIBS ralvoria_level ralvoria_screens platform_assets platform_testing platform_testing_audio
         platform_testing_services)
