// Makes both collision maps of the town from its hand-drawn layout, and the tileset picture that lets
// Tiled show them.
//
//   town_mapgen REPO_ROOT    reads tools/town/town_layout.txt, writes assets/collision.json,
//                            assets/collision_finalBoss.json and tools/town/town_tiles.png

#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tools/town/TileKinds.h"
#include "tools/town/TownLayout.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text) {
    // The stream empties an existing file as it opens it, so each run replaces the earlier output.
    std::ofstream out(path, std::ios::binary);
    if (!out || !(out << text)) throw std::runtime_error("cannot write " + path.string());
}

// One flat swatch per tile of the tileset, in the order of TileKinds.h.
constexpr unsigned kSwatches[town::kTilesetTiles] = {
    0x7A2E2E,                                                              // wall
    0xD9B477, 0xE4D2A8, 0xE8C98E, 0xC9A46A, 0x6CBF3F, 0xA8683A, 0x3CC3C0,  // street .. shallows
    0x114E80, 0xB07A3A,                                                    // sea, gate
    0xC0582F, 0x9E3B2A, 0xF3EDE0, 0x8A5A33, 0x6B655E, 0x9C958A, 0x24652F,  // house .. grove
};

// Draws a strip one tile high and 17 * 32 = 544 pixels wide, the size tiledJson declares for the
// tileset. Swatch n lands at x = 32 * n, so the array's order must follow the tile indices or
// Tiled shows the wrong colours.
void writeTileset(const fs::path& path) {
    auto* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, town::kTilesetTiles * town::kTileSize,
                                               town::kTileSize);
    auto* cr = cairo_create(surface);
    for (int tile = 0; tile < town::kTilesetTiles; ++tile) {
        const unsigned rgb = kSwatches[tile];
        // Each byte of the colour is scaled to Cairo's 0 to 1 range: in 0xD9B477 the red byte 0xD9
        // is 217, and 217 / 255 is about 0.85.
        cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                             (rgb & 0xFF) / 255.0);
        cairo_rectangle(cr, tile * town::kTileSize, 0, town::kTileSize, town::kTileSize);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    // Cairo reports a failed surface creation through the surface's status, not a null pointer,
    // and this call returns that status, so the check below covers both creation and writing.
    const auto status = cairo_surface_write_to_png(surface, path.c_str());
    // Released before the check, so the throw does not leak the surface.
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 2) throw std::runtime_error("usage: town_mapgen REPO_ROOT");
        const fs::path root = argv[1];
        // The whole plan is parsed before anything is written, so a malformed layout leaves the
        // existing maps untouched. A failure in a later step does not undo files already written.
        const auto layout = town::TownLayout::parse(readFile(root / "tools/town/town_layout.txt"));
        writeFile(root / "assets/collision.json", layout.tiledJson(town::Stage::Town));
        writeFile(root / "assets/collision_finalBoss.json", layout.tiledJson(town::Stage::Boss));
        writeTileset(root / "tools/town/town_tiles.png");
        std::printf("town_mapgen: both maps written\n");
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "town_mapgen: %s\n", error.what());
        return 1;
    }
}
