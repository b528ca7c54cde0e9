ralvoria_test(asset_pack_tests
    SOURCES tests/assets/AssetPackTest.cpp
    LIBS platform_assets asset_pack_writer)

ralvoria_test(asset_table_tests
    SOURCES tests/assets/AssetTablesTest.cpp
    LIBS ralvoria_resource)

ralvoria_test(positional_sound_tests
    SOURCES tests/assets/PositionalSoundTest.cpp
    LIBS ralvoria_resource platform_testing_audio)
