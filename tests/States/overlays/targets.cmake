ralvoria_test(overlays_tests
    SOURCES tests/States/overlays/MapaStateTest.cpp
            tests/States/overlays/InventoryStateTest.cpp
    LIBS level_rig)
