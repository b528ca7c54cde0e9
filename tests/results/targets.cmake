ralvoria_test(results_tests
    SOURCES tests/frontend/FrontendRig.cpp
            tests/results/ResultsFixture.cpp
            tests/results/EndPictureTest.cpp
            tests/results/ResultsScreenTest.cpp
            tests/results/MuseumViewTest.cpp
    LIBS ralvoria_screens ralvoria_level platform_testing platform_testing_services platform_testing_audio)
