#pragma once

#include "platform/scene/Screen.h"

namespace platform {
class SheetSprite;
}

// The picture that closes a level, pushed over the frozen level when it ends: the win or the loss
// picture grows in with its music, and after six seconds of its own frame time the view fades to
// black and the results screen takes its place. It reads no input and cannot be skipped.
class FinalPopupState : public platform::Screen {
  public:
    static constexpr double kShowSeconds = 6.0;
    static constexpr double kGrowSeconds = 1.0;
    static constexpr float kStartScale = 0.5f;
    static constexpr double kFadeOutSeconds = 0.5;
    static constexpr double kFadeInSeconds = 1.0;

    FinalPopupState();
    ~FinalPopupState() override;

    void create() override;
    // The hand-over to the results screen; the screen's own six-second timer calls it.
    void destroy() override;

    // The scale the picture grows to: SCALE_FACTOR, or two thirds of it on an iPhone 5.
    static float targetScale();

    const platform::SheetSprite* picture() const { return picture_; }

  private:
    void playEndSounds(bool won);
    void addPicture(bool won);

    platform::SheetSprite* picture_ = nullptr;
};
