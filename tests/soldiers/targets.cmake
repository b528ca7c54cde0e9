ralvoria_test(soldiers_tests
    SOURCES tests/level/LevelRig.cpp
            tests/soldiers/ContactTest.cpp
            tests/soldiers/SoldierTest.cpp
            tests/soldiers/BossTest.cpp
            tests/soldiers/LevelSoldiersTest.cpp
            tests/soldiers/StepperResumeTest.cpp
    LIBS ralvoria_level ralvoria_screens platform_assets platform_testing platform_testing_audio
         platform_testing_services)
