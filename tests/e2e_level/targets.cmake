# The real game run headless from the menu into the level: walking, the stick's pick-up and its button.
ralvoria_test(level_e2e_tests
    SOURCES tests/e2e_level/LevelRunTest.cpp
    LIBS e2e_support)
