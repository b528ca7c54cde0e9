/*
 * Builds the screen shown after a level and runs it until the player leaves for the title.
 * create() fills the pointers inherited from ResultsPieces, and as the objects are painted in the
 * order they are added, the order of its steps matters. The treasure grid waits for the first
 * update(), which hands over to MuseumView; a tap then runs through MuseumView, back through
 * showMuseo() and showBocadillo() here, and into MuseumView again. The flag onMuseo, shared by
 * both classes, decides what the exit and share buttons do.
 */
#include "src/States/results/GameOverState.h"

#include <algorithm>
#include <limits>

#include "platform/app/Services.h"
#include "platform/backend/GameBackend.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ScreenStack.h"
#include "platform/scene/SheetSprite.h"
#include "platform/text/GlyphText.h"
#include "src/Entities/hud/HudLock.h"
#include "src/Entities/level/LevelSounds.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/States/CommonScreenSettings.h"
#include "src/States/FadeTransition.h"
#include "src/States/level/GameState.h"
#include "src/States/results/MuseumView.h"
#include "src/States/PictureSprite.h"
#include "src/States/results/RecordShare.h"
#include "src/States/SalirButton.h"
#include "src/States/menus/ShareButton.h"
#include "src/States/menus/TitleState.h"
#include "src/States/results/TreasureShare.h"
#include "src/World.h"
#include "src/resource/Resource.h"
#include "src/resource/SizeFamilies.h"
#include "src/resource/SoundNameTable.h"
#include "src/ui/LabelButton.h"
#include "src/util/scaleFactor.h"

namespace {

using resource::Resource;
using resource::SizeFamilies;

constexpr double kMusicVolume = 2.0;
constexpr double kBooVolume = 0.5;
constexpr float kShareScaleSmall = 0.75f;
constexpr float kSmallMarkScale = 0.5f;

// Vertical distances of the two counts. scoreBelowPanel is measured from the panel's top edge, not
// its bottom, and enemiesBelowScore from the score's y.
struct ScoreOffsets {
    float scoreBelowPanel;
    float enemiesBelowScore;
    float textScale;
};

ScoreOffsets scoreOffsetsFor(std::uint32_t scaleFactor) {
    switch (scaleFactor) {
        case 1:
            return {15, 40, 1};
        case 2:
            return {30, 60, 1};
        default:
            return {90, 96, 2};
    }
}

using util::scaleFactor;

int sizeIndex() {
    return static_cast<int>(scaleFactor());
}

std::unique_ptr<platform::SheetSprite> still(std::unique_ptr<platform::SheetSprite> sprite) {
    sprite->solid = false;
    sprite->moves = false;
    return sprite;
}

}  // namespace

// MuseumView's constructor only stores the reference, so it can be given *this while this object
// is still being built.
GameOverState::GameOverState() : museum_(std::make_unique<MuseumView>(*this)) {}

// Defined here because the unique_ptr needs the complete MuseumView, which the header only
// declares.
GameOverState::~GameOverState() = default;

void GameOverState::create() {
    CommonScreenSettings::apply(*this);
    FadeTransition::fadeIn(engine(), kFadeInSeconds);
    HudLock::lock();
    // Comes before playEndSounds(), so that the applause or booing and the closing music start
    // after the mute.
    kovl::SoundManager::muteAll();
    addPictures();
    addTitle();
    createScore();
    createButtons();
    if (GlobalData::GetInstance()->isAndroid()) {
        createShareBtn();
    }
    playEndSounds(GlobalData::GetInstance()->LEVEL_COMPLETE());
    updateWhenCovered = false;
    drawWhenCovered = false;
    postScore(kScoreBoard, World::COINS_COLLECTED);
}

void GameOverState::addPictures() {
    const GlobalData& data = *GlobalData::GetInstance();
    const std::string& device = World::DEVICE().device;
    platform::Engine& engine = this->engine();

    auto back = still(PictureSprite::make(engine, SizeFamilies::FINAL_BACK.at(sizeIndex(), device), 0, 0));
    // A picture without width keeps its own scale, which avoids dividing by zero. Otherwise a 960
    // wide picture on a 1200 wide screen gets 1.25 on both axes.
    if (back->width > 0) {
        const float fit = static_cast<float>(data.WIDTH()) / back->width;
        back->scale = {fit, fit};
    }
    background = &add(std::move(back));

    museo_back = &add(still(PictureSprite::make(engine, SizeFamilies::MUSEO_BACK.at(sizeIndex()), 0, 0)));
    // Needs both pictures: it reads the background's scale, set above, to stand museo_back just
    // past its right edge.
    museum_->placePicture();

    // Hidden beyond the left edge until treasure buttons stand on it.
    auto banner = still(PictureSprite::make(engine, SizeFamilies::TESOROS_BAN.at(sizeIndex()), 0, 0));
    banner->x = -banner->width;
    // At SCALE_FACTOR 2, a 640 high screen and a 120 high banner give 640 - 120 - 90 = 430. The
    // treasure grid and the mark take their y from this value.
    banner->y =
        static_cast<float>(engine.screenHeight()) - banner->height - 45 * static_cast<float>(scaleFactor());
    bannerTesoros = &add(std::move(banner));

    auto mark = still(PictureSprite::make(engine, SizeFamilies::HR.at(sizeIndex()), 0, bannerTesoros->y));
    mark->alpha = 0;
    hr = &add(std::move(mark));
}

void GameOverState::addTitle() {
    auto picture = still(PictureSprite::make(
        engine(), SizeFamilies::PUNTUACION.at(sizeIndex(), World::DEVICE().device), 0, 0));
    picture->x = (static_cast<float>(engine().screenWidth()) - picture->width) / 2;
    picture->y = 2 * static_cast<float>(scaleFactor());
    title = &add(std::move(picture));
}

// The panel comes first, because the counts and the boss marks are placed from its edges. With
// SCALE_FACTOR 2, a ratio of 1, a 960 by 640 view and a 300 by 200 panel, the panel stands at
// (330, 150), the counts at x 670 with y 180 and 240, and the boss marks at y 300.
void GameOverState::createScore() {
    const auto ratio = static_cast<float>(GlobalData::GetInstance()->SCREEN_RATIO());
    const auto sf = static_cast<float>(scaleFactor());
    const auto viewWidth = static_cast<float>(engine().screenWidth());
    const auto viewHeight = static_cast<float>(engine().screenHeight());

    auto panel = still(PictureSprite::make(engine(), SizeFamilies::ITEMS_PUNTOS.at(sizeIndex()), 0, 0));
    panel->x = (viewWidth - panel->width) / 2 / ratio;
    panel->y = (viewHeight - panel->height - 70 * sf) / 2;
    itemsp = &add(std::move(panel));

    countFont_ = scaleFactor() == 1 ? World::MAIN_FONT28 : World::MAIN_FONT32;
    const ScoreOffsets offsets = scoreOffsetsFor(scaleFactor());
    const float textX = itemsp->x + itemsp->width + 20 * sf;
    const float scoreY = itemsp->y + offsets.scoreBelowPanel;
    auto count = [&](float y, std::uint32_t value) -> platform::GlyphText& {
        auto text = std::make_unique<platform::GlyphText>(textX, y, countFont_.get(), std::to_string(value));
        text->origin = {text->width / 2, text->height / 2};
        text->scale = {offsets.textScale, offsets.textScale};
        return add(std::move(text));
    };
    scoreText = &count(scoreY, World::COINS_COLLECTED);
    enemiesText = &count(scoreY + offsets.enemiesBelowScore, World::ENEMIES_COLLECTED);
    addBossMarks(textX, scoreY + 60 * sf);
}

// Only the first mark depends on the result: a won level shows the beaten picture there and a lost
// one the silhouette, while the other two are silhouettes either way.
void GameOverState::addBossMarks(float x, float y) {
    const bool won = GlobalData::GetInstance()->LEVEL_COMPLETE();
    auto mark = [&](float markX, bool beaten) -> platform::SheetSprite& {
        auto sprite = beaten ? PictureSprite::make(engine(), Resource::BULLY1_ITEM, markX, y, 80, 70)
                             : PictureSprite::make(engine(), Resource::SILUETA_BULLY, markX, y, 72, 78);
        if (scaleFactor() == 1) {
            sprite->origin = {sprite->width / 2, sprite->height / 2};
            sprite->scale = {kSmallMarkScale, kSmallMarkScale};
        }
        return add(still(std::move(sprite)));
    };
    silueta2 = &mark(x + 82, false);
    silueta3 = &mark(x + 160, false);
    silueta1 = &mark(x, won);
}

void GameOverState::createButtons() {
    salir_btn = &SalirButton::addTo(*this, [] { return std::make_unique<TitleState>(); });
    // Inside the museum view the same button only closes the view, and the screen stays.
    salir_btn->onClick([this] { exit(); });
}

void GameOverState::createShareBtn() {
    auto width = static_cast<float>(GlobalData::GetInstance()->WIDTH());
    const bool small = scaleFactor() == 1;
    // The frame width is scaled by hand, since the button does not exist yet.
    // MuseumView::putShareBack() works the place out again with its own numbers, so a position
    // changed here must be changed there too.
    const float x =
        small ? width - ShareButton::kFrameWidth * kShareScaleSmall : width - ShareButton::kRightMargin;
    const float y = small ? 0 : ShareButton::kTop;
    auto button = std::make_unique<LabelButton>(engine().pointer(), x, y,
                                                PictureSprite::texture(engine(), Resource::SHARE_BTN),
                                                ShareButton::kFrameWidth, ShareButton::kFrameHeight);
    if (small) {
        button->scale = {kShareScaleSmall, kShareScaleSmall};
    }
    button->onClick([this] { sharing(); });
    share_Btn = &add(std::move(button));
}

void GameOverState::playEndSounds(bool won) {
    using Names = resource::SoundNameTable;
    if (won) {
        LevelSounds::add(Names::APLAUSOS);
        kovl::SoundManager::play(std::string(Names::APLAUSOS.name));
    } else {
        LevelSounds::add(Names::ABUCHEO);
        kovl::SoundManager::play(std::string(Names::ABUCHEO.name), kBooVolume);
    }
    kovl::SoundManager::play(std::string(Names::MUSICAFINAL1.name), kMusicVolume);
}

// The banner is tested before the grid is built, so it moves into view one update after the one
// that made the buttons, and stays hidden when no treasure is owned.
void GameOverState::update(double elapsed) {
    if (museum_->built() && museum_->buttonCount() > 0) {
        bannerTesoros->x = 0;
    }
    if (!museum_->built()) {
        revisaInventario();
    }
    platform::Screen::update(elapsed);
}

// The backend is given an int, so the score is clamped to the 32-bit range first: 3000000000 is
// sent as 2147483647, where a plain conversion would wrap to a negative number.
void GameOverState::postScore(const std::string& leaderboard, std::int64_t score) {
    const auto value = static_cast<int>(std::clamp<std::int64_t>(
        score, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    engine().services().backend.submitScore(leaderboard, value, GlobalData::GetInstance()->DEVICE_ID());
}

void GameOverState::sharing() {
    platform::ShareSheet& sheet = engine().services().share;
    // itemSelected is tested as well as onMuseo because it is dereferenced for its text.
    if (onMuseo && itemSelected != nullptr) {
        TreasureShare::send(sheet, itemSelected->texto);
    } else {
        RecordShare::send(sheet, World::COINS_COLLECTED);
    }
}

void GameOverState::exit() {
    if (onMuseo) {
        hideMuseo();
        return;
    }
    // Reset only on the real exit, because sharing() reads COINS_COLLECTED for as long as the
    // screen is up.
    World::COINS_COLLECTED = 0;
    World::ENEMIES_COLLECTED = 0;
    kovl::SoundManager::stopAll();
    if (GameState* level = GlobalData::GetInstance()->GAMESTATE()) {
        level->dispose();
    }
    // The stack is fetched before pop(), which takes this screen off it; after that no member is
    // used. replace() then puts the title where the level stood.
    platform::ScreenStack& screens = engine().screens();
    screens.pop();
    screens.replace(std::make_unique<TitleState>());
}

void GameOverState::revisaInventario() {
    museum_->buildGrid();
}

void GameOverState::showMuseo() {
    museum_->open();
}

void GameOverState::showBocadillo() {
    museum_->showBubble();
}

void GameOverState::hideMuseo() {
    museum_->close();
}
