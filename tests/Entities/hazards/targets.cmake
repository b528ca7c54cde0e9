ralvoria_test(hazards_tests
    SOURCES tests/Entities/hazards/HazardsTest.cpp
            tests/Entities/hazards/DogHazardsInLevelTest.cpp
    LIBS level_rig)
