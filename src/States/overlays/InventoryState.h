#pragma once

#include <memory>

#include "platform/scene/Screen.h"
#include "platform/space/CellGrid.h"
#include "platform/space/Point.h"

namespace platform {
class GlyphFont;
class GlyphText;
class SceneGroup;
class SheetSprite;
}  // namespace platform

namespace items {
struct Treasure;
}

class LabelButton;

// The bag, pushed over the level by the Hud's bag button. It shows the bag with ten object buttons
// in fixed slots: an owned object is drawn normally and, tapped, plays "ting" and shows the boy's
// remark on it in the panel at the bottom; an object not owned is drawn dark and does nothing. While
// the bag is open the level is frozen and drawn beneath it at zoom 1, its controls are locked and
// its sounds muted; the close button restores the view and the sounds, unlocks the controls and
// pops the bag.
class InventoryState : public platform::Screen {
  public:
    static constexpr int kFrameRate = 30;

    InventoryState();
    ~InventoryState() override;

    void create() override;

    // The object buttons, the remark panel and the remark text.
    void itemsCollected();
    // The Hud's four controls are locked and unlocked.
    void disableBtns();
    void enabledBtns();

    // The slot grid of the object buttons at a SCALE_FACTOR (1, 2 or 3).
    static platform::CellGrid slotGrid(int scaleFactor);

    platform::SheetSprite* back = nullptr;
    LabelButton* close_btn = nullptr;
    platform::SceneGroup* itemButtons = nullptr;
    platform::SheetSprite* panel = nullptr;
    platform::GlyphText* msgText = nullptr;
    LabelButton* hacha = nullptr;
    LabelButton* llave = nullptr;
    LabelButton* mapa = nullptr;
    LabelButton* movil = nullptr;
    LabelButton* pistolon = nullptr;
    LabelButton* reloj = nullptr;
    LabelButton* sable = nullptr;
    LabelButton* botella = nullptr;
    LabelButton* jarron = nullptr;
    LabelButton* espadin = nullptr;

  private:
    void saveView();
    void addBag();
    void addCloseButton();
    LabelButton& addItemButton(const items::Treasure& item, platform::Point slot);
    void addRemarkPanel();
    void addRemarkText();
    void showRemark(const items::Treasure& item);
    void playOpeningSound();
    void close();

    std::shared_ptr<platform::GlyphFont> font_;  // kept while the remark text uses it
    int savedZoom_ = 1;
    int savedFrameRate_ = 60;
    platform::Point savedScroll_{};
};
