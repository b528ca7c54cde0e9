ralvoria_test(townsfolk_tests
    SOURCES tests/States/level/LevelRig.cpp
            tests/Entities/townsfolk/TownsfolkTest.cpp
            tests/Entities/townsfolk/TownsfolkInLevelTest.cpp
    LIBS ralvoria_level ralvoria_screens platform_assets platform_testing platform_testing_audio
         platform_testing_services)
