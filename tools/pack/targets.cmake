# The asset packer, and its writer and picture repacker as a library for the pack's tests.
add_library(asset_pack_writer STATIC tools/pack/PackWriter.cpp tools/pack/PngRepacker.cpp)
target_include_directories(asset_pack_writer PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(asset_pack_writer PRIVATE ralvoria_tool_options PNG::PNG)

add_executable(asset_pack tools/pack/main.cpp)
target_link_libraries(asset_pack PRIVATE asset_pack_writer ralvoria_tool_options)
