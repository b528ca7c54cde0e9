#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/scene/SpriteEffect.h"
#include "platform/time/FrameTimerList.h"

namespace platform {

class Texture;

// A scene object drawn from equal frames of a texture, numbered row by row from 0, with named
// animations, its own frame timers and sprite effects.
//
// Animation timing: playing an animation shows its list's second entry (the first when the list
// has one), and each later step comes one frame period (1 / rate; rates below 1 count as 15) after
// the previous one. A looped animation wraps; a non-looped one stays on its last entry and runs its
// end action at the step that reaches it and again at every later step (a list of one or two entries
// starts on its last entry, so its first end action comes one period after the start). Playing the
// animation that is already current lets it run on unless a restart is asked for. A frame number
// beyond the sheet draws nothing.
class SheetSprite : public SceneObject {
  public:
    using Callback = std::function<void()>;

    explicit SheetSprite(float x = 0, float y = 0);
    ~SheetSprite() override;

    // Cuts the texture into frames (0: the texture's whole width or height); the hitbox takes the
    // frame size. The animations are kept. A null texture draws nothing.
    void loadSheet(const Texture* texture, int frameWidth = 0, int frameHeight = 0);
    const Texture* texture() const { return texture_; }
    int frameWidth() const { return frameWidth_; }
    int frameHeight() const { return frameHeight_; }
    int frameCount() const;

    void addAnimation(const std::string& name, std::vector<int> frames, double rate = 0, bool looped = true,
                      Callback onEnd = {});
    void clearAnimations();
    // Unknown names change nothing.
    void play(const std::string& name, bool restart = false);
    // Shows one frame and stops the running animation.
    void showFrame(int frame);
    int frame() const { return frame_; }
    // The current animation's name; empty when a single frame is shown.
    const std::string& animation() const { return current_; }
    bool animationAtEnd() const;

    void addEffect(std::unique_ptr<SpriteEffect> effect);
    void clearEffects();
    bool hasEffects() const { return !effects_.empty(); }
    FrameTimerList& timers() { return timers_; }

    // Motion, then animation, then timers, then effects.
    void update(double elapsed) override;
    void beginUpdate() override { timers_.beginUpdate(); }
    void draw(Renderer& renderer, const ViewCamera& camera) override;

  private:
    struct Animation {
        std::vector<int> frames;
        double period;
        bool looped;
        Callback onEnd;
    };
    void advanceAnimation(double elapsed);
    void step(const Animation& animation);
    void runEffects(double elapsed);

    const Texture* texture_ = nullptr;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    int frame_ = 0;
    std::unordered_map<std::string, Animation> animations_;
    std::string current_;
    std::size_t entry_ = 0;
    double stepTime_ = 0;
    unsigned starts_ = 0;  // counts play and showFrame calls
    FrameTimerList timers_;
    std::vector<std::unique_ptr<SpriteEffect>> effects_;
    std::vector<std::unique_ptr<SpriteEffect>> dropped_;
    bool runningEffects_ = false;
};

}  // namespace platform
