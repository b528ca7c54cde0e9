ralvoria_test(pickups_tests
    SOURCES tests/Entities/pickups/MoneyValuesTest.cpp
            tests/Entities/pickups/FindsTest.cpp
            tests/Entities/pickups/MoneyInLevelTest.cpp
    LIBS level_rig)
