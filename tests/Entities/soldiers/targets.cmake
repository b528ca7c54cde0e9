ralvoria_test(soldiers_tests
    SOURCES tests/Entities/soldiers/ContactTest.cpp
            tests/Entities/soldiers/SoldierTest.cpp
            tests/Entities/soldiers/BossTest.cpp
            tests/Entities/soldiers/LevelSoldiersTest.cpp
            tests/Entities/soldiers/StepperResumeTest.cpp
    LIBS level_rig)
