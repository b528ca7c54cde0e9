ralvoria_test(dog_tests
    SOURCES tests/Entities/dog/RalvoTest.cpp
    LIBS level_rig)
