ralvoria_test(collision_tests
    SOURCES tests/platform/collision/CollisionTest.cpp
    LIBS platform_collision platform_testing)
