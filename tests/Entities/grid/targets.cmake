ralvoria_test(grid_stepper_tests
    SOURCES tests/Entities/grid/GridStepperTest.cpp
    LIBS ralvoria_levelmap platform_testing)
