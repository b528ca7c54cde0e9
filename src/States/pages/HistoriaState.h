#pragma once

#include <array>

#include "platform/scene/Screen.h"

namespace platform {
class SheetSprite;
}

// The story: seven chapter pictures stacked with the first on top, which fade away one after the
// other on a fixed schedule to the end music, uncovering the next; after the last the main menu
// takes over by itself. The exit button leaves at any moment and cancels what has not yet run.
class HistoriaState : public platform::Screen {
  public:
    static constexpr int kChapters = 7;
    // The schedule starts this long after the story opened, counted in the story's own updates.
    static constexpr double kScheduleStart = 1;
    static constexpr double kFadeSeconds = 2;
    // When each chapter starts fading, counted from the start of the schedule.
    static constexpr std::array<double, kChapters> kFadeDelays{5, 10, 15, 20, 26, 31, 35};
    static constexpr double kOpeningFadeIn = 1;
    static constexpr double kMusicVolume = 2;

    HistoriaState();
    ~HistoriaState() override;

    void create() override;
    // Runs an end step that came while the story was covered, once it is back on top.
    void update(double elapsed) override;

    // Chapter 1 to 7.
    platform::SheetSprite& Cap(int chapter) const;

  private:
    void addChapters();
    void startSchedule();
    void chapterSevenFaded();
    void endStep();
    void leaveEarly();
    void cancelSchedule();

    std::array<platform::SheetSprite*, kChapters> chapters_{};
    bool endWhenOnTop_ = false;
};
