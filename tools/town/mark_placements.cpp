// Draws the town's background with its decor, its foreground and every placement of the table marked
// on it, to check by eye that people stand on the streets and nothing stands in a house or the sea.
//
//   town_marked REPO_ROOT OUT.png
//
// Hitboxes are filled by kind of placement; a person-sized figure stands on the box of everyone who
// walks; boss-stage placements are drawn dashed, and the tiles the boss stage closes are crossed.

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tools/artgen/ArtRegistry.h"
#include "tools/artgen/Families.h"
#include "tools/artgen/town/TownBuildingPainter.h"
#include "tools/artgen/town/TownGroundPainter.h"
#include "tools/artgen/town/TownMap.h"
#include "tools/town/CollisionGrid.h"
#include "tools/town/PlacementTable.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The decor the town's own pictures show, and where each picture's frame 0 is drawn from its hitbox.
struct DecorPicture {
    const char* file;
    // raise is how far the frame's top lies above the hitbox's top. A tree with its box at y 320
    // is drawn from 320 - 48 = 272 down to 368.
    int frameWidth, frameHeight, raise;
};

const std::map<std::string, DecorPicture> kDecor = {
    {"tree", {"img/tree1.png", 64, 96, 48}},
    {"tree_group", {"img/trees.png", 128, 96, 48}},
    {"town_wall", {"img/muro.png", 96, 56, 28}},
    {"tower", {"img/torre.png", 48, 112, 56}},
    {"cross", {"img/cruz.png", 32, 64, 32}},
    {"fountain", {"img/fuente.png", 107, 112, 33}},
    {"tree_lined_walk", {"img/alameda.png", 857, 278, 139}},
    {"front", {"img/frontal.png", 259, 52, 26}},
    {"burning_barrel", {"img/barril_arde.png", 48, 107, 53}},
    {"flag", {"img/bandera.png", 20, 60, 0}},
    {"boat", {"img/bote.png", 179, 130, 0}},
    {"wave", {"img/olas.png", 42, 57, 28}},
};

// Names must match in full; a placement whose name is not here gets its hitbox but no figure.
const char* const kWalkers[] = {
    "player_start",       "player_boss_stage",  "soldier",  "ally",    "volunteer", "carpenter",
    "carpenter_at_plaza", "volunteer_at_plaza", "townsman", "runaway", "boss"};

struct Rgb {
    double r, g, b;
};

// Names are tested before kinds, so a named placement keeps its colour whatever its kind, and the
// kind decides only for the rest. Grey is left for grounded and running objects without a colour
// of their own.
Rgb colourOf(const town::Placement& placement) {
    const auto& name = placement.name;
    if (name == "soldier" || name == "boss") return {0.85, 0.1, 0.1};
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // "stick" below may stand anywhere in the name.
    if (name.rfind("player", 0) == 0) return {0.1, 0.8, 0.1};
    if (name == "ally" || name == "musketeer") return {0.1, 0.3, 0.95};
    if (name == "coin" || name == "treasure_spot" || name == "chest" ||
        name.find("stick") != std::string::npos) {
        return {1.0, 0.85, 0.0};
    }
    if (name == "rat" || name == "stray_dog" || name == "drowning_spot") return {0.7, 0.1, 0.8};
    if (name == "dog_place") return {0.55, 0.3, 0.1};
    if (placement.kind == town::PlacementKind::Float) return {0.0, 0.9, 0.9};
    if (placement.kind == town::PlacementKind::Reach) return {1.0, 0.5, 0.0};
    return {0.6, 0.6, 0.6};
}

bool walks(const std::string& name) {
    for (const char* walker : kWalkers) {
        if (name == walker) return true;
    }
    return false;
}

class Marker {
  public:
    // The map keeps the addresses of the registry's pictures, so the registry must be filled
    // before this runs and must outlive the marker.
    Marker(cairo_t* cr, const artgen::ArtRegistry& registry) : cr_(cr) {
        for (const auto& picture : registry.pictures()) pictures_[picture.file] = &picture;
    }

    void decor(const town::Placement& placement) {
        const auto decor = kDecor.find(placement.name);
        if (decor == kDecor.end()) return;
        const auto& [file, frameWidth, frameHeight, raise] = decor->second;
        // The boat in column 8 takes another picture but keeps the frame size and raise of the
        // ordinary boat.
        const bool sailing = placement.name == "boat" && placement.col == 8;
        // A file that the registry lacks makes at throw, which ends the run with an error rather
        // than leaving a gap in the picture.
        const auto& picture = *pictures_.at(sailing ? "img/bote_2.png" : file);
        const auto box = placement.box();
        cairo_save(cr_);
        cairo_rectangle(cr_, box.x, box.y - raise, frameWidth, frameHeight);
        // The clip keeps only frame 0, because the picture is then drawn at its full size from the
        // same corner. The final restore drops both clip and shift; without it, each clip would be
        // cut by the ones before and soon nothing would show.
        cairo_clip(cr_);
        cairo_translate(cr_, box.x, box.y - raise);
        picture.draw(cr_, picture.width, picture.height);
        cairo_restore(cr_);
    }

    void hitbox(const town::Placement& placement) {
        const auto [r, g, b] = colourOf(placement);
        const auto sweep = placement.sweep();
        cairo_save(cr_);
        // The half pixel puts the path through the centres of the edge pixels: a sweep at x 64 and
        // 32 wide is outlined from 64.5 to 95.5.
        cairo_rectangle(cr_, sweep.x + 0.5, sweep.y + 0.5, sweep.w - 1, sweep.h - 1);
        cairo_set_source_rgba(cr_, r, g, b, 0.28);
        // Keeps the path for the stroke below, which a plain fill would have cleared.
        cairo_fill_preserve(cr_);
        cairo_set_source_rgb(cr_, r, g, b);
        cairo_set_line_width(cr_, 2);
        if (placement.stage == town::Stage::Boss) {
            const double dashes[] = {5, 3};
            cairo_set_dash(cr_, dashes, 2, 0);
        }
        cairo_stroke(cr_);
        cairo_restore(cr_);
        // The figure is placed from the box and not the sweep, so someone on a run stands at the
        // start of it.
        if (walks(placement.name)) figure(placement, {r, g, b});
    }

    // Draws a cross that stays 6 pixels inside the tile on each side, from 6 to 26 of 32, so
    // crosses on neighbouring tiles do not touch.
    void closedTile(int col, int row) {
        const double x = col * town::kTileSize, y = row * town::kTileSize;
        cairo_set_source_rgb(cr_, 0.9, 0.0, 0.0);
        cairo_set_line_width(cr_, 2.5);
        cairo_move_to(cr_, x + 6, y + 6);
        cairo_line_to(cr_, x + 26, y + 26);
        cairo_move_to(cr_, x + 26, y + 6);
        cairo_line_to(cr_, x + 6, y + 26);
        cairo_stroke(cr_);
    }

  private:
    // A figure 32 x 44 standing with its feet on the bottom of the hitbox, as the people are drawn.
    void figure(const town::Placement& placement, Rgb colour) {
        const auto box = placement.box();
        // On a box wider than a tile the figure stands over its left 32 pixels: a width of 96 puts
        // the centre at x + 16, a width of 20 at x + 10.
        const double cx = box.x + std::min(box.w, 32) / 2.0, feet = box.y + box.h;
        cairo_set_source_rgb(cr_, colour.r, colour.g, colour.b);
        // The parts meet without gaps: the head's lowest point and the body's top are both 30
        // above the feet, and the body ends at 10, where the legs begin.
        cairo_arc(cr_, cx, feet - 36, 6, 0, 2 * 3.14159265);
        cairo_fill(cr_);
        cairo_rectangle(cr_, cx - 6, feet - 30, 12, 20);
        cairo_rectangle(cr_, cx - 6, feet - 10, 4, 10);
        cairo_rectangle(cr_, cx + 2, feet - 10, 4, 10);
        cairo_fill(cr_);
        cairo_set_source_rgb(cr_, 0, 0, 0);
        cairo_set_line_width(cr_, 1);
        // The head's path is built again because the fills above cleared it.
        cairo_arc(cr_, cx, feet - 36, 6, 0, 2 * 3.14159265);
        cairo_stroke(cr_);
    }

    cairo_t* cr_;
    std::map<std::string, const artgen::Picture*> pictures_;
};

// Loads every input first, then paints from back to front on one surface: ground, buildings,
// decor, overhangs, crosses and hitboxes. The town's collision map is read twice, once for the
// painters and once as the grid compared with the boss stage.
void render(const fs::path& root, const fs::path& out) {
    const auto map = artgen::town::TownMap::load((root / "assets/collision.json").string());
    const auto table = town::PlacementTable::parse(readFile(root / "tools/town/placements.tsv"));
    const auto town = town::CollisionGrid::fromTiledJson(readFile(root / "assets/collision.json"));
    const auto boss = town::CollisionGrid::fromTiledJson(readFile(root / "assets/collision_finalBoss.json"));
    artgen::ArtRegistry registry;
    artgen::addTownPictures(registry);

    const int size = town::kMapTiles * town::kTileSize;
    auto* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    auto* cr = cairo_create(surface);
    artgen::town::TownGroundPainter::paint(cr, map);
    artgen::town::TownBuildingPainter::paint(cr, map);
    Marker marker(cr, registry);
    // Decor goes down before the overhangs, so parts of buildings that hang over the street cover
    // it. The hitboxes wait for a second pass over the table, which keeps any later picture from
    // hiding a mark.
    for (const auto& placement : table.all()) marker.decor(placement);
    artgen::town::TownBuildingPainter::paintOverhangs(cr, map);
    for (int row = 0; row < town::kMapTiles; ++row) {
        for (int col = 0; col < town::kMapTiles; ++col) {
            // Crosses only tiles that are free in the town and walls in the boss stage; a tile
            // that is a wall in both stays unmarked.
            if (town.isFree({col, row}) && !boss.isFree({col, row})) marker.closedTile(col, row);
        }
    }
    for (const auto& placement : table.all()) marker.hitbox(placement);
    cairo_destroy(cr);
    const auto status = cairo_surface_write_to_png(surface, out.c_str());
    // Released before the status is checked, so the surface is freed on failure too.
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + out.string());
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 3) throw std::runtime_error("usage: town_marked REPO_ROOT OUT.png");
        // The output path is used as given and not joined to the root, so a relative one is taken
        // from the working directory.
        render(argv[1], argv[2]);
        std::printf("town_marked: %s\n", argv[2]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "town_marked: %s\n", error.what());
        return 1;
    }
}
