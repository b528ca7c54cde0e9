# The real game run headless through the front end's screens.
ralvoria_test(frontend_e2e_tests
    SOURCES tests/e2e/FrontEndRunTest.cpp
    LIBS PkgConfig::SDL2 PkgConfig::SDL2_IMAGE)
add_dependencies(frontend_e2e_tests ralvoria)
target_compile_definitions(frontend_e2e_tests PRIVATE RALVORIA_EXECUTABLE="$<TARGET_FILE:ralvoria>")
