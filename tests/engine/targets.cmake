ralvoria_test(engine_tests
    SOURCES
        tests/engine/AssetsAndParticlesTest.cpp
        tests/engine/CameraTest.cpp
        tests/engine/CollisionTest.cpp
        tests/engine/InputTest.cpp
        tests/engine/SceneTest.cpp
        tests/engine/ScreenStackTest.cpp
        tests/engine/SheetSpriteTest.cpp
        tests/engine/TextTest.cpp
        tests/engine/TimingTest.cpp
    LIBS platform_engine platform_testing platform_audio)
