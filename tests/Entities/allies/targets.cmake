ralvoria_test(allies_tests
    SOURCES tests/Entities/allies/AlliesTest.cpp
            tests/Entities/allies/MusketeersTest.cpp
    LIBS level_rig)
