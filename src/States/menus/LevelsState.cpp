/*
 * Builds the level select in one pass and then animates it frame by frame. create() stores the
 * screen centre before it schedules the buttons, because addLevelButtons() runs later from a timer
 * and places them around that centre. update() turns the background and the characters itself,
 * while effects attached to the characters fade and shrink them and finally take them off the
 * screen. Control leaves through the first level button, which fades to GameState, or through the
 * exit button, which leads to OptionsState.
 */
#include "src/States/menus/LevelsState.h"

#include <exception>
#include <memory>
#include <string>

#include "platform/app/DeviceQuery.h"
#include "platform/app/Services.h"
#include "platform/app/TextFieldHost.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SheetSprite.h"
#include "platform/scene/SpriteFade.h"
#include "platform/scene/SpriteGrow.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/States/CommonScreenSettings.h"
#include "src/States/FadeTransition.h"
#include "src/States/level/GameState.h"
#include "src/States/menus/OptionsState.h"
#include "src/States/PictureSprite.h"
#include "src/States/SalirButton.h"
#include "src/World.h"
#include "src/items/core/Inventory.h"
#include "src/resource/LevelsStatePictures.h"
#include "src/resource/Resource.h"
#include "src/resource/SoundNameTable.h"
#include "src/ui/LabelButton.h"
#include "src/util/scaleFactor.h"

namespace {

constexpr platform::Color kWhite{255, 255, 255, 255};

struct LevelButtonSpec {
    const resource::Asset* picture;
    float offsetX;  // from the screen centre, times SCALE_FACTOR
    float alpha;
    double growSeconds;
};

// Not multiplied by the scale factor, unlike offsetX.
constexpr float kButtonsAboveCentre = 85;
constexpr float kStartScale = 0.1f;

// The menu music stops as the level comes in; a failure to stop it changes nothing.
void stopMenuMusic() {
    try {
        kovl::SoundManager::stop(std::string(resource::SoundNameTable::MUSICA.name));
    } catch (const std::exception&) {
    }
}

using util::scaleFactor;

}  // namespace

LevelsState::LevelsState() = default;
LevelsState::~LevelsState() = default;

void LevelsState::create() {
    platform::Engine& engine = this->engine();
    CommonScreenSettings::apply(*this);
    engine.setClearColor(kClearColor);
    FadeTransition::fadeIn(engine, kOwnFadeInSeconds);
    // The inventory is a single shared instance, so whatever was gathered before is gone each time
    // this screen is created.
    items::Inventory::getInstance().clear();

    const platform::DeviceQuery& device = engine.services().device;
    // This centre is in device pixels, whereas addBackground() and placeCharacters() measure with
    // the engine's screenWidth() and screenHeight().
    centreX_ = static_cast<float>(device.screenPixelWidth() / 2);
    centreY_ = static_cast<float>(device.screenPixelHeight() / 2);

    addBackground();
    addCharacters();
    timers().start(kButtonsDelay, [this] { addLevelButtons(); });
    updateWhenCovered = false;
    drawWhenCovered = false;
    SalirButton::addTo(*this, [] { return std::make_unique<OptionsState>(); });
    addTextField();
}

void LevelsState::destroy() {
    platform::Screen::destroy();
}

// The sprites and buttons were handed to the screen by add(), so only the pointers to them are
// cleared here; the text field is owned by this class and goes with the reset.
void LevelsState::dispose() {
    textField_.reset();
    characters_ = nullptr;
    background_ = nullptr;
    levelButton_ = nullptr;
    platform::Screen::dispose();
}

void LevelsState::update(double elapsed) {
    if (background_ != nullptr) {
        // The step ignores elapsed: 2 degrees a frame makes a full turn in 180 frames, whatever
        // the frame rate.
        background_->angle += kBackgroundTurn;
    }
    if (characters_ != nullptr) {
        // Turns against the background and slowly speeds up. At factor 1 the first frame turns 8 /
        // 0.8 = 10 degrees, at factor 2 only 5; after 200 frames spin_ is about 1 and factor 1
        // gives 11.25.
        characters_->angle -= (8 + spin_) / (0.8f * scaleFactor());
        spin_ += kSpinGrowth;
        placeCharacters();
    }
    platform::Screen::update(elapsed);
}

void LevelsState::addBackground() {
    // Not kept decoded while the level plays.
    holdPicture(resource::Resource::LEVELS_BACK.packName);
    auto background = PictureSprite::make(engine(), resource::Resource::LEVELS_BACK, 0, 0);
    // Factors 1 and 2 both draw the picture at twice its size; factor 3 draws it at three times.
    float scale = scaleFactor() == 1 ? 2 : scaleFactor();
    background->scale = {scale, scale};
    background->x = (static_cast<float>(engine().screenWidth()) - background->width * scale) / 2;
    background->y = (static_cast<float>(engine().screenHeight()) - background->height * scale) / 2;
    background_ = &add(std::move(background));
}

void LevelsState::addCharacters() {
    auto characters = PictureSprite::make(engine(), resource::Resource::LEVELS_CHARS, 0, 0);
    float scale = 2 * scaleFactor();
    characters->scale = {scale, scale};
    // The origin is the middle of the frame, so the spin and the shrinking work around the centre
    // and not a corner.
    characters->origin = {characters->width / 2, characters->height / 2};
    characters->alpha = 0;
    characters_ = &add(std::move(characters));
    placeCharacters();
    // The callback clears the pointer along with removing the sprite; otherwise update() would go
    // on turning and placing characters that have left the screen.
    characters_->addEffect(
        std::make_unique<platform::SpriteGrow>(kCharactersShrinkSeconds, platform::Point{0, 0}, [this] {
            if (characters_ != nullptr) {
                remove(*characters_);
                characters_ = nullptr;
            }
        }));
    characters_->addEffect(std::make_unique<platform::SpriteFade>(kCharactersFadeSeconds, 1.0f));
}

void LevelsState::placeCharacters() {
    auto viewWidth = static_cast<float>(engine().screenWidth());
    auto viewHeight = static_cast<float>(engine().screenHeight());
    float frameWidth = characters_->width;
    float frameHeight = characters_->height;
    float factor = scaleFactor();
    // Below factor 3 the sum uses the real factor. At factor 2, a view 400 wide and a frame 200
    // wide give x = (400 x 2 x 0.85 - 400) / 2 = 140.
    if (factor < 3) {
        characters_->x = (viewWidth * factor * 0.85f - frameWidth * factor) / 2;
        characters_->y = (viewHeight * factor - frameHeight * factor) / 2;
        return;
    }
    // From factor 3 up the multipliers are fixed. A view 600 high and a frame 300 high give y = 45
    // on "iphone5" and 135 elsewhere.
    float heightShare = World::DEVICE().device == "iphone5" ? 1.65f : 1.95f;
    characters_->x = (viewWidth * 1.65f - frameWidth * 3) / 2;
    characters_->y = (viewHeight * heightShare - frameHeight * 3) / 2;
}

void LevelsState::addLevelButtons() {
    using Pictures = resource::LevelsStatePictures;
    // The three grow from the same moment but finish at 0.25, 0.5 and 0.75 seconds, so they reach
    // full size from left to right.
    const LevelButtonSpec specs[] = {
        {&Pictures::Lv1, -150, 1.0f, 0.25},
        {&Pictures::Lv2, -5, 0.5f, 0.5},
        {&Pictures::Lv3, 150, 0.5f, 0.75},
    };
    float factor = scaleFactor();
    // Factors 1 and 2 both end at scale 1, factor 3 at 1.5.
    float finalScale = factor == 1 ? 1 : factor / 2;
    for (const LevelButtonSpec& spec : specs) {
        auto button = std::make_unique<LabelButton>(
            engine().pointer(), centreX_ + spec.offsetX * factor, centreY_ - kButtonsAboveCentre,
            PictureSprite::texture(engine(), *spec.picture), Pictures::kFrameWidth, Pictures::kFrameHeight);
        button->text("");
        button->scrollFactor = {0, 0};
        button->zoomed = false;
        button->alpha = spec.alpha;
        button->scale = {kStartScale, kStartScale};
        button->addEffect(std::make_unique<platform::SpriteGrow>(spec.growSeconds,
                                                                 platform::Point{finalScale, finalScale}));
        LabelButton& added = add(std::move(button));
        // The row is recognised by the address of its picture, so reordering the table keeps the
        // click on the same button.
        if (spec.picture == &Pictures::Lv1) {
            added.onClick([this] { enterLevel(); });
            levelButton_ = &added;
        }
    }
}

void LevelsState::addTextField() {
    const GlobalData& data = *GlobalData::GetInstance();
    // Centred and 30 above the bottom edge: WIDTH 800 and HEIGHT 480 give x = 200 and y = 400,
    // with the field ending at 450.
    platform::Rect frame{static_cast<float>(data.WIDTH()) * 0.5f - 200,
                         static_cast<float>(data.HEIGHT()) - 80, 400, 50};
    textField_ = engine().services().textFields.createTextField(frame, kFieldFontSize, kWhite);
    // Without a native field the screen carries on, and textField() stays null.
    if (!textField_) {
        return;
    }
    textField_->setMaxLength(kFieldMaxLength);
    // Typing silences the game; leaving the field brings the sounds back.
    textField_->setOnFocusChanged([](bool focused) {
        if (focused) {
            kovl::SoundManager::muteAll();
        } else {
            kovl::SoundManager::unmuteAll();
        }
    });
}

void LevelsState::enterLevel() {
    // The music is stopped from beforeReplace and not at the click, and GameState is built only
    // when the transition calls target.
    FadeTransition::start(*this, {.fadeOutSeconds = kEnterFadeOutSeconds,
                                  .fadeInSeconds = kEnterFadeInSeconds,
                                  .target = [] { return std::make_unique<GameState>(); },
                                  .beforeReplace = [] { stopMenuMusic(); }});
}
