/*
 * Shows the enlarged town map and turns raw stage touches into a glide. The touch handlers only
 * record points and the dragging flag; update() reads them each frame and moves the picture. The
 * glide thus depends on currPos, where the touch began, mousePos, where the finger is now, and
 * dragging. Closing, disposal and destruction each stop the listeners, whose callbacks hold this
 * screen's address.
 */
#include "src/States/overlays/MapaState.h"

#include <memory>

#include "platform/scene/Engine.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/ScreenStack.h"
#include "platform/scene/SheetSprite.h"
#include "src/Entities/hud/HudLock.h"
#include "src/Entities/player/Bruno.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/States/overlays/OverlayPieces.h"
#include "src/States/PictureSprite.h"
#include "src/resource/Resource.h"
#include "src/resource/SizeFamilies.h"
#include "src/ui/LabelButton.h"
#include "src/util/scaleFactor.h"

namespace {

float screenWidth() {
    return static_cast<float>(GlobalData::GetInstance()->WIDTH());
}

}  // namespace

MapaState::MapaState() = default;

MapaState::~MapaState() {
    stopListening();
}

void MapaState::create() {
    kovl::SoundManager::unmuteAll();
    HudLock::lock();
    // The picture must exist before showPlayersQuarter(), which moves it through back without a
    // null check.
    addMap();
    showPlayersQuarter();
    addCloseButton();
    listenToTheScreen();
}

void MapaState::addMap() {
    const auto scaleFactor = util::scaleFactor();
    auto map = PictureSprite::make(engine(), resource::SizeFamilies::MAPA_TOWN.at(scaleFactor), 0, 0);
    OverlayPieces::fixOnScreen(*map);
    map->scale = {multiplicador, multiplicador};
    back = &add(std::move(map));
}

void MapaState::showPlayersQuarter() {
    const Bruno* player = GlobalData::GetInstance()->PLAYER();
    if (player == nullptr) {
        return;
    }
    // The picture's halves stand for the level's halves: the half holding the player starts at the
    // screen's top-left corner.
    if (player->x > kLevelHalf) {
        // The width is unscaled, hence the factor: a 1000 pixel picture moves left by 500 * 1.6 =
        // 800. A player at exactly 1024 still counts as in the first half.
        back->x = -(back->width / 2) * multiplicador;
    }
    if (player->y > kLevelHalf) {
        back->y = -(back->height / 2) * multiplicador;
    }
}

void MapaState::addCloseButton() {
    close_btn = &OverlayPieces::addCloseButton(*this, [this] { close(); });
}

void MapaState::listenToTheScreen() {
    platform::StageTouch& stage = engine().stageTouch();
    using Kind = platform::StageTouch::Kind;
    listeners_.listen(stage, Kind::Begin, [this](const platform::TouchEvent& touch) {
        downhandler({touch.x, touch.y});
    });
    listeners_.listen(stage, Kind::Move, [this](const platform::TouchEvent& touch) {
        movehandler({touch.x, touch.y});
    });
    listeners_.listen(stage, Kind::End, [this](const platform::TouchEvent& touch) {
        uphandler({touch.x, touch.y});
    });
}

void MapaState::stopListening() {
    listeners_.stop();
}

bool MapaState::onTop() const {
    // Being pushed is tested first, so the engine's stack is consulted only for a screen that is
    // on it.
    return pushed() && engine().screens().top() == this;
}

// Left and top edges belong to the area, right and bottom do not. If the button began 100 pixels
// from the right of an 800 wide screen, the area would run from x 670 up to, but not including,
// 800.
bool MapaState::inCloseArea(platform::Point at) const {
    const float right = screenWidth();
    const float left = right - OverlayPieces::kCloseFromRight - kCloseMargin;
    const float bottom = OverlayPieces::kCloseFrameHeight + kCloseMargin;
    return at.x >= left && at.x < right && at.y >= 0 && at.y < bottom;
}

void MapaState::downhandler(platform::Point at) {
    if (!onTop()) {
        return;
    }
    dragging = false;
    if (inCloseArea(at)) {
        close();
        // Leaves at once, since close() has taken the screen off the stack and no drag may start.
        return;
    }
    currPos = at;
}

void MapaState::movehandler(platform::Point at) {
    if (!onTop()) {
        return;
    }
    dragging = true;
    mousePos = at;
    // Every move keeps the map gliding a while longer; the first of these to fire ends the drag.
    timers().start(kDragHoldSeconds, [this] { dragging = false; });
}

void MapaState::uphandler(platform::Point at) {
    if (!onTop()) {
        return;
    }
    dragging = false;
    // Until another touch begins, later moves are measured from this point.
    currPos = at;
    mousePos = {0, 0};
}

// Keeps the map still while the pointer is held down on the close button; without a button there
// is nothing to test.
bool MapaState::closeButtonPressed() const {
    if (close_btn == nullptr) {
        return false;
    }
    const platform::Pointer& pointer = engine().pointer();
    const platform::Point at = pointer.viewPosition();
    const platform::Rect area = close_btn->hitArea();
    return pointer.pressed() && at.x >= area.x && at.x < area.x + area.w && at.y >= area.y &&
           at.y < area.y + area.h;
}

void MapaState::update(double elapsed) {
    if (back == nullptr || !dragging || closeButtonPressed() || mousePos.x == currPos.x ||
        mousePos.y == currPos.y) {
        return;
    }
    // The starting point stays put during a drag, so the offset acts as a speed: a finger 100
    // pixels to the right of it moves the map 6 pixels each gliding frame.
    back->x += (mousePos.x - currPos.x) * kGlidePerFrame;
    back->y += (mousePos.y - currPos.y) * kGlidePerFrame;
    platform::Screen::update(elapsed);
}

void MapaState::close() {
    // Clearing back after the release matters: update() tests it and must not reach a destroyed
    // picture.
    if (back != nullptr) {
        // The picture is the largest thing the map holds: it goes now, not with the screen.
        members().release(*back).reset();
        back = nullptr;
    }
    kovl::SoundManager::unmuteAll();
    HudLock::unlock();
    stopListening();
    // Comes after the sounds, the Hud lock and the listeners are dealt with, as those steps still
    // belong to a live screen.
    engine().screens().remove(*this);
}

void MapaState::dispose() {
    // Listening ends before the base class tears down, so no touch reaches a half-disposed screen.
    stopListening();
    platform::Screen::dispose();
}
