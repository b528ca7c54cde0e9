#include "platform/collision/HashGrid.h"

#include <algorithm>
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
    fileTree(object, list == 0 ? kFirstList : kSecondList);
}

void HashGrid::fileBoth(SceneObject& a, SceneObject& b) {
    refuseWhilePairing();
    if (&a == &b) {
        fileTree(a, kFirstList | kSecondList);
        return;
    }
    fileTree(a, kFirstList);
    fileTree(b, kSecondList);
}

void HashGrid::fileTree(SceneObject& object, unsigned lists) {
    if (!object.exists) {
        return;
    }
    if (SceneGroup* group = object.asGroup()) {
        group->forEachMember([&](SceneObject& member) { fileTree(member, lists); });
        return;
    }
    fileOne(object, lists);
}

namespace {

// The cells an edge-to-edge span [start, end) of the world reaches, as a first and a last index:
// a box reaches into a cell only when it overlaps it, so an edge on a cell border stays out. The
// quotients are clamped before the conversion, so a huge box cannot overflow it; past the clamp,
// truncation gives the floor for the start, and the end steps back from an exact border.
struct CellSpan {
    int first;
    int last;
};

CellSpan cellSpan(float start, float end, float size, int count) {
    const auto limit = static_cast<float>(count);
    float from = std::clamp(start / size, 0.0f, limit);
    float to = std::clamp(end / size, 0.0f, limit);
    int first = std::min(static_cast<int>(from), count - 1);
    int last = static_cast<int>(to);
    if (static_cast<float>(last) == to) {
        --last;
    }
    last = std::clamp(last, 0, count - 1);
    return {first, std::max(first, last)};
}

}  // namespace

void HashGrid::fileOne(SceneObject& object, unsigned lists) {
    if (!object.overlapsRect(world_) || cellWidth_ <= 0 || cellHeight_ <= 0) {
        return;
    }
    CellSpan across = cellSpan(object.x - world_.x, object.x + object.width - world_.x, cellWidth_, columns_);
    CellSpan down = cellSpan(object.y - world_.y, object.y + object.height - world_.y, cellHeight_, rows_);
    for (int row = down.first; row <= down.last; ++row) {
        for (int column = across.first; column <= across.last; ++column) {
            int index = row * columns_ + column;
            auto slot = static_cast<std::size_t>(index);
            Cell& cell = cells_[slot];
            if (lists & kFirstList) {
                cell.lists[0].push_back(&object);
            }
            if (lists & kSecondList) {
                cell.lists[1].push_back(&object);
            }
            if (!used_[slot]) {
                used_[slot] = 1;
                usedCells_.push_back(index);
            }
        }
    }
}

}  // namespace platform
