# The level on the headless platform, shared by the tests of the level and of its entities and by
# the level benchmark.
add_library(level_rig STATIC tests/States/level/LevelRig.cpp)
target_include_directories(level_rig PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(level_rig PUBLIC ralvoria_level ralvoria_screens platform_assets platform_testing_services
                                       ralvoria_options)

ralvoria_test(level_tests
    SOURCES tests/States/level/LevelBuildTest.cpp
            tests/States/level/LevelFrameTest.cpp
            tests/States/level/LevelPlacementTest.cpp
            tests/States/level/WholeRoadTest.cpp
    LIBS level_rig)
