ralvoria_test(asset_pack_tests
    SOURCES tests/tools/pack/AssetPackTest.cpp tests/tools/pack/PngRepackerTest.cpp
    LIBS platform_assets asset_pack_writer PNG::PNG)
target_compile_definitions(asset_pack_tests PRIVATE RALVORIA_ASSET_DIR="${CMAKE_BINARY_DIR}/assets")
