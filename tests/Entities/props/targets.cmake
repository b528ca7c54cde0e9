ralvoria_test(props_tests
    SOURCES tests/States/level/LevelRig.cpp
            tests/Entities/props/PropsTest.cpp
            tests/Entities/props/TownPlacementTest.cpp
    LIBS ralvoria_level ralvoria_screens platform_assets platform_testing platform_testing_audio
         platform_testing_services)
