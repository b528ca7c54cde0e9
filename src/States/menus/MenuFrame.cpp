/*
 * Lays out the shared parts of a menu screen from one row of figures chosen by the scale factor.
 * The constructor adds the background before the group, and addBanner() is a separate call so that
 * the banner can follow the screen's own content. The frame only points at what it adds, so it may
 * go once the screen is built.
 */
#include "src/States/menus/MenuFrame.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/scene/SceneGroup.h"
#include "platform/scene/Screen.h"
#include "platform/scene/TweenRunner.h"
#include "src/GlobalData.h"
#include "src/States/PictureSprite.h"
#include "src/resource/Resource.h"
#include "src/util/scaleFactor.h"

namespace {

// The banner is centred after taking 15 frame pixels off its width.
constexpr float kBannerCentredWidth = 614;
constexpr float kGroupLeftShift = 315;

}  // namespace

MenuFrame::Layout MenuFrame::layoutFor(std::uint32_t scaleFactor) {
    switch (std::clamp<std::uint32_t>(scaleFactor, 1, 3)) {
        case 1:
            return {0.65f, 0.8f, 80, 80, 0.8f};
        case 2:
            return {0.5f, 0.5f, 160, 130, 1.0f};
        default:
            return {0.4f, 0.5f, 300, 195, 1.5f};
    }
}

MenuFrame::MenuFrame(platform::Screen& screen, bool withBlackBox)
    : screen_(screen), layout_(layoutFor(util::scaleFactor())) {
    addBackground();
    auto width = static_cast<float>(GlobalData::GetInstance()->WIDTH());
    // At factor 2 and WIDTH 1000 the group sits at 1000 x 0.5 - 315 = 185; a WIDTH under 630 puts
    // it left of zero.
    group_ = &screen_.add(std::make_unique<platform::SceneGroup>(width * layout_.p - kGroupLeftShift, 1));
    if (!withBlackBox) {
        return;
    }
    platform::Engine& engine = screen_.engine();
    auto box = PictureSprite::make(engine, resource::Resource::BLACK_BOX, layout_.boxX, layout_.boxY,
                                   kBoxFrameWidth, kBoxFrameHeight);
    box->scale = {layout_.scale, layout_.scale};
    blackBox_ = &group_->add(std::move(box));
    // from() is given the starting point: the box comes down from -417 to the boxY it was made
    // with, 80 at factor 1.
    engine.tweens().from(*blackBox_, kBoxDropSeconds, {.y = -static_cast<float>(kBoxFrameHeight)},
                         kBoxDropDelay);
}

void MenuFrame::addBackground() {
    auto background = PictureSprite::make(screen_.engine(), resource::Resource::FINAL_BACK_X1, 0, 0);
    auto scaleFactor = static_cast<float>(util::scaleFactor());
    background->scale = {scaleFactor, scaleFactor};
    screen_.add(std::move(background));
}

platform::SheetSprite& MenuFrame::addBanner() {
    auto width = static_cast<float>(GlobalData::GetInstance()->WIDTH());
    // At factor 3 and WIDTH 1000, x = 500 - 614 x 1.5 / 2 = 39.5.
    float x = width / 2 - kBannerCentredWidth * layout_.scale / 2;
    auto banner = PictureSprite::make(screen_.engine(), resource::Resource::BANNER, x, 1, kBannerFrameWidth,
                                      kBannerFrameHeight);
    banner->scale = {layout_.scale, layout_.scale};
    return screen_.add(std::move(banner));
}
