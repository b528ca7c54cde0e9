ralvoria_test(townsfolk_tests
    SOURCES tests/Entities/townsfolk/TownsfolkTest.cpp
            tests/Entities/townsfolk/TownsfolkInLevelTest.cpp
    LIBS level_rig)
