# The sound generator's tests. The tool writes the game's sounds twice at build time (it is built
# without sanitizers, so this stays quick); the tests decode and measure those files and compare
# the two runs byte for byte.
set(_soundgen_test_sounds ${CMAKE_BINARY_DIR}/tests/soundgen_sounds)
add_custom_command(OUTPUT ${_soundgen_test_sounds}/done
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${_soundgen_test_sounds}/first ${_soundgen_test_sounds}/second
    COMMAND soundgen ${_soundgen_test_sounds}/first
    COMMAND soundgen ${_soundgen_test_sounds}/second
    COMMAND ${CMAKE_COMMAND} -E touch ${_soundgen_test_sounds}/done
    DEPENDS soundgen
    COMMENT "Synthesizing the game's sounds for the sound tests"
    VERBATIM)
add_custom_target(soundgen_test_sounds DEPENDS ${_soundgen_test_sounds}/done)

ralvoria_test(soundgen_tests
    SOURCES tests/tools/soundgen/SoundMeasures.cpp
            tests/tools/soundgen/GeneratedSoundsTest.cpp
            tests/tools/soundgen/SynthesisTest.cpp
            tests/tools/soundgen/MasteringTest.cpp
    LIBS soundgen_synth)
add_dependencies(soundgen_tests soundgen_test_sounds)
target_compile_definitions(soundgen_tests PRIVATE SOUNDGEN_TEST_SOUNDS="${_soundgen_test_sounds}")
