#pragma once

#include <memory>
#include <string>

#include "platform/scene/Screen.h"

class MenuFrame;

namespace platform {
class SheetSprite;
}

// The book page: inside the menu frame, the companion e-book's picture slides down into place and
// the online store's logo fades in under it (lifted where the screen is too short to show it whole).
// A press on the logo, visible or not yet, opens the book's page in the store, once per touch.
class EllibroState : public platform::Screen {
  public:
    static constexpr int kBookFrameWidth = 611;
    static constexpr int kBookFrameHeight = 427;
    static constexpr int kLogoFrameWidth = 485;
    static constexpr int kLogoFrameHeight = 154;

    EllibroState();
    ~EllibroState() override;

    void create() override;
    // Opens the store link on the frame the logo is pressed, then the ordinary update.
    void update(double elapsed) override;

    platform::SheetSprite& libro() const { return *libro_; }
    platform::SheetSprite& tienda() const { return *tienda_; }

  private:
    void addBook();
    void addStoreLogo();
    bool logoPressed() const;

    std::unique_ptr<MenuFrame> frame_;
    platform::SheetSprite* libro_ = nullptr;
    platform::SheetSprite* tienda_ = nullptr;
    std::string storeLink_;
};
