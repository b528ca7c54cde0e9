ralvoria_test(menus_tests
    SOURCES
        tests/States/menus/FrontendRig.cpp
        tests/States/menus/FadeTransitionTest.cpp
        tests/States/menus/LabelButtonTest.cpp
        tests/States/menus/LevelsStateTest.cpp
        tests/States/menus/MenuTest.cpp
        tests/States/menus/PopupStateTest.cpp
        tests/States/menus/TitleStateTest.cpp
    LIBS ralvoria_screens ralvoria_level platform_testing platform_testing_services platform_testing_audio)
