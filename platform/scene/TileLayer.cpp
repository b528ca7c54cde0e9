/*
 * Builds a grid of tile values from comma-separated text, collides moving objects with its solid
 * tiles and draws the part in view. The values sit in one row-major array, which collision and
 * drawing both read through the bounds-checked valueAt(). Collision compares an object's last and
 * current positions, so it must run after the object has moved. World coordinates become tile
 * indexes by subtracting the layer's position and dividing by the tile size.
 */
#include "platform/scene/TileLayer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/scene/ViewCamera.h"

namespace platform {
namespace {

constexpr float kOverlapBias = 4.0f;

// Gives one row per line, and rows may differ in length. A final newline adds no row, while an
// empty line inside the text gives a row holding a single 0.
std::vector<std::vector<int>> parseRows(std::string_view text) {
    std::vector<std::vector<int>> rows;
    while (!text.empty()) {
        std::size_t lineEnd = text.find('\n');
        std::string_view line = text.substr(0, lineEnd);
        text = lineEnd == std::string_view::npos ? std::string_view{} : text.substr(lineEnd + 1);
        std::vector<int>& row = rows.emplace_back();
        while (true) {
            std::size_t comma = line.find(',');
            std::string_view piece = line.substr(0, comma);
            while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\r')) piece.remove_prefix(1);
            while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\r')) piece.remove_suffix(1);
            int value = 0;
            // A piece that doesn't start with a number, or overflows int, leaves value at 0; 12a
            // gives 12. from_chars skips no leading blanks, hence the trimming.
            std::from_chars(piece.data(), piece.data() + piece.size(), value);
            row.push_back(value);
            if (comma == std::string_view::npos) {
                break;
            }
            line.remove_prefix(comma + 1);
        }
    }
    return rows;
}

}  // namespace

TileLayer::TileLayer(std::string_view rows, const Texture* tiles, int tileWidth, int tileHeight,
                     int firstTile)
    : tiles_(tiles),
      tileWidth_(std::max(tileWidth, 1)),
      tileHeight_(std::max(tileHeight, 1)),
      firstTile_(firstTile) {
    immovable = true;
    moves = false;
    auto parsed = parseRows(rows);
    rows_ = static_cast<int>(parsed.size());
    for (const auto& row : parsed) {
        columns_ = std::max(columns_, static_cast<int>(row.size()));
    }
    values_.assign(static_cast<std::size_t>(columns_ * rows_), 0);
    for (int r = 0; r < rows_; ++r) {
        const auto& row = parsed[static_cast<std::size_t>(r)];
        std::copy(row.begin(), row.end(), values_.begin() + r * columns_);
    }
    width = static_cast<float>(columns_ * tileWidth_);
    height = static_cast<float>(rows_ * tileHeight_);
}

int TileLayer::valueAt(int column, int row) const {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) {
        return 0;
    }
    return values_[static_cast<std::size_t>(row * columns_ + column)];
}

bool TileLayer::solidAt(int column, int row) const {
    return solid && valueAt(column, row) >= firstTile_;
}

Rect TileLayer::tileBox(int column, int row) const {
    return {x + static_cast<float>(column * tileWidth_), y + static_cast<float>(row * tileHeight_),
            static_cast<float>(tileWidth_), static_cast<float>(tileHeight_)};
}

bool TileLayer::overlapsSolid(const SceneObject& object) const {
    // Floor rather than a bare cast, so that a position just left of the layer lands in column -1
    // and not in 0.
    int left = static_cast<int>(std::floor((object.x - x) / tileWidth_));
    // Ceiling minus 1 leaves out a tile the edge merely touches: with tiles 16 wide, an offset of
    // 16 and a width of 16 give left 1 and right 1.
    int right = static_cast<int>(std::ceil((object.x + object.width - x) / tileWidth_)) - 1;
    int top = static_cast<int>(std::floor((object.y - y) / tileHeight_));
    int bottom = static_cast<int>(std::ceil((object.y + object.height - y) / tileHeight_)) - 1;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            if (solidAt(column, row) && object.overlapsRect(tileBox(column, row))) {
                return true;
            }
        }
    }
    return false;
}

bool TileLayer::collide(SceneObject& object) const {
    if (!solid || !object.solid || object.immovable) {
        return false;
    }
    // Both passes must run, so their results are stored before the ||; the y pass then tests the
    // corrected x.
    bool touchedX = collideAxis(object, true);
    bool touchedY = collideAxis(object, false);
    return touchedX || touchedY;
}

// Pushes the object back along one axis until it is flush with the tiles it moved into. The whole
// swept path is searched, so a move longer than a tile still meets those in between.
bool TileLayer::collideAxis(SceneObject& object, bool alongX) const {
    Point last = object.lastPosition();
    float delta = alongX ? object.x - last.x : object.y - last.y;
    if (delta == 0) {
        return false;
    }
    // The box the object swept along this axis; on the other axis, where it stood before (x pass) or
    // where the x pass left it (y pass).
    Rect swept =
        alongX ? Rect{std::min(object.x, last.x), last.y, object.width + std::abs(delta), object.height}
               : Rect{object.x, std::min(object.y, last.y), object.width, object.height + std::abs(delta)};
    int left = static_cast<int>(std::floor((swept.x - x) / tileWidth_));
    int right = static_cast<int>(std::ceil((swept.x + swept.w - x) / tileWidth_)) - 1;
    int top = static_cast<int>(std::floor((swept.y - y) / tileHeight_));
    int bottom = static_cast<int>(std::ceil((swept.y + swept.h - y) / tileHeight_)) - 1;
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, columns_ - 1);
    bottom = std::min(bottom, rows_ - 1);
    bool touched = false;
    // An overlap deeper than this move plus the bias was there before the move, so such a tile
    // doesn't push.
    float reach = std::abs(delta) + kOverlapBias;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            if (!solidAt(column, row)) {
                continue;
            }
            Rect tile = tileBox(column, row);
            float& position = alongX ? object.x : object.y;
            float size = alongX ? object.width : object.height;
            float tileStart = alongX ? tile.x : tile.y;
            float tileSize = alongX ? tile.w : tile.h;
            // Signed like the movement: an object 10 wide going from x 20 to 25 overlaps a tile
            // starting at 32 by 3 and is put back to 22.
            float overlap = delta > 0 ? position + size - tileStart : position - (tileStart + tileSize);
            bool into = delta > 0 ? overlap > 0 : overlap < 0;
            // Later tiles see the corrected position, so one that is now flush has overlap 0 and
            // is left alone.
            if (into && std::abs(overlap) <= reach) {
                position -= overlap;
                (alongX ? object.velocity.x : object.velocity.y) = 0;
                touched = true;
            }
        }
    }
    return touched;
}

void TileLayer::draw(Renderer& renderer, const ViewCamera& camera) {
    if (tiles_ == nullptr || alpha <= 0) {
        return;
    }
    // Is 0 when the texture is narrower than a tile; tileCount is then 0 too, so the loop skips
    // each cell before dividing by it.
    int tilesPerRow = tiles_->width() / tileWidth_;
    int tileCount = tilesPerRow * (tiles_->height() / tileHeight_);
    DrawStyle style = drawStyle();
    // Only the tiles inside the view are drawn.
    float zoom = zoomed ? static_cast<float>(camera.zoom()) : 1.0f;
    float viewLeft = camera.scroll().x * scrollFactor.x - x;
    float viewTop = camera.scroll().y * scrollFactor.y - y;
    // An unzoomed layer shows more of itself: a view width of 320 at zoom 2 spans 640 layer units,
    // against 320 when zoomed.
    float viewWidth = camera.viewWidth() * static_cast<float>(camera.zoom()) / zoom;
    float viewHeight = camera.viewHeight() * static_cast<float>(camera.zoom()) / zoom;
    int firstColumn = std::max(0, static_cast<int>(std::floor(viewLeft / tileWidth_)));
    int lastColumn =
        std::min(columns_ - 1, static_cast<int>(std::ceil((viewLeft + viewWidth) / tileWidth_)) - 1);
    int firstRow = std::max(0, static_cast<int>(std::floor(viewTop / tileHeight_)));
    int lastRow = std::min(rows_ - 1, static_cast<int>(std::ceil((viewTop + viewHeight) / tileHeight_)) - 1);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            // Values under firstTile_ draw nothing; with firstTile_ 1 and 4 tiles per row, value 6
            // is frame 5, cut from column 1 of row 1.
            int frame = valueAt(column, row) - firstTile_;
            if (frame < 0 || frame >= tileCount) {
                continue;
            }
            Rect source{static_cast<float>((frame % tilesPerRow) * tileWidth_),
                        static_cast<float>((frame / tilesPerRow) * tileHeight_),
                        static_cast<float>(tileWidth_), static_cast<float>(tileHeight_)};
            renderer.drawTexture(*tiles_, source, camera.project(tileBox(column, row), scrollFactor, zoomed),
                                 style);
        }
    }
}

}  // namespace platform
