/*
 * Steps through a sheet's frames, giving each its own origin and clip.
 */
#include "tools/artgen/style/Sheet.h"

namespace artgen::style {

void Sheet::forEachFrame(cairo_t* cr, int frames, const std::function<void(cairo_t*, int)>& draw) const {
    for (int frame = 0; frame < frames; ++frame) {
        cairo_save(cr);
        // With 3 columns, frame 4 lands in column 1 of row 1.
        cairo_translate(cr, (frame % columns) * frameWidth, (frame / columns) * frameHeight);
        cairo_rectangle(cr, 0, 0, frameWidth, frameHeight);
        cairo_clip(cr);
        draw(cr, frame);
        cairo_restore(cr);
    }
}

}  // namespace artgen::style
