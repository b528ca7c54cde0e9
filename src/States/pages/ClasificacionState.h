#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/backend/ScoreEntry.h"
#include "platform/scene/Screen.h"

class MenuFrame;

namespace platform {
class GlyphText;
}

// The ranking: inside the menu frame, a chest icon, the title picture and the top ten of the
// leaderboard "clasificacion" for all time, one row per entry with a score, the rows of this device's
// player in red. The board is read again on every visit. A failed read gives way to the main menu;
// an answer that arrives after the screen has left the stack changes nothing.
class ClasificacionState : public platform::Screen {
  public:
    static constexpr const char* kLeaderboard = "clasificacion";
    static constexpr const char* kTimeScope = "allTime";
    static constexpr int kMaxPositions = 10;
    static constexpr double kRowSlideSeconds = 0.6;
    // Row n starts sliding in n times this after the answer arrived.
    static constexpr double kRowStagger = 0.25;

    ClasificacionState();
    ~ClasificacionState() override;

    void create() override;
    // Leaves for the main menu when a failure came while the screen was covered.
    void update(double elapsed) override;
    void dispose() override;

    // Adds the row of the given position showing the score, in red when it is this device's own.
    // The scale at which a row standing at rowX ends inside the black box, however long its score.
    float rowScaleToFit(const platform::GlyphText& row, float rowX) const;
    void addLeader(int position, const std::string& score, bool own);

    // The rows made so far, in the order they were added.
    const std::vector<platform::GlyphText*>& rows() const { return rows_; }
    const MenuFrame& frame() const { return *frame_; }

  private:
    void addChestAndTitle();
    void requestScores();
    void showScores(const std::vector<platform::ScoreEntry>& entries);
    void loadFailed();
    void giveWayToMenu();
    bool onStack() const;

    std::unique_ptr<MenuFrame> frame_;
    std::vector<platform::GlyphText*> rows_;
    bool leaveWhenOnTop_ = false;
    // What the backend's answers hold of the screen: they reach it only while it lives.
    std::shared_ptr<ClasificacionState*> self_;
};
