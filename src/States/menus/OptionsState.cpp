/*
 * Builds the main menu: five picture buttons inside a MenuFrame, each tied to a factory for the
 * screen it opens. create() adds the buttons before startEntrances(), which animates them through
 * buttons_, and adds the banner after both. Clicks go through open(), which ignores them until the
 * last entrance has ended and sets transitionComplete.
 */
#include "src/States/menus/OptionsState.h"

#include <algorithm>
#include <memory>

#include "platform/scene/SceneGroup.h"
#include "platform/scene/TweenRunner.h"
#include "src/GlobalData.h"
#include "src/States/pages/ClasificacionState.h"
#include "src/States/CommonScreenSettings.h"
#include "src/States/pages/CreditosState.h"
#include "src/States/pages/EllibroState.h"
#include "src/States/FadeTransition.h"
#include "src/States/pages/HistoriaState.h"
#include "src/States/menus/LevelsState.h"
#include "src/States/menus/MenuFrame.h"
#include "src/States/PictureSprite.h"
#include "src/States/menus/ShareButton.h"
#include "src/resource/Resource.h"
#include "src/ui/LabelButton.h"
#include "src/util/scaleFactor.h"

namespace {

constexpr platform::Color kBlack{0, 0, 0, 255};

// Gives back a factory and not a screen, so filling the menu table constructs none of the five
// destinations.
template <class Destination>
platform::Engine::ScreenFactory screenOf() {
    return [] { return std::make_unique<Destination>(); };
}

struct MenuEntry {
    const resource::Asset* picture;
    platform::Engine::ScreenFactory opens;
};

}  // namespace

OptionsState::ButtonLayout OptionsState::layoutFor(std::uint32_t scaleFactor, bool iOS, bool android) {
    std::uint32_t factor = std::clamp<std::uint32_t>(scaleFactor, 1, 3);
    // The share is 0.45 at factor 2, and at factor 3 except on Android; factor 1 and Android at
    // factor 3 take 0.65.
    float b = factor == 2 || (factor == 3 && !android) ? 0.45f : 0.65f;
    float scale = static_cast<float>(factor) * b;
    // Uses the share alone, without the factor. For a frame 100 high at factor 3, iOS gets scale
    // 1.35 and a step of 70 + 45 = 115, Android scale 1.95 and a step of 70 + 65 = 135.
    float drawnHeight = static_cast<float>(kButtonFrameHeight) * b;
    if (iOS) {
        switch (factor) {
            case 1:
                return {scale, 70, 80, kButtonFrameHeight};
            case 2:
                return {scale, 180, 160, kButtonFrameHeight};
            default:
                return {scale, 330, 240, 70 + drawnHeight};
        }
    }
    switch (factor) {
        case 1:
            return {scale, 100, 130, drawnHeight};
        case 2:
            return {scale, 180, 160, 40 + drawnHeight};
        default:
            return {scale, 10, 240, 70 + drawnHeight};
    }
}

OptionsState::OptionsState() = default;
OptionsState::~OptionsState() = default;

void OptionsState::create() {
    updateWhenCovered = false;
    drawWhenCovered = false;
    transitionComplete = false;
    CommonScreenSettings::apply(*this);
    engine().setClearColor(kBlack);

    // A local is enough, because the screen keeps the sprites that the frame adds.
    MenuFrame frame(*this);
    addButtons(frame.group());
    startEntrances();
    frame.addBanner();
    FadeTransition::fadeIn(engine(), kFadeSeconds);
    ShareButton::addTo(*this);
}

void OptionsState::update(double elapsed) {
    platform::Screen::update(elapsed);
}

void OptionsState::destroy() {
    platform::Screen::destroy();
}

void OptionsState::addButtons(platform::SceneGroup& group) {
    using R = resource::Resource;
    // The order here is the order down the screen and the index into buttons_; the array size ties
    // it to kButtonCount.
    const std::array<MenuEntry, kButtonCount> entries{{
        {&R::JUGAR_BTN, screenOf<LevelsState>()},
        {&R::CLASIFICACION_BTN, screenOf<ClasificacionState>()},
        {&R::HISTORIA_BTN, screenOf<HistoriaState>()},
        {&R::CREDITOS_BTN, screenOf<CreditosState>()},
        {&R::ELLIBRO_BTN, screenOf<EllibroState>()},
    }};
    const GlobalData& data = *GlobalData::GetInstance();
    ButtonLayout layout = layoutFor(util::scaleFactor(), data.isIOS(), data.isAndroid());
    for (int i = 0; i < kButtonCount; ++i) {
        const MenuEntry& entry = entries[static_cast<std::size_t>(i)];
        auto button = std::make_unique<LabelButton>(engine().pointer(), 0, 0,
                                                    PictureSprite::texture(engine(), *entry.picture),
                                                    kButtonFrameWidth, kButtonFrameHeight);
        button->text("");
        // The factory is copied into the handler, since entries is gone when this method returns.
        button->onClick([this, opens = entry.opens] { open(opens); });
        button->scale = {layout.scale, layout.scale};
        button->x = layout.x;
        button->y = layout.y + layout.step * static_cast<float>(i);
        buttons_[static_cast<std::size_t>(i)] = &group.add(std::move(button));
    }
}

void OptionsState::startEntrances() {
    platform::TweenRunner& tweens = engine().tweens();
    // These are starting values: each button moves from here to the y and alpha it already has, so
    // its layout must be set before the tween is made.
    const platform::Tween::Values hiddenAbove{.y = -static_cast<float>(MenuFrame::kBoxFrameHeight),
                                              .alpha = 0};
    for (int i = 0; i < kButtonCount; ++i) {
        double delay = kFirstEntranceDelay + kEntranceDelayStep * i;
        // Only the last button carries the callback; it has the same duration as the others and
        // the highest multiple of the delay step.
        bool last = i + 1 == kButtonCount;
        tweens.from(*buttons_[static_cast<std::size_t>(i)], kEntranceSeconds, hiddenAbove, delay,
                    last ? platform::Tween::Callback([this] { transitionComplete = true; })
                         : platform::Tween::Callback());
    }
}

void OptionsState::open(const platform::Engine::ScreenFactory& screen) {
    // An early click is dropped, not kept for later, so the player has to press again once the
    // buttons have settled.
    if (!transitionComplete) {
        return;
    }
    FadeTransition::start(*this, {.fadeOutSeconds = kFadeSeconds,
                                  .fadeInSeconds = kFadeSeconds,
                                  .target = screen,
                                  .beforeReplace = {}});
}
