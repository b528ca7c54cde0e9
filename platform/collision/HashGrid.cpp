#include "platform/collision/HashGrid.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/scene/SceneGroup.h"

namespace platform {

HashGrid::HashGrid(Rect world, int columns, int rows)
    : world_(world),
      columns_(std::max(columns, 1)),
      rows_(std::max(rows, 1)),
      cellWidth_(world.w / static_cast<float>(columns_)),
      cellHeight_(world.h / static_cast<float>(rows_)),
      cells_(static_cast<std::size_t>(columns_ * rows_)),
      used_(cells_.size(), 0) {}

void HashGrid::refuseWhilePairing() const {
    if (pairing_) {
        throw std::logic_error("the hash grid is already pairing objects for another test");
    }
}

void HashGrid::clear() {
    refuseWhilePairing();
    for (int index : usedCells_) {
        Cell& cell = cells_[static_cast<std::size_t>(index)];
        cell.lists[0].clear();
        cell.lists[1].clear();
        used_[static_cast<std::size_t>(index)] = 0;
    }
    usedCells_.clear();
}

void HashGrid::file(SceneObject& object, int list) {
    refuseWhilePairing();
    if (!object.exists) {
        return;
    }
    if (auto* group = dynamic_cast<SceneGroup*>(&object)) {
        group->forEachMember([&](SceneObject& member) { file(member, list); });
        return;
    }
    fileOne(object, list);
}

void HashGrid::fileOne(SceneObject& object, int list) {
    if (!object.overlapsRect(world_) || cellWidth_ <= 0 || cellHeight_ <= 0) {
        return;
    }
    // A box reaches into a cell only when it overlaps it: an edge on a cell border stays out.
    auto firstCell = [](float offset, float size, int count) {
        return std::clamp(static_cast<int>(std::floor(offset / size)), 0, count - 1);
    };
    auto lastCell = [](float offset, float size, int count) {
        return std::clamp(static_cast<int>(std::ceil(offset / size)) - 1, 0, count - 1);
    };
    int left = firstCell(object.x - world_.x, cellWidth_, columns_);
    int right = std::max(left, lastCell(object.x + object.width - world_.x, cellWidth_, columns_));
    int top = firstCell(object.y - world_.y, cellHeight_, rows_);
    int bottom = std::max(top, lastCell(object.y + object.height - world_.y, cellHeight_, rows_));
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            int index = row * columns_ + column;
            auto slot = static_cast<std::size_t>(index);
            cells_[slot].lists[list == 0 ? 0 : 1].push_back(&object);
            if (!used_[slot]) {
                used_[slot] = 1;
                usedCells_.push_back(index);
            }
        }
    }
}

}  // namespace platform
