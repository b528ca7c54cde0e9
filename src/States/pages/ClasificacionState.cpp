/*
 * Shows a leaderboard page whose rows arrive later than the rest of it. create builds the menu
 * frame first, since the pictures and the rows are added to its group, and then asks the backend
 * for scores. The answer comes back through a weak handle on the screen and either adds the rows
 * or leads to OptionsState, in both cases only if the screen is still on the stack. A failure that
 * comes while another screen lies above is kept in a flag, and update acts on it later.
 */
#include "src/States/pages/ClasificacionState.h"

#include <cstdint>
#include <limits>

#include "platform/app/Services.h"
#include "platform/backend/GameBackend.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneGroup.h"
#include "platform/scene/ScreenStack.h"
#include "platform/scene/SheetSprite.h"
#include "platform/scene/TweenRunner.h"
#include "platform/text/GlyphFont.h"
#include "platform/text/GlyphText.h"
#include "src/GlobalData.h"
#include "src/States/CommonScreenSettings.h"
#include "src/States/menus/MenuFrame.h"
#include "src/States/menus/OptionsState.h"
#include "src/States/PictureSprite.h"
#include "src/States/SalirButton.h"
#include "src/States/menus/ShareButton.h"
#include "src/World.h"
#include "src/resource/Resource.h"
#include "src/util/scaleFactor.h"

namespace {

constexpr int kChestFrameWidth = 103;
constexpr int kChestFrameHeight = 73;
constexpr int kTitleFrameWidth = 483;
constexpr int kTitleFrameHeight = 70;
constexpr double kChestFadeSeconds = 1;
constexpr double kChestFadeDelay = 2;
constexpr double kTitleFadeSeconds = 2;
constexpr double kTitleFadeDelay = 3;
// The black box's unscaled height, on which the largest layout places the title.
constexpr float kBoxHeight = 417;
constexpr float kTitleFallbackRise = 120;
constexpr platform::Color kOwnRowColour{255, 0, 0, 255};
// The room a row keeps free before the black box's right edge, in the box's own pixels.
constexpr float kRowRightMargin = 12;

struct Spot {
    float x;
    float y;
    float scale;
};

// Where the rows stand: row n at (x, firstY + step x n).
struct RowLayout {
    const platform::GlyphFont* font;
    float scale;
    float x;
    float firstY;
    float step;
};

using util::scaleFactor;

Spot chestSpot() {
    switch (scaleFactor()) {
        case 1:
            return {70, 125, 0.75f};
        case 2:
            return {140, 160, 1};
        default:
            return {285, 240, 1};
    }
}

Spot titleSpot() {
    const GlobalData& data = *GlobalData::GetInstance();
    auto height = static_cast<float>(data.HEIGHT());
    Spot spot{};
    switch (scaleFactor()) {
        case 1:
            spot = {50, height - 80, 0.75f};
            break;
        case 2:
            spot = {80, height - 110, 1};
            break;
        default:
            spot = {180, kBoxHeight * static_cast<float>(data.SCREEN_RATIO()) + 190, 1.3f};
            break;
    }
    // Only the largest layout can land below the bottom edge: with a ratio of 1.5 it gives 417 x
    // 1.5 + 190 = 815.5, so on a screen 768 high the title goes to 768 - 120 = 648. The test looks
    // at the title's y alone, not at its height.
    if (spot.y > height) {
        spot.y = height - kTitleFallbackRise;
    }
    return spot;
}

// Positions count from 1, so no row stands at firstY itself: in the smallest layout row 1 is at
// 120 + 25 = 145 and row 10 at 120 + 250 = 370.
RowLayout rowLayout() {
    switch (scaleFactor()) {
        case 1:
            return {World::P8_FONT24.get(), 1, 160, 120, 25};
        case 2:
            return {World::P8_FONT32.get(), 1, 260, 140, 34};
        default:
            return {World::P8_FONT32.get(), 1.2f, 390, 220, 45};
    }
}

}  // namespace

// The handle holds the address of this screen, not the screen itself, so sharing it does not keep
// the screen alive.
ClasificacionState::ClasificacionState() : self_(std::make_shared<ClasificacionState*>(this)) {}

ClasificacionState::~ClasificacionState() = default;

void ClasificacionState::create() {
    CommonScreenSettings::apply(*this);
    frame_ = std::make_unique<MenuFrame>(*this);
    addChestAndTitle();
    SalirButton::addTo(*this, [] { return std::make_unique<OptionsState>(); });
    requestScores();
    frame_->addBanner();
    ShareButton::addTo(*this);
}

void ClasificacionState::addChestAndTitle() {
    platform::Engine& engine = this->engine();
    Spot chestAt = chestSpot();
    auto chest = PictureSprite::make(engine, resource::Resource::COFRE_CLASIFICACION, chestAt.x, chestAt.y,
                                     kChestFrameWidth, kChestFrameHeight);
    chest->scale = {chestAt.scale, chestAt.scale};
    // The tween runs from the given values to those the sprite already has, so its place and scale
    // are set before this.
    engine.tweens().from(frame_->group().add(std::move(chest)), kChestFadeSeconds, {.alpha = 0},
                         kChestFadeDelay);

    Spot titleAt = titleSpot();
    auto title = PictureSprite::make(engine, resource::Resource::TOP10_CLASIFICACION, titleAt.x, titleAt.y,
                                     kTitleFrameWidth, kTitleFrameHeight);
    title->scale = {titleAt.scale, titleAt.scale};
    engine.tweens().from(frame_->group().add(std::move(title)), kTitleFadeSeconds, {.alpha = 0},
                         kTitleFadeDelay);
}

void ClasificacionState::requestScores() {
    // The callbacks hold only a weak reference. Once dispose or the destructor has released self_,
    // lock gives null and a late answer is dropped instead of reaching a dead screen.
    std::weak_ptr<ClasificacionState*> self = self_;
    engine().services().backend.fetchScores(
        kLeaderboard, kTimeScope,
        [self](const std::vector<platform::ScoreEntry>& entries) {
            if (auto alive = self.lock()) {
                (**alive).showScores(entries);
            }
        },
        [self](const std::string&) {
            if (auto alive = self.lock()) {
                (**alive).loadFailed();
            }
        });
}

void ClasificacionState::showScores(const std::vector<platform::ScoreEntry>& entries) {
    if (!onStack()) {
        return;
    }
    const std::string& deviceId = GlobalData::GetInstance()->DEVICE_ID();
    int position = 1;
    for (const platform::ScoreEntry& entry : entries) {
        if (position > kMaxPositions) {
            break;
        }
        // An entry without a score keeps its position number but shows no row.
        if (entry.value > 0) {
            // A row counts as this device's own when the entry's player name equals the device id.
            addLeader(position, std::to_string(entry.value), entry.playerName == deviceId);
        }
        // Values of 900, 0 and 700 give rows 1 and 3, with an empty place where row 2 would stand.
        ++position;
    }
}

void ClasificacionState::addLeader(int position, const std::string& score, bool own) {
    RowLayout layout = rowLayout();
    float y = layout.firstY + layout.step * static_cast<float>(position);
    auto row = std::make_unique<platform::GlyphText>(layout.x, y, layout.font,
                                                     std::to_string(position) + ".  " + score);
    const float scale = std::min(layout.scale, rowScaleToFit(*row, layout.x));
    row->scale = {scale, scale};
    row->scrollFactor = {0, 0};
    row->solid = false;
    row->moves = false;
    if (own) {
        row->tint = kOwnRowColour;
    }
    platform::GlyphText& added = frame_->group().add(std::move(row));
    rows_.push_back(&added);
    // Row 10 starts 2.5 seconds after the answer and settles at 3.1.
    engine().tweens().from(added, kRowSlideSeconds, {.y = 1, .alpha = 0}, kRowStagger * position);
}

// Without a black box or a measured width there is no limit, and the largest float lets the
// layout's scale win in addLeader's std::min. Otherwise the free room is divided by the row's
// width: with the limit at 700, a row at 390 that is 400 wide gets 310 / 400 = 0.775. A result
// above the layout's scale changes nothing, so rows shrink but do not grow.
float ClasificacionState::rowScaleToFit(const platform::GlyphText& row, float rowX) const {
    const platform::SheetSprite* box = frame_->blackBox();
    if (box == nullptr || row.width <= 0) {
        return std::numeric_limits<float>::max();
    }
    const float boxRight = box->x + (static_cast<float>(box->frameWidth()) - kRowRightMargin) * box->scale.x;
    return (boxRight - rowX) / row.width;
}

void ClasificacionState::loadFailed() {
    if (!onStack()) {
        return;
    }
    if (engine().screens().top() == this) {
        giveWayToMenu();
    } else {
        // Covered (by the deactivation pop-up): the menu takes the ranking's place once it is back on
        // top, so the screen above is not the one replaced.
        leaveWhenOnTop_ = true;
    }
}

void ClasificacionState::update(double elapsed) {
    // The stack is not tested here, so this relies on update being run only while the screen is on
    // top. It returns at once because the screen has left the stack by then.
    if (leaveWhenOnTop_) {
        giveWayToMenu();
        return;
    }
    platform::Screen::update(elapsed);
}

void ClasificacionState::giveWayToMenu() {
    leaveWhenOnTop_ = false;
    platform::ScreenStack& stack = engine().screens();
    // The pop removes this screen, and the replace then puts the menu in place of the one that was
    // beneath it.
    stack.pop();
    stack.replace(std::make_unique<OptionsState>());
}

bool ClasificacionState::onStack() const {
    if (!pushed()) {
        return false;
    }
    const platform::ScreenStack& stack = engine().screens();
    // The whole stack is searched, not just its top, so a covered ranking still receives its rows.
    for (std::size_t i = 0; i < stack.size(); ++i) {
        if (&stack.at(i) == this) {
            return true;
        }
    }
    return false;
}

void ClasificacionState::dispose() {
    // Released first, so that no answer reaches the screen while it is being taken down. rows_ is
    // emptied too, as it only points at rows the frame's group owns.
    self_.reset();
    rows_.clear();
    platform::Screen::dispose();
}
