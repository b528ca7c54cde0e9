/*
 * Runs the treasure view with objects that the results screen holds, reached through a
 * ResultsPieces reference. placePicture() parks the museum picture beside the background, and
 * buildGrid() makes the buttons once. A first tap() records the selection and opens the view,
 * whose slide ends by fading in the bubble and then showing the text; later taps only swap the
 * text and move the mark. close() can come before the opening has ended, so animate() cancels an
 * object's running tween before starting a new one, and the late steps check onMuseo, bubble_ or
 * text_.
 */
#include "src/States/results/MuseumView.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "platform/scene/Engine.h"
#include "platform/scene/SceneGroup.h"
#include "platform/scene/Screen.h"
#include "platform/scene/SpriteGrow.h"
#include "platform/scene/TweenRunner.h"
#include "platform/space/CellGrid.h"
#include "platform/text/GlyphText.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/States/PictureSprite.h"
#include "src/States/results/ResultsPieces.h"
#include "src/World.h"
#include "src/items/Treasures.h"
#include "src/items/core/Inventory.h"
#include "src/resource/SizeFamilies.h"
#include "src/resource/SoundNameTable.h"
#include "src/ui/LabelButton.h"
#include "src/util/scaleFactor.h"

namespace {

using resource::SizeFamilies;

// The label of a treasure button only keeps its text: it is drawn this far right of and below the
// button, away from the banner.
constexpr int kLabelAway = 500;
constexpr float kBubbleRightMargin = 30;
constexpr float kBubbleTop = 30;
constexpr float kShareBelowBubble = 10;
constexpr float kShareScaleSmall = 0.75f;
constexpr platform::Color kTextColor{0, 0, 0, 255};

// The pieces in the museum's order.
constexpr auto kTreasures = [] {
    // Built at compile time, with the size taken from the list, so no second list of the pieces
    // has to be kept in step here.
    constexpr auto pieces = items::Treasures::inOrderOf<&items::Treasure::museum>();
    std::array<MuseumView::Treasure, pieces.size()> treasures{};
    std::ranges::transform(pieces, treasures.begin(), [](const items::Treasure* piece) {
        return MuseumView::Treasure{piece->key(), piece->item.found, piece->button, piece->museum.words};
    });
    return treasures;
}();

// Where the words stand, measured from the bubble's position. At SCALE_FACTOR 2 a 500 wide bubble
// wraps them at 500 - 125 = 375.
struct TextPlace {
    const std::shared_ptr<platform::GlyphFont>* font;
    float dx;
    float dy;
    float narrower;  // the wrap width is the bubble's width less this
};

TextPlace textPlaceFor(std::uint32_t scaleFactor) {
    switch (scaleFactor) {
        case 1:
            return {&World::MAIN_FONT20, 40, 10, 60};
        case 2:
            return {&World::MAIN_FONT24, 55, 20, 125};
        default:
            return {&World::MAIN_FONT28, 115, 40, 150};
    }
}

using util::scaleFactor;

float targetScale() {
    return scaleFactor() == 1 ? static_cast<float>(GlobalData::GetInstance()->SCREEN_RATIO()) : 1.0f;
}

// The museum picture's scale: 1.2 at SCALE_FACTOR 2, else 1, and more where the screen is wider or
// taller than the picture so scaled.
float museumScale(const platform::SheetSprite& museum) {
    const GlobalData& data = *GlobalData::GetInstance();
    const float base = scaleFactor() == 2 ? 1.2f : 1.0f;
    if (museum.frameWidth() <= 0 || museum.frameHeight() <= 0) {
        return base;
    }
    // At SCALE_FACTOR 2, a 960 by 640 picture on a 1200 by 640 screen gives max(1.2, 1.25, 1.0) =
    // 1.25, so both sides are covered.
    return std::max({base, static_cast<float>(data.WIDTH()) / static_cast<float>(museum.frameWidth()),
                     static_cast<float>(data.HEIGHT()) / static_cast<float>(museum.frameHeight())});
}

}  // namespace

std::span<const MuseumView::Treasure> MuseumView::treasures() {
    return kTreasures;
}

MuseumView::Layout MuseumView::layoutFor(std::uint32_t scaleFactor) {
    switch (scaleFactor) {
        case 1:
            return {10, 55, 42, 40, 11};
        case 2:
            return {8, 126, 96, 10, 32};
        default:
            return {6, 126, 96, 50, 83};
    }
}

MuseumView::MuseumView(ResultsPieces& results) : results_(results) {}

MuseumView::~MuseumView() = default;

void MuseumView::placePicture() {
    const GlobalData& data = *GlobalData::GetInstance();
    platform::SheetSprite& museum = *results_.museo_back;
    museum.x = backgroundWidth();
    museum.y = 0;
    const float scale = museumScale(museum);
    museum.scale = {scale, scale};
    // It takes touches over the whole screen.
    museum.width = static_cast<float>(data.WIDTH());
    museum.height = static_cast<float>(data.HEIGHT());
}

// Both ends of the slide use this product, so the museum picture returns exactly to where
// placePicture() stood it.
float MuseumView::backgroundWidth() const {
    const platform::SheetSprite& background = *results_.background;
    return static_cast<float>(background.frameWidth()) * background.scale.x;
}

void MuseumView::buildGrid() {
    if (built_) {
        return;
    }
    // Set even when nothing is owned, so the inventory is searched only once.
    built_ = true;
    const Layout layout = layoutFor(scaleFactor());
    grid_ = &results_.screen().add(
        std::make_unique<platform::SceneGroup>(1, results_.bannerTesoros->y + layout.belowBannerTop));
    items::Inventory& inventory = items::Inventory::getInstance();
    // The first piece alone owns slot 0; every later owned piece takes the next slot.
    int slot = 0;
    for (std::size_t i = 0; i < kTreasures.size(); ++i) {
        const Treasure& treasure = kTreasures[i];
        if (!inventory.status(treasure.key, treasure.found)) {
            continue;
        }
        // With only the pieces at index 2 and 5 owned, they take slots 1 and 2 and slot 0 stays
        // empty; with index 0 and 3 owned, they take slots 0 and 1.
        if (i > 0) {
            ++slot;
        }
        addButton(treasure, slot);
    }
    // Follows the loop because addButton() counts totalTesoros up; when nothing is owned, 0 is
    // posted.
    results_.postScore(ResultsPieces::kTreasureBoard, results_.totalTesoros);
}

void MuseumView::addButton(const Treasure& treasure, int slot) {
    platform::Engine& engine = results_.screen().engine();
    const Layout layout = layoutFor(scaleFactor());
    const platform::CellGrid cells(layout.columns, layout.cellWidth, layout.cellHeight, layout.gap,
                                   layout.gap);
    const platform::Point at = cells.slot(slot);
    const resource::Asset& picture = treasure.picture->at(static_cast<int>(scaleFactor()));
    auto button = std::make_unique<LabelButton>(
        engine.pointer(), at.x, at.y, PictureSprite::texture(engine, picture),
        static_cast<int>(layout.cellWidth), static_cast<int>(layout.cellHeight));
    button->scrollFactor = {0, 0};
    button->zoomed = false;
    button->origin = {layout.cellWidth / 2, layout.cellHeight / 2};
    button->text(std::string(treasure.text), nullptr, kLabelAway, kLabelAway);
    button->scale = {kStartScale, kStartScale};
    const float target = targetScale();
    // buttons_ is the number already made, so the first button gets 0 seconds and the third 0.2,
    // and they reach full size in turn.
    button->addEffect(
        std::make_unique<platform::SpriteGrow>(buttons_ * kGrowStepSeconds, platform::Point{target, target}));
    LabelButton& added = grid_->add(std::move(button));
    added.onClick([this, &added] { tap(added); });
    ++buttons_;
    ++results_.totalTesoros;
}

void MuseumView::tap(LabelButton& button) {
    kovl::SoundManager::play(std::string(resource::SoundNameTable::TING.name));
    // Stored before showMuseo(), because addText() reads the words from it.
    results_.itemSelected = &button;
    if (!results_.onMuseo) {
        results_.showMuseo();
    }
    if (text_ != nullptr) {
        text_->setText(button.texto);
    }
    const auto sf = static_cast<float>(scaleFactor());
    // At SCALE_FACTOR 2, a banner at y 430 and a 96 high button put the mark at 430 + 96 + 20 =
    // 546.
    const float markY = results_.bannerTesoros->y + static_cast<float>(button.frameHeight()) + 10 * sf;
    animate(*results_.hr, kFadeSeconds, {.x = button.x, .y = markY, .alpha = 1.0f});
}

// The bubble must be added first: the text and, at SCALE_FACTOR 2, the share button are placed
// from its edges. Bubble and text start unseen and wait for the slide to end.
void MuseumView::open() {
    results_.onMuseo = true;
    addBubble();
    addText();
    moveShareBelowBubble();
    bubble_->alpha = 0;
    fadeResults(0);
    slide(0, -backgroundWidth(), [this] { results_.showBocadillo(); });
    if (results_.share_Btn != nullptr) {
        // Above the bubble and its text.
        results_.screen().add(results_.screen().members().release(*results_.share_Btn));
    }
}

void MuseumView::addBubble() {
    auto bubble = PictureSprite::make(results_.screen().engine(),
                                      SizeFamilies::MUSEO_BOCA.at(static_cast<int>(scaleFactor())), 0, 0);
    bubble->x = static_cast<float>(GlobalData::GetInstance()->WIDTH()) - bubble->width -
                kBubbleRightMargin * static_cast<float>(scaleFactor());
    bubble->y = kBubbleTop;
    bubble_ = &results_.screen().add(std::move(bubble));
}

void MuseumView::addText() {
    const TextPlace place = textPlaceFor(scaleFactor());
    font_ = *place.font;
    // The conditional yields a temporary string in both cases, and the const reference keeps it
    // alive to the end of the function.
    const std::string& words =
        results_.itemSelected != nullptr ? results_.itemSelected->texto : std::string();
    auto text = std::make_unique<platform::GlyphText>(bubble_->x + place.dx, bubble_->y + place.dy,
                                                      font_.get(), words, bubble_->width - place.narrower);
    text->scrollFactor = {0, 0};
    text->zoomed = false;
    text->tint = kTextColor;
    text->visible = false;
    text_ = &results_.screen().add(std::move(text));
}

void MuseumView::moveShareBelowBubble() {
    if (results_.share_Btn != nullptr && scaleFactor() == 2) {
        results_.share_Btn->y = bubble_->y + bubble_->height + kShareBelowBubble;
    }
}

void MuseumView::showBubble() {
    if (!results_.onMuseo || bubble_ == nullptr) {
        return;
    }
    animate(*bubble_, kBubbleSeconds, {.alpha = 1.0f}, [this] {
        if (text_ != nullptr) {
            text_->visible = true;
        }
    });
}

void MuseumView::close() {
    results_.onMuseo = false;
    results_.itemSelected = nullptr;
    putShareBack();
    // Both go at once: the text is taken away, the bubble stays on the screen fully transparent.
    // Its fade-in stops too, for a view closed before the opening has ended.
    if (text_ != nullptr) {
        results_.screen().remove(*text_);
        text_ = nullptr;
    }
    if (bubble_ != nullptr) {
        // Comes before the pointer is dropped and alpha is cleared, as a fade left running would
        // raise alpha again.
        results_.screen().engine().tweens().cancel(*bubble_);
        bubble_->alpha = 0;
        bubble_ = nullptr;
    }
    fadeResults(1);
    animate(*results_.hr, kFadeSeconds, {.alpha = 0.0f});
    slide(backgroundWidth(), 0, {});
}

// Works the button's place out anew rather than restoring a saved one, so it must agree with
// GameOverState::createShareBtn(). Does nothing where no share button was made.
void MuseumView::putShareBack() {
    LabelButton* share = results_.share_Btn;
    if (share == nullptr) {
        return;
    }
    auto width = static_cast<float>(GlobalData::GetInstance()->WIDTH());
    if (scaleFactor() == 1) {
        share->x = width - static_cast<float>(share->frameWidth()) * kShareScaleSmall;
        share->y = 0;
    } else {
        share->x = width - 100;
        share->y = 10;
    }
}

// All seven parts must exist by now; GameOverState::create() adds them before the first update
// builds the buttons that lead here. The banner, the treasure buttons and the exit button are left
// out, since they are still needed while the museum is open.
void MuseumView::fadeResults(float alpha) {
    platform::SceneObject* parts[] = {results_.itemsp,  results_.scoreText, results_.enemiesText,
                                      results_.title,   results_.silueta1,  results_.silueta2,
                                      results_.silueta3};
    for (platform::SceneObject* part : parts) {
        animate(*part, kFadeSeconds, {.alpha = alpha});
    }
}

// Both pictures travel the same distance in the same time, so their edges stay together: with a
// 1200 wide background the museum goes from 1200 to 0 while the background goes from 0 to -1200.
// The callback hangs on the museum picture alone, so one slide does not report twice.
void MuseumView::slide(float museumX, float backgroundX, platform::Tween::Callback onArrival) {
    animate(*results_.museo_back, kSlideSeconds, {.x = museumX}, std::move(onArrival));
    animate(*results_.background, kSlideSeconds, {.x = backgroundX});
}

void MuseumView::animate(platform::SceneObject& target, double seconds, platform::Tween::Values values,
                         platform::Tween::Callback onComplete) {
    platform::TweenRunner& tweens = results_.screen().engine().tweens();
    // This drops whatever the object was doing, so changes meant to run together must go in one
    // call, as the mark's x, y and alpha do in tap().
    tweens.cancel(target);
    tweens.to(target, seconds, values, 0, std::move(onComplete));
}
