ralvoria_test(results_tests
    SOURCES tests/States/menus/FrontendRig.cpp
            tests/States/results/ResultsFixture.cpp
            tests/States/results/EndPictureTest.cpp
            tests/States/results/ResultsScreenTest.cpp
            tests/States/results/MuseumViewTest.cpp
    LIBS ralvoria_screens ralvoria_level platform_testing platform_testing_services platform_testing_audio)
