#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace platform {

class Texture;

// A grid of tile values read from text rows of comma-separated values (rows split at "\n", an
// empty value counting as 0). The layer is as wide as its longest row; shorter rows are padded
// with 0. Values from `firstTile` up are tiles: drawn with frame (value - firstTile) of the tile
// picture and, while the layer is solid, walls for the collide test.
class TileLayer : public SceneObject {
  public:
    TileLayer(std::string_view rows, const Texture* tiles, int tileWidth, int tileHeight, int firstTile = 1);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int tileWidth() const { return tileWidth_; }
    int tileHeight() const { return tileHeight_; }
    // 0 outside the layer.
    int valueAt(int column, int row) const;
    bool solidAt(int column, int row) const;
    // Whether any solid tile overlaps the object's hitbox.
    bool overlapsSolid(const SceneObject& object) const;
    // Pushes a solid object that moved into solid tiles back out, along x and then along y, and
    // stops it on that axis. Returns whether it touched a tile.
    bool collide(SceneObject& object) const;

    void draw(Renderer& renderer, const ViewCamera& camera) override;

  private:
    bool collideAxis(SceneObject& object, bool alongX) const;
    Rect tileBox(int column, int row) const;

    const Texture* tiles_;
    int tileWidth_;
    int tileHeight_;
    int firstTile_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<int> values_;
};

}  // namespace platform
