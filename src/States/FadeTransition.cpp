#include "src/States/FadeTransition.h"

#include "platform/scene/Screen.h"
#include "platform/scene/ScreenStack.h"
#include "platform/scene/ViewCamera.h"

namespace {

constexpr platform::Color kOpaqueBlack{0, 0, 0, 255};

}  // namespace

void FadeTransition::start(platform::Screen& from, Request request) {
    of(from).begin(std::move(request));
}

void FadeTransition::fadeIn(platform::Engine& engine, double seconds) {
    if (engine.camera().fadeAlpha() > 0) {
        engine.camera().fadeIn(seconds);
    }
}

FadeTransition& FadeTransition::of(platform::Screen& screen) {
    FadeTransition* found = nullptr;
    screen.members().forEachMember([&found](platform::SceneObject& member) {
        if (auto* transition = dynamic_cast<FadeTransition*>(&member)) {
            found = transition;
        }
    });
    return found != nullptr ? *found : screen.add(std::make_unique<FadeTransition>(screen));
}

FadeTransition::FadeTransition(platform::Screen& owner)
    : owner_(owner), self_(std::make_shared<FadeTransition*>(this)) {
    visible = false;
    solid = false;
    moves = false;
}

FadeTransition::~FadeTransition() = default;

void FadeTransition::begin(Request request) {
    request_ = std::move(request);
    waiting_ = false;
    // Each callback carries the number of its own request. After two starts, numbered 1 and 2, the
    // callback holding 1 finds generation_ at 2 and returns without replacing the screen.
    unsigned generation = ++generation_;
    // The fade's callback can outlive this object, so it gets a weak handle instead of a bare
    // this. The engine and the fade-in seconds are captured separately, because they are needed
    // even when the transition can no longer be asked.
    std::weak_ptr<FadeTransition*> self = self_;
    platform::Engine& engine = owner_.engine();
    double fadeInSeconds = request_.fadeInSeconds;
    engine.camera().fadeOut(request_.fadeOutSeconds, kOpaqueBlack,
                            [self, generation, &engine, fadeInSeconds] {
                                if (auto alive = self.lock()) {
                                    (**alive).onOpaque(generation);
                                } else {
                                    // The screen is gone with its transition: only the black cover is left to
                                    // lift.
                                    engine.camera().fadeIn(fadeInSeconds);
                                }
                            });
}

void FadeTransition::onOpaque(unsigned generation) {
    if (generation != generation_) {
        return;
    }
    platform::Engine& engine = owner_.engine();
    if (engine.screens().top() == &owner_) {
        replaceOwner();
    } else if (ownerOnStack()) {
        waiting_ = true;
    } else {
        // The screen left by another way meanwhile: only the black cover is left to lift.
        engine.camera().fadeIn(request_.fadeInSeconds);
    }
}

void FadeTransition::update(double) {
    if (waiting_ && owner_.engine().screens().top() == &owner_) {
        replaceOwner();
    }
}

void FadeTransition::replaceOwner() {
    waiting_ = false;
    // The request moves to a local before the replace, because this object goes with its screen
    // and the last fade-in still needs the seconds.
    Request request = std::move(request_);
    request_ = {};
    platform::Engine& engine = owner_.engine();
    if (request.beforeReplace) {
        request.beforeReplace();
    }
    if (request.target) {
        engine.screens().replace(request.target());
    }
    engine.camera().fadeIn(request.fadeInSeconds);
}

bool FadeTransition::ownerOnStack() const {
    platform::ScreenStack& stack = owner_.engine().screens();
    for (std::size_t i = 0; i < stack.size(); ++i) {
        if (&stack.at(i) == &owner_) {
            return true;
        }
    }
    return false;
}
