ralvoria_test(pickups_tests
    SOURCES tests/States/level/LevelRig.cpp
            tests/Entities/pickups/MoneyValuesTest.cpp
            tests/Entities/pickups/FindsTest.cpp
            tests/Entities/pickups/MoneyInLevelTest.cpp
    LIBS ralvoria_level ralvoria_screens platform_assets platform_testing platform_testing_audio
         platform_testing_services)
