ralvoria_test(scene_tests
    SOURCES
        tests/platform/scene/AssetsAndParticlesTest.cpp
        tests/platform/scene/CameraTest.cpp
        tests/platform/scene/InputTest.cpp
        tests/platform/scene/SceneTest.cpp
        tests/platform/scene/ScreenStackTest.cpp
        tests/platform/scene/SheetSpriteTest.cpp
        tests/platform/scene/TimingTest.cpp
    LIBS platform_scene platform_space platform_testing platform_testing_services)
