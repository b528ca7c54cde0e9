ralvoria_test(props_tests
    SOURCES tests/Entities/props/PropsTest.cpp
            tests/Entities/props/TownPlacementTest.cpp
    LIBS level_rig)
