ralvoria_test(townsfolk_props_tests
    SOURCES tests/level/LevelRig.cpp
            tests/townsfolk_props/TownsfolkTest.cpp
            tests/townsfolk_props/PropsTest.cpp
            tests/townsfolk_props/TownPlacementTest.cpp
    LIBS ralvoria_level ralvoria_screens platform_assets platform_testing platform_testing_audio
         platform_testing_services)
