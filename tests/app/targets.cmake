ralvoria_test(app_tests
    SOURCES tests/app/AppRunTest.cpp
    LIBS ralvoria_options)
add_dependencies(app_tests ralvoria)
target_compile_definitions(app_tests PRIVATE RALVORIA_EXECUTABLE="$<TARGET_FILE:ralvoria>")
