ralvoria_test(asset_pack_tests
    SOURCES tests/assets/AssetPackTest.cpp
    LIBS platform_assets asset_pack_writer)

ralvoria_test(asset_table_tests
    SOURCES tests/assets/AssetTablesTest.cpp
    LIBS ralvoria_resource)

# The checklist of the embedded assets: fails for every constant whose asset is not made yet.
ralvoria_test(embedded_asset_tests
    SOURCES tests/assets/EmbeddedAssetsTest.cpp
    LIBS platform_assets ralvoria_resource PkgConfig::CAIRO PkgConfig::VORBIS)
target_compile_definitions(embedded_asset_tests PRIVATE RALVORIA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

ralvoria_test(positional_sound_tests
    SOURCES tests/assets/PositionalSoundTest.cpp
    LIBS ralvoria_resource platform_testing_audio)
