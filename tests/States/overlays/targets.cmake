ralvoria_test(overlays_tests
    SOURCES tests/States/level/LevelRig.cpp
            tests/States/overlays/MapaStateTest.cpp
            tests/States/overlays/InventoryStateTest.cpp
    LIBS ralvoria_level ralvoria_screens platform_assets platform_testing platform_testing_audio
         platform_testing_services)
