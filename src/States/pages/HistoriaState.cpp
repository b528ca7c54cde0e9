/*
 * Plays a timed picture story that gives way to OptionsState in one of two ways. A screen timer
 * starts the fades, the last fade reports back, and the end step swaps the music and replaces the
 * screen; the exit button instead swaps the music and cancels the timer and the fades. The fades
 * run in the engine's tween runner, so the last one can finish while another screen covers this
 * one.
 */
#include "src/States/pages/HistoriaState.h"

#include <memory>

#include "platform/scene/Engine.h"
#include "platform/scene/ScreenStack.h"
#include "platform/scene/SheetSprite.h"
#include "platform/scene/TweenRunner.h"
#include "platform/scene/ViewCamera.h"
#include "src/GlobalData.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/States/CommonScreenSettings.h"
#include "src/States/FadeTransition.h"
#include "src/States/menus/OptionsState.h"
#include "src/States/PictureSprite.h"
#include "src/States/SalirButton.h"
#include "src/States/menus/ShareButton.h"
#include "src/resource/SizeFamilies.h"
#include "src/util/scaleFactor.h"

namespace {

constexpr const char* kMenuMusic = "musica";
constexpr const char* kStoryMusic = "musicafinal1";
constexpr platform::Color kBlack{0, 0, 0, 255};

}  // namespace

HistoriaState::HistoriaState() = default;
HistoriaState::~HistoriaState() = default;

void HistoriaState::create() {
    CommonScreenSettings::apply(*this);
    engine().setClearColor(kBlack);
    kovl::SoundManager::stop(kMenuMusic);
    kovl::SoundManager::play(kStoryMusic, kMusicVolume);
    addChapters();
    timers().start(kScheduleStart, [this] { startSchedule(); });
    SalirButton::addTo(
        *this, [] { return std::make_unique<OptionsState>(); }, [this] { leaveEarly(); });
    FadeTransition::fadeIn(engine(), kOpeningFadeIn);
    ShareButton::addTo(*this);
}

void HistoriaState::addChapters() {
    const GlobalData& data = *GlobalData::GetInstance();
    auto scaleFactor = util::scaleFactor();
    auto centre = static_cast<float>(data.WIDTH()) / 2;
    // Chapter 1 is added last, so it lies on top and each fade uncovers the next chapter.
    for (int chapter = kChapters; chapter >= 1; --chapter) {
        const resource::Asset& picture = resource::SizeFamilies::storyChapter(chapter).at(scaleFactor);
        auto sprite = PictureSprite::make(engine(), picture, 0, 0);
        // A picture 800 wide on a screen 1024 wide stands at 512 - 400 = 112.
        sprite->x = centre - static_cast<float>(sprite->frameWidth()) / 2;
        chapters_[static_cast<std::size_t>(chapter - 1)] = &add(std::move(sprite));
    }
}

platform::SheetSprite& HistoriaState::Cap(int chapter) const {
    // The slots are null until create has run, so this may be called only after it. Chapter 0 or 8
    // makes at throw.
    return *chapters_.at(static_cast<std::size_t>(chapter - 1));
}

void HistoriaState::startSchedule() {
    platform::TweenRunner& tweens = engine().tweens();
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        platform::Tween::Callback onFaded;
        if (chapter == kChapters) {
            // Only the last fade reports back. It starts at 35 and lasts 2 seconds, so the story
            // ends 37 seconds into the schedule.
            onFaded = [this] { chapterSevenFaded(); };
        }
        tweens.to(Cap(chapter), kFadeSeconds, {.y = 1, .alpha = 0},
                  kFadeDelays[static_cast<std::size_t>(chapter - 1)], std::move(onFaded));
    }
}

void HistoriaState::chapterSevenFaded() {
    if (engine().screens().top() == this) {
        endStep();
    } else {
        // Covered (by the deactivation pop-up): the menu replaces the story, not the pop-up, once the
        // story is back on top.
        endWhenOnTop_ = true;
    }
}

void HistoriaState::update(double elapsed) {
    if (endWhenOnTop_) {
        // The end step replaces this screen, so the ordinary update is skipped after it.
        endStep();
        return;
    }
    platform::Screen::update(elapsed);
}

void HistoriaState::endStep() {
    endWhenOnTop_ = false;
    kovl::SoundManager::stop(kStoryMusic);
    kovl::SoundManager::play(kMenuMusic);
    engine().screens().replace(std::make_unique<OptionsState>());
}

void HistoriaState::leaveEarly() {
    kovl::SoundManager::stop(kStoryMusic);
    kovl::SoundManager::play(kMenuMusic, kMusicVolume);
    cancelSchedule();
}

// Both cancellations are needed: the timer covers leaving before the schedule has started, the
// tweens leaving after it. A last fade left running would still call chapterSevenFaded after the
// player has left. Clearing the flag drops an end step that was waiting.
void HistoriaState::cancelSchedule() {
    endWhenOnTop_ = false;
    timers().clear();
    for (platform::SheetSprite* chapter : chapters_) {
        engine().tweens().cancel(*chapter);
    }
}
