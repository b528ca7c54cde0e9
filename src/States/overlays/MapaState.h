#pragma once

#include "platform/scene/Screen.h"
#include "platform/scene/StageListeners.h"
#include "platform/space/Point.h"

namespace platform {
class SheetSprite;
}

class LabelButton;

// The town map, pushed over the level by the Hud's map button once the town plan is found. It shows
// the whole town enlarged, with the quarter where the player stands in view, glides while a finger
// drags across the screen, and closes on a touch in the top-right corner (or its close button). The
// level stays drawn and paused beneath it and its controls stay locked while it is up. It takes its
// touches from the whole screen, and only while it is the top screen.
class MapaState : public platform::Screen {
  public:
    // The share of the finger's distance from its touch-down point the map moves each frame.
    static constexpr float kGlidePerFrame = 0.06f;
    // How long one move of the finger keeps the map gliding, counted in frames in which it moves.
    static constexpr double kDragHoldSeconds = 0.2;
    // The close area reaches this far left of and below the close button.
    static constexpr float kCloseMargin = 30;
    // The level's size on each axis is split at this pixel into the map's two halves.
    static constexpr float kLevelHalf = 1024;

    MapaState();
    ~MapaState() override;

    void create() override;
    // Glides the map while a drag is in progress; on every other frame nothing of the map moves.
    void update(double elapsed) override;
    // Stops listening to the screen's touches.
    void dispose() override;

    // The whole-screen touch handlers, given the touch point in screen pixels.
    void downhandler(platform::Point at);
    void movehandler(platform::Point at);
    void uphandler(platform::Point at);

    // Whether a touch beginning at that screen point closes the map.
    bool inCloseArea(platform::Point at) const;

    // The map picture; null once the map has closed.
    platform::SheetSprite* back = nullptr;
    // The latest finger point of a drag; (0, 0) at creation and after every touch end.
    platform::Point mousePos{};
    // The touch-down point a drag is measured from.
    platform::Point currPos{};
    LabelButton* close_btn = nullptr;
    bool dragging = false;
    const float multiplicador = 1.6f;

  private:
    void addMap();
    void showPlayersQuarter();
    void addCloseButton();
    void listenToTheScreen();
    void stopListening();
    bool closeButtonPressed() const;
    bool onTop() const;
    void close();

    platform::StageListeners listeners_;
};
