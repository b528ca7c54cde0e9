/*
 * Puts many pictures on one PNG sheet so they can be compared by eye. The layout is worked out
 * first, filling rows from left to right, because the sheet's height must be known before its
 * surface is created. Each picture is then rendered at its own size and scaled onto its place over
 * a checkerboard, which shows through where the picture is transparent, with its name and size
 * beneath.
 */
#include "tools/artgen/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/artgen/PictureRenderer.h"

namespace artgen {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kCell = 380;  // the largest side a picture takes on the sheet
constexpr int kLabel = 16;  // room under each picture for its name
constexpr int kGap = 10;

// Small pictures are enlarged by whole steps, as the game zooms them; large ones shrink to fit. Wide
// strips may take two cells' width.
double sheetScale(const Picture& picture) {
    // Integer division keeps the zoom whole. A 256 x 41 strip gives min(3, 760 / 256 = 2, 380 / 41
    // = 9) = 2; a 1520 x 380 one gives 0 and falls through to the fractional scale 0.5. Width and
    // height must not be zero.
    const int zoom = std::min({3, 2 * kCell / picture.width, kCell / picture.height});
    if (zoom >= 1) return zoom;
    return std::min(2.0 * kCell / picture.width, static_cast<double>(kCell) / picture.height);
}

void drawChecker(cairo_t* cr, double width, double height) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, width, height);
    // The squares are drawn whole, so the clip cuts those that overhang the right and bottom
    // edges.
    cairo_clip(cr);
    for (int y = 0; y * 8 < height; ++y) {
        for (int x = 0; x * 8 < width; ++x) {
            const double grey = (x + y) % 2 ? 0.80 : 0.92;
            cairo_set_source_rgb(cr, grey, grey, grey);
            cairo_rectangle(cr, x * 8, y * 8, 8, 8);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

// Points into the caller's pictures, which must outlive the placements.
struct Placement {
    const Picture* picture;
    double x, y, scale;
};

std::vector<Placement> layOut(const std::vector<const Picture*>& pictures, int& sheetHeight) {
    std::vector<Placement> placements;
    double x = kGap, y = kGap, rowHeight = 0;
    for (const Picture* picture : pictures) {
        const double scale = sheetScale(*picture);
        // At least 120 pixels wide, to leave a small picture room for its label.
        const double w = std::max(picture->width * scale, 120.0), h = picture->height * scale + kLabel;
        // No picture is wider than 760 here, so one always fits at the start of a row.
        if (x + w > kSheetWidth - kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        placements.push_back({picture, x, y, scale});
        x += w + kGap;
        rowHeight = std::max(rowHeight, h);
    }
    sheetHeight = static_cast<int>(std::ceil(y + rowHeight + kGap));
    return placements;
}

}  // namespace

void ContactSheet::write(const std::vector<const Picture*>& pictures, const std::filesystem::path& path) {
    int height = 0;
    const auto placements = layOut(pictures, height);
    Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSheetWidth, std::max(height, 1)));
    cairo_t* cr = cairo_create(sheet.get());
    cairo_set_source_rgb(cr, 0.35, 0.35, 0.4);
    cairo_paint(cr);
    for (const auto& place : placements) {
        const Surface pixels = PictureRenderer::render(*place.picture);
        cairo_save(cr);
        cairo_translate(cr, place.x, place.y);
        drawChecker(cr, place.picture->width * place.scale, place.picture->height * place.scale);
        cairo_scale(cr, place.scale, place.scale);
        cairo_set_source_surface(cr, pixels.get(), 0, 0);
        // The filter belongs to the current source, so it can be set only after the surface has
        // become the source. Nearest keeps enlarged pixels sharp.
        cairo_pattern_set_filter(cairo_get_source(cr),
                                 place.scale >= 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_font_size(cr, 11);
        cairo_move_to(cr, place.x, place.y + place.picture->height * place.scale + 12);
        // Drops the four characters of "img/"; a shorter name would make substr throw.
        const std::string label = place.picture->file.substr(4) + " " + std::to_string(place.picture->width) +
                                  "x" + std::to_string(place.picture->height);
        cairo_show_text(cr, label.c_str());
    }
    cairo_destroy(cr);
    if (cairo_surface_write_to_png(sheet.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace artgen
