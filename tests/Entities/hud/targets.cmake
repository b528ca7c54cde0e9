ralvoria_test(hud_tests
    SOURCES tests/Entities/hud/ControlsTest.cpp
    LIBS level_rig)
