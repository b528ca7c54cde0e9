ralvoria_test(results_tests
    SOURCES tests/States/menus/FrontendRig.cpp
            tests/States/results/ResultsFixture.cpp
            tests/States/results/EndPictureTest.cpp
            tests/States/results/ResultsScreenTest.cpp
            tests/States/results/MuseumViewTest.cpp
            tests/States/results/TreasuresAgreeTest.cpp
    LIBS ralvoria_screens ralvoria_level platform_testing platform_testing_services platform_testing_audio)

# The results screen drawn with the real pictures and faces by SDL's software renderer.
ralvoria_test(results_picture_tests
    SOURCES tests/States/menus/FrontendRig.cpp
            tests/States/results/Picture.cpp
            tests/States/results/RenderedGame.cpp
            tests/States/results/ResultsLegibilityTest.cpp
            tests/States/results/ResultsLayoutTest.cpp
            tests/States/results/OutlinedTextLegibilityTest.cpp
            tests/States/results/RankingOnScreenTest.cpp
    LIBS ralvoria_screens ralvoria_level platform_sdl_base platform_assets platform_testing
         platform_testing_services platform_testing_audio)
