/*
 * Lays out a book page and turns presses on the store logo into opening a link. create reads the
 * link, adds the book and the logo to the menu frame's group and keeps plain pointers to both;
 * update then tests the pointer against the logo. create therefore has to run before update, as
 * the logo's pointer is null until then.
 */
#include "src/States/pages/EllibroState.h"

#include <cstdint>

#include "platform/app/BuildSettings.h"
#include "platform/app/LinkOpener.h"
#include "platform/app/Services.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/SceneGroup.h"
#include "platform/scene/SheetSprite.h"
#include "platform/scene/TweenRunner.h"
#include "src/GlobalData.h"
#include "src/States/CommonScreenSettings.h"
#include "src/States/menus/MenuFrame.h"
#include "src/States/menus/OptionsState.h"
#include "src/States/PictureSprite.h"
#include "src/States/SalirButton.h"
#include "src/States/menus/ShareButton.h"
#include "src/resource/Resource.h"
#include "src/util/scaleFactor.h"

namespace {

// The book moves from second 2 to second 4 and the logo fades in from 3 to 5, so the two overlap.
constexpr double kBookSlideSeconds = 2;
constexpr double kBookSlideDelay = 2;
constexpr float kBookSlideRise = 100;
constexpr double kLogoFadeSeconds = 2;
constexpr double kLogoFadeDelay = 3;
// The black box's unscaled height, on which the largest layout places the logo.
constexpr float kBoxHeight = 417;

struct Spot {
    float x;
    float y;
    float scale;
};

using util::scaleFactor;

Spot bookSpot() {
    switch (scaleFactor()) {
        case 1:
            return {1, 125, 0.75f};
        case 2:
            return {2, 160, 1};
        default:
            return {3, 240, 1.4f};
    }
}

// The logo under the book, placed from the pictures' unscaled frame sizes.
Spot logoSpot() {
    // The width difference, 611 - 485 = 126, would line up the right edges of the unscaled
    // pictures if both stood at the same x; each layout adds its own shift. The middle one gives x
    // = 126 + 200 = 326 and y = 160 + 427 = 587. Only the smallest measures y from the bottom
    // edge, at height - 114.
    const GlobalData& data = *GlobalData::GetInstance();
    constexpr auto bookWidth = static_cast<float>(EllibroState::kBookFrameWidth);
    constexpr auto logoWidth = static_cast<float>(EllibroState::kLogoFrameWidth);
    switch (scaleFactor()) {
        case 1:
            return {130 + bookWidth - logoWidth,
                    static_cast<float>(data.HEIGHT()) - (EllibroState::kLogoFrameHeight - 40), 0.3f};
        case 2:
            return {bookWidth - logoWidth + 200, bookSpot().y + EllibroState::kBookFrameHeight, 0.5f};
        default:
            return {bookSpot().x + bookWidth + 350 - logoWidth,
                    kBoxHeight * static_cast<float>(data.SCREEN_RATIO()) + 170, 0.6f};
    }
}

}  // namespace

EllibroState::EllibroState() = default;
EllibroState::~EllibroState() = default;

void EllibroState::create() {
    CommonScreenSettings::apply(*this);
    storeLink_ = platform::BuildSettings::bookStoreUrl();
    frame_ = std::make_unique<MenuFrame>(*this);
    addBook();
    addStoreLogo();
    SalirButton::addTo(*this, [] { return std::make_unique<OptionsState>(); });
    frame_->addBanner();
    ShareButton::addTo(*this);
}

void EllibroState::addBook() {
    Spot at = bookSpot();
    auto book = PictureSprite::make(engine(), resource::Resource::GRAFICO_LIBRO, at.x, at.y, kBookFrameWidth,
                                    kBookFrameHeight);
    book->scale = {at.scale, at.scale};
    libro_ = &frame_->group().add(std::move(book));
    // In the middle layout the book starts at 160 - 100 = 60 and slides down to 160.
    engine().tweens().from(*libro_, kBookSlideSeconds, {.y = at.y - kBookSlideRise, .alpha = 0},
                           kBookSlideDelay);
}

void EllibroState::addStoreLogo() {
    Spot at = logoSpot();
    auto logo = PictureSprite::make(engine(), resource::Resource::TIENDA_LOGO, at.x, at.y, kLogoFrameWidth,
                                    kLogoFrameHeight);
    logo->scale = {at.scale, at.scale};
    tienda_ = &frame_->group().add(std::move(logo));
    engine().tweens().from(*tienda_, kLogoFadeSeconds, {.alpha = 0}, kLogoFadeDelay);
}

void EllibroState::update(double elapsed) {
    // With an empty link a press on the logo does nothing.
    if (logoPressed() && !storeLink_.empty()) {
        engine().services().links.open(storeLink_);
    }
    platform::Screen::update(elapsed);
}

bool EllibroState::logoPressed() const {
    const platform::Pointer& pointer = engine().pointer();
    if (!pointer.pressed()) {
        return false;
    }
    // The press is read in world coordinates, and the corner comes from absolutePosition because
    // the logo stands inside a group.
    platform::Point at = pointer.worldPosition();
    platform::Point corner = tienda_->absolutePosition();
    // The area follows the logo's scale: at 0.5 it is 242.5 by 77. Its left and top edges count as
    // inside, its right and bottom edges as outside.
    float width = static_cast<float>(tienda_->frameWidth()) * tienda_->scale.x;
    float height = static_cast<float>(tienda_->frameHeight()) * tienda_->scale.y;
    return at.x >= corner.x && at.x < corner.x + width && at.y >= corner.y && at.y < corner.y + height;
}
