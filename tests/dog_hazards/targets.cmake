ralvoria_test(dog_hazards_tests
    SOURCES tests/level/LevelRig.cpp
            tests/dog_hazards/RalvoTest.cpp
            tests/dog_hazards/HazardsTest.cpp
            tests/dog_hazards/DogHazardsInLevelTest.cpp
    LIBS ralvoria_level ralvoria_screens platform_assets platform_testing platform_testing_audio
         platform_testing_services)
