ralvoria_test(allies_tests
    SOURCES tests/States/level/LevelRig.cpp
            tests/Entities/allies/AlliesTest.cpp
            tests/Entities/allies/MusketeersTest.cpp
    LIBS ralvoria_level ralvoria_screens platform_assets platform_testing platform_testing_audio
         platform_testing_services)
