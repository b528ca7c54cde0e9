# The town's maps: the layout reader and map writer, the placement table, and their tools.
add_library(town_maps STATIC
    tools/town/CollisionGrid.cpp
    tools/town/PlacementTable.cpp
    tools/town/TownLayout.cpp
)
target_include_directories(town_maps PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(town_maps PUBLIC nlohmann_json::nlohmann_json PRIVATE ralvoria_options)

# Rewrites assets/collision*.json from tools/town/town_layout.txt: run it after editing the layout.
add_executable(town_mapgen tools/town/make_maps.cpp)
target_link_libraries(town_mapgen PRIVATE town_maps PkgConfig::CAIRO ralvoria_tool_options)

# The town's pictures are drawn from the town map: the generator reads it while it draws.
set_source_files_properties(${PROJECT_SOURCE_DIR}/tools/artgen/town/TownPictures.cpp PROPERTIES
    COMPILE_DEFINITIONS "RALVORIA_TOWN_MAP=\"${PROJECT_SOURCE_DIR}/assets/collision.json\"")

# The town's pictures on their own, for the placement check below (the generator draws them too).
file(GLOB _town_art_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/artgen/town/*.cpp
     ${PROJECT_SOURCE_DIR}/tools/artgen/style/*.cpp)
add_library(artgen_town STATIC ${_town_art_sources})
target_include_directories(artgen_town PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(artgen_town PUBLIC PkgConfig::CAIRO PkgConfig::FREETYPE PRIVATE ralvoria_tool_options)
target_compile_definitions(artgen_town PRIVATE
    ARTGEN_MAIN_FONT="${RALVORIA_MAIN_FONT}"
    ARTGEN_PIECES_FONT="${RALVORIA_PIECES_FONT}")

# The background with every placement marked (tools/town/render_marked.sh builds and runs it).
add_executable(town_marked tools/town/mark_placements.cpp)
target_link_libraries(town_marked PRIVATE artgen_town town_maps ralvoria_tool_options)
