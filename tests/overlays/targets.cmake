ralvoria_test(overlays_tests
    SOURCES tests/level/LevelRig.cpp
            tests/overlays/MapaStateTest.cpp
            tests/overlays/InventoryStateTest.cpp
    LIBS ralvoria_level ralvoria_screens platform_assets platform_testing platform_testing_audio
         platform_testing_services)
