ralvoria_test(level_tests
    SOURCES tests/level/LevelRig.cpp
            tests/level/LevelBuildTest.cpp
            tests/level/LevelFrameTest.cpp
            tests/level/ControlsTest.cpp
            tests/level/SortedGroupTest.cpp
    LIBS ralvoria_level ralvoria_screens platform_assets platform_testing platform_testing_audio)
