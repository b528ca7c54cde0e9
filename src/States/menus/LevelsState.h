#pragma once

#include <memory>

#include "platform/scene/Screen.h"

class LabelButton;

namespace platform {
class SheetSprite;
class TextField;
}  // namespace platform

// The level select: it empties the bag's inventory, shows a turning background with the characters
// spinning, fading in and shrinking away, and after 3 seconds the three level buttons, of which only
// the first leads anywhere (into the level). An exit button returns to the main menu; a native
// e-mail field sits at the bottom, and nothing reads what is typed into it.
class LevelsState : public platform::Screen {
  public:
    static constexpr platform::Color kClearColor{0x03, 0x79, 0x97, 255};
    static constexpr double kOwnFadeInSeconds = 0.5;
    static constexpr double kButtonsDelay = 3.0;
    static constexpr double kCharactersShrinkSeconds = 5.0;
    static constexpr double kCharactersFadeSeconds = 1.0;
    static constexpr float kBackgroundTurn = 2;  // degrees a frame
    static constexpr float kSpinGrowth = 0.005f;
    static constexpr double kEnterFadeOutSeconds = 0.5;
    static constexpr double kEnterFadeInSeconds = 1.0;
    static constexpr int kFieldMaxLength = 255;
    static constexpr int kFieldFontSize = 28;

    LevelsState();
    ~LevelsState() override;

    void create() override;
    void destroy() override;
    // Removes the native text field with the screen.
    void dispose() override;
    void update(double elapsed) override;

    // Null before create() and once the characters have shrunk away.
    const platform::SheetSprite* characters() const { return characters_; }
    const platform::SheetSprite* background() const { return background_; }
    // Null until the level buttons are built.
    const LabelButton* levelButton() const { return levelButton_; }
    const platform::TextField* textField() const { return textField_.get(); }
    float spin() const { return spin_; }

  private:
    void addBackground();
    void addCharacters();
    void placeCharacters();
    void addLevelButtons();
    void addTextField();
    void enterLevel();

    float centreX_ = 0;
    float centreY_ = 0;
    float spin_ = 0;
    platform::SheetSprite* background_ = nullptr;
    platform::SheetSprite* characters_ = nullptr;
    LabelButton* levelButton_ = nullptr;
    std::unique_ptr<platform::TextField> textField_;
};
