ralvoria_test(frontend_tests
    SOURCES
        tests/frontend/FrontendRig.cpp
        tests/frontend/FadeTransitionTest.cpp
        tests/frontend/LabelButtonTest.cpp
        tests/frontend/LevelsStateTest.cpp
        tests/frontend/MenuTest.cpp
        tests/frontend/PopupStateTest.cpp
        tests/frontend/TitleStateTest.cpp
    LIBS ralvoria_screens ralvoria_level platform_testing platform_testing_services platform_testing_audio)
