# The checklist of the embedded assets: fails for every constant whose asset is not made yet.
ralvoria_test(embedded_asset_tests
    SOURCES tests/platform/assets/EmbeddedAssetsTest.cpp
    LIBS platform_assets ralvoria_resource PkgConfig::CAIRO PkgConfig::VORBIS)
target_compile_definitions(embedded_asset_tests PRIVATE RALVORIA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
