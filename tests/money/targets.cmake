ralvoria_test(money_tests
    SOURCES tests/level/LevelRig.cpp
            tests/money/MoneyValuesTest.cpp
            tests/money/FindsTest.cpp
            tests/money/MoneyInLevelTest.cpp
    LIBS ralvoria_level ralvoria_screens platform_assets platform_testing platform_testing_audio
         platform_testing_services)
