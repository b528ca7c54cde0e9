#pragma once

#include <functional>
#include <memory>

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class Screen;
}

// The front end's change of screen: the view fades out to opaque black, then the screen is replaced
// by the target and the view fades back in. A new request on the same screen replaces the running
// one, whose replace never happens: only the last requested transition takes place.
//
// It lives among the screen's members and goes with it. When the view is black while the screen is
// covered (the message pop-up of a deactivation), the replace waits until the screen is on top again,
// so the screens above it are never the ones replaced.
class FadeTransition : public platform::SceneObject {
  public:
    struct Request {
        double fadeOutSeconds = 1;
        double fadeInSeconds = 1;
        platform::Engine::ScreenFactory target;
        // Run just before the replace (the level select stops the music there).
        std::function<void()> beforeReplace;
    };

    // Starts the transition away from `from`, which must have been pushed.
    static void start(platform::Screen& from, Request request);
    // A screen's own fade-in from its create(): it uncovers the view when a fade covers it and shows
    // nothing on a view that nothing covers.
    static void fadeIn(platform::Engine& engine, double seconds);

    explicit FadeTransition(platform::Screen& owner);
    ~FadeTransition() override;

    bool waitingForTop() const { return waiting_; }
    void update(double elapsed) override;

  private:
    static FadeTransition& of(platform::Screen& screen);
    void begin(Request request);
    void onOpaque(unsigned generation);
    void replaceOwner();
    bool ownerOnStack() const;

    platform::Screen& owner_;
    Request request_;
    unsigned generation_ = 0;
    bool waiting_ = false;
    std::shared_ptr<FadeTransition*> self_;
};
