/*
 * Measures and paints outlined text with two shared font faces, loaded on first use. Measuring and
 * painting both go through selectFont, so the widths used for alignment and fitting match the
 * glyphs drawn. Each public function that changes the font does so between a save and a restore.
 */
#include "tools/artgen/style/Text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>
#include <string>

namespace artgen::style {
namespace {

// The two faces, loaded once from the installed font files and shared by every drawing thread
// (cairo serialises its own use of a FreeType face).
class FontFaces {
  public:
    // Initialisation of a local static is thread-safe; if loading throws, the next call tries
    // again.
    static const FontFaces& get() {
        static const FontFaces faces;
        return faces;
    }
    cairo_font_face_t* face(Face face) const { return face == Face::Main ? main_ : pieces_; }

  private:
    FontFaces() {
        if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType does not start");
        main_ = load(ARTGEN_MAIN_FONT);
        pieces_ = load(ARTGEN_PIECES_FONT);
    }
    cairo_font_face_t* load(const char* path) {
        FT_Face ftFace = nullptr;
        if (FT_New_Face(library_, path, 0, &ftFace) != 0)
            throw std::runtime_error(std::string("no font ") + path);
        // The cairo face keeps using the FreeType face, which therefore has to stay open as long
        // as it does.
        return cairo_ft_font_face_create_for_ft_face(ftFace, 0);
    }

    FT_Library library_ = nullptr;
    cairo_font_face_t* main_ = nullptr;
    cairo_font_face_t* pieces_ = nullptr;
};

// Changes the context's font, so callers save and restore around it. With hinting off, widths
// scale smoothly with size and glyph shapes are not snapped to pixels.
void selectFont(cairo_t* cr, const TextStyle& style) {
    cairo_set_font_face(cr, FontFaces::get().face(style.face));
    cairo_set_font_size(cr, style.size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

void paintText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    if (style.outlineWidth > 0) {
        style.outline.use(cr);
        // The fill then hides the inner half of the stroke, so a width of 2 is stroked as 4 to
        // leave 2 visible.
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    style.fill.use(cr);
    cairo_fill(cr);
}

}  // namespace

double textWidth(cairo_t* cr, std::string_view text, const TextStyle& style) {
    cairo_save(cr);
    selectFont(cr, style);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, std::string(text).c_str(), &extents);
    cairo_restore(cr);
    // The advance includes side bearings and trailing spaces, unlike the ink width.
    return extents.x_advance;
}

void drawText(cairo_t* cr, std::string_view text, double x, double y, const TextStyle& style, Align align) {
    const double width = textWidth(cr, text, style);
    const double left = align == Align::Left ? x : align == Align::Centre ? x - width / 2 : x - width;
    cairo_save(cr);
    selectFont(cr, style);
    paintText(cr, std::string(text), left, y, style);
    cairo_restore(cr);
}

// Centres the ink rather than the advance. With height 14, y_bearing -14 and cy 20, the baseline
// is at 20 - 7 + 14 = 27.
void drawCentredText(cairo_t* cr, std::string_view text, double cx, double cy, const TextStyle& style) {
    const std::string line(text);
    cairo_save(cr);
    selectFont(cr, style);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, line.c_str(), &extents);
    paintText(cr, line, cx - extents.width / 2 - extents.x_bearing,
              cy - extents.height / 2 - extents.y_bearing, style);
    cairo_restore(cr);
}

// Tries sizes in steps of 0.5, counting the outline on both sides. It stops once the size is 6 or
// less, so a very long word can still be too wide; a starting size of 6 or less comes back
// unchanged.
double fittingSize(cairo_t* cr, std::string_view text, double width, const TextStyle& style) {
    TextStyle trial = style;
    while (trial.size > 6 && textWidth(cr, text, trial) + 2 * trial.outlineWidth > width) trial.size -= 0.5;
    return trial.size;
}

}  // namespace artgen::style
