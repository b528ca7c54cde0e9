ralvoria_test(asset_table_tests
    SOURCES tests/resource/AssetTablesTest.cpp
    LIBS ralvoria_resource platform_testing)

ralvoria_test(positional_sound_tests
    SOURCES tests/resource/PositionalSoundTest.cpp
    LIBS ralvoria_resource platform_testing_audio)
