ralvoria_test(soldiers_tests
    SOURCES tests/States/level/LevelRig.cpp
            tests/Entities/soldiers/ContactTest.cpp
            tests/Entities/soldiers/SoldierTest.cpp
            tests/Entities/soldiers/BossTest.cpp
            tests/Entities/soldiers/LevelSoldiersTest.cpp
            tests/Entities/soldiers/StepperResumeTest.cpp
    LIBS ralvoria_level ralvoria_screens platform_assets platform_testing platform_testing_audio
         platform_testing_services)
