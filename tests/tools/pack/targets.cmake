ralvoria_test(asset_pack_tests
    SOURCES tests/tools/pack/AssetPackTest.cpp
    LIBS platform_assets asset_pack_writer)
