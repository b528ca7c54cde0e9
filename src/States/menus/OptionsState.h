#pragma once

#include <array>
#include <cstdint>

#include "platform/scene/Engine.h"
#include "platform/scene/Screen.h"

class LabelButton;

// The main menu: the menu frame with five picture buttons dropping in one after the other (play,
// ranking, story, credits, book) and the share button. The five act only once the last one has
// landed, 3 seconds after entry; each then fades to its screen.
class OptionsState : public platform::Screen {
  public:
    static constexpr int kButtonCount = 5;
    static constexpr int kButtonFrameWidth = 297;
    static constexpr int kButtonFrameHeight = 71;
    static constexpr double kEntranceSeconds = 1.0;
    static constexpr double kFirstEntranceDelay = 1.0;
    static constexpr double kEntranceDelayStep = 0.25;
    static constexpr double kFadeSeconds = 1.0;

    // Where the buttons stand in the frame's group: the first at (x, y), each next one `step` lower,
    // all drawn at `scale` from their top-left corner.
    struct ButtonLayout {
        float scale;
        float x;
        float y;
        float step;
    };
    static ButtonLayout layoutFor(std::uint32_t scaleFactor, bool iOS, bool android);

    OptionsState();
    ~OptionsState() override;

    void create() override;
    void update(double elapsed) override;
    void destroy() override;

    // False until the entrance of the fifth button has ended.
    bool transitionComplete = false;
    // In the order play, ranking, story, credits, book; null before create().
    const std::array<LabelButton*, kButtonCount>& buttons() const { return buttons_; }

  private:
    void addButtons(platform::SceneGroup& group);
    void startEntrances();
    void open(const platform::Engine::ScreenFactory& screen);

    std::array<LabelButton*, kButtonCount> buttons_{};
};
