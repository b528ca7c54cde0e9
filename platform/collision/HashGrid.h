#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/video/Renderer.h"

namespace platform {

// A uniform grid over the world that pairs objects for the overlap and collide tests: only objects
// that share a cell are compared. Two lists of objects are filed per run; groups are filed member
// by member. Objects wholly outside the world are left out. The cells keep their storage between
// runs, so a run allocates nothing once the grid has warmed up.
class HashGrid {
  public:
    HashGrid(Rect world, int columns = 10, int rows = 10);

    const Rect& world() const { return world_; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }

    void clear();
    // Files an existing object (a group: its existing members, recursively) into list 0 or 1.
    void file(SceneObject& object, int list);
    // file(a, 0) then file(b, 1); an object or group tested against itself is walked once.
    void fileBoth(SceneObject& a, SceneObject& b);

    // Calls f(a, b) for every a of list 0 and b of list 1, a != b, that share a cell, once for each
    // cell they share; both must still exist when their turn comes. Filing or clearing from inside f
    // throws std::logic_error: one grid serves one test at a time.
    template <class F>
    void forEachPairInCells(F&& f);

  private:
    struct Cell {
        std::vector<SceneObject*> lists[2];
    };
    static constexpr unsigned kFirstList = 1;
    static constexpr unsigned kSecondList = 2;
    void fileTree(SceneObject& object, unsigned lists);
    void fileOne(SceneObject& object, unsigned lists);
    void refuseWhilePairing() const;

    class Pairing {
      public:
        explicit Pairing(HashGrid& grid) : grid_(grid) { grid_.pairing_ = true; }
        ~Pairing() { grid_.pairing_ = false; }
        Pairing(const Pairing&) = delete;
        Pairing& operator=(const Pairing&) = delete;

      private:
        HashGrid& grid_;
    };

    Rect world_;
    int columns_;
    int rows_;
    float cellWidth_;
    float cellHeight_;
    std::vector<Cell> cells_;
    std::vector<int> usedCells_;
    std::vector<char> used_;
    bool pairing_ = false;
};

template <class F>
void HashGrid::forEachPairInCells(F&& f) {
    refuseWhilePairing();
    Pairing pairing(*this);
    for (int index : usedCells_) {
        Cell& cell = cells_[static_cast<std::size_t>(index)];
        for (SceneObject* a : cell.lists[0]) {
            for (SceneObject* b : cell.lists[1]) {
                if (a != b && a->exists && b->exists) {
                    f(*a, *b);
                }
            }
        }
    }
}

}  // namespace platform
