/*
 * Turns elapsed time into a frame number and draws that frame's rectangle from the sheet. An
 * update moves the object, steps the current animation, then advances timers and effects, and
 * callbacks along the way may change the sprite. Two guards handle that: a start counter tells the
 * animation loop that a callback chose another animation or frame, and effects leaving the list
 * during the walk are parked in dropped_ until it is over.
 */
#include "platform/scene/SheetSprite.h"

#include <algorithm>

#include "platform/video/Renderer.h"
#include "platform/scene/ViewCamera.h"

namespace platform {
namespace {

constexpr double kDefaultRate = 15.0;

}  // namespace

SheetSprite::SheetSprite(float x, float y) : SceneObject(x, y) {}

SheetSprite::~SheetSprite() = default;

void SheetSprite::loadSheet(const Texture* texture, int frameWidth, int frameHeight) {
    texture_ = texture;
    frameWidth_ = frameWidth > 0 ? frameWidth : (texture != nullptr ? texture->width() : 0);
    frameHeight_ = frameHeight > 0 ? frameHeight : (texture != nullptr ? texture->height() : 0);
    width = static_cast<float>(frameWidth_);
    height = static_cast<float>(frameHeight_);
}

int SheetSprite::frameCount() const {
    if (texture_ == nullptr || frameWidth_ <= 0 || frameHeight_ <= 0) {
        return 0;
    }
    // Integer division leaves out partial cells: a 100x64 texture cut into 32x32 frames gives 3 *
    // 2 = 6.
    return (texture_->width() / frameWidth_) * (texture_->height() / frameHeight_);
}

void SheetSprite::addAnimation(const std::string& name, std::vector<int> frames, double rate, bool looped,
                               Callback onEnd) {
    // The default rate of 0 ends up here too, giving a period of 1/15 s; a rate of 0.5 does the
    // same.
    double framesPerSecond = rate < 1 ? kDefaultRate : rate;
    animations_[name] = Animation{std::move(frames), 1.0 / framesPerSecond, looped, std::move(onEnd)};
}

void SheetSprite::clearAnimations() {
    animations_.clear();
    // No animation is current any more, but frame_ stays, so the picture doesn't change.
    current_.clear();
}

void SheetSprite::play(const std::string& name, bool restart) {
    if (name == current_ && !restart) {
        return;
    }
    auto found = animations_.find(name);
    if (found == animations_.end() || found->second.frames.empty()) {
        return;
    }
    ++starts_;
    current_ = name;
    // A list {4, 5, 6} starts at entry 1 and shows 5; {4} has only entry 0 and shows 4.
    entry_ = std::min<std::size_t>(1, found->second.frames.size() - 1);
    frame_ = found->second.frames[entry_];
    stepTime_ = 0;
}

void SheetSprite::showFrame(int frame) {
    ++starts_;
    current_.clear();
    frame_ = frame;
}

bool SheetSprite::animationAtEnd() const {
    auto found = animations_.find(current_);
    return found != animations_.end() && !found->second.looped && entry_ + 1 >= found->second.frames.size();
}

void SheetSprite::addEffect(std::unique_ptr<SpriteEffect> effect) {
    if (effect) {
        effect->begin(*this);
        effects_.push_back(std::move(effect));
    }
}

void SheetSprite::clearEffects() {
    // During runEffects() the slots are emptied but kept, so its indexes still hold and the effect
    // now advancing isn't destroyed under itself.
    if (runningEffects_) {
        for (auto& effect : effects_) {
            dropped_.push_back(std::move(effect));  // still running: destroyed after the walk
        }
        return;
    }
    effects_.clear();
}

void SheetSprite::update(double elapsed) {
    SceneObject::update(elapsed);
    advanceAnimation(elapsed);
    timers_.advance(elapsed);
    runEffects(elapsed);
}

void SheetSprite::advanceAnimation(double elapsed) {
    if (current_.empty()) {
        return;
    }
    stepTime_ += elapsed;
    // The animation may change during an end action, so it is looked up again for every step.
    for (auto found = animations_.find(current_);
         found != animations_.end() && stepTime_ >= found->second.period;
         found = animations_.find(current_)) {
        // The remainder carries over: with a period of 0.25 s, an elapsed 0.6 s makes two steps
        // and leaves 0.1 s.
        stepTime_ -= found->second.period;
        unsigned starts = starts_;
        step(found->second);
        if (starts != starts_) {
            break;  // the end action started or stopped an animation
        }
    }
}

void SheetSprite::step(const Animation& animation) {
    std::size_t last = animation.frames.size() - 1;
    if (entry_ < last) {
        ++entry_;
    } else if (animation.looped) {
        entry_ = 0;
    }
    frame_ = animation.frames[entry_];
    if (!animation.looped && entry_ == last && animation.onEnd) {
        Callback onEnd = animation.onEnd;  // the end action may replace the animation table
        onEnd();
    }
}

void SheetSprite::runEffects(double elapsed) {
    // Effects started by an end action join the list and run from the next update.
    runningEffects_ = true;
    std::size_t count = effects_.size();
    for (std::size_t i = 0; i < count && i < effects_.size(); ++i) {
        SpriteEffect* effect = effects_[i].get();
        // The slot is compared again after advance(), because an end action may have called
        // clearEffects() and emptied it; without the check a null would be parked.
        if (effect != nullptr && effect->advance(*this, elapsed) && effects_[i].get() == effect) {
            dropped_.push_back(std::move(effects_[i]));
        }
    }
    runningEffects_ = false;
    std::erase(effects_, nullptr);
    dropped_.clear();
}

void SheetSprite::draw(Renderer& renderer, const ViewCamera& camera) {
    if (texture_ == nullptr || frame_ < 0 || frame_ >= frameCount() || alpha <= 0) {
        return;
    }
    // At least 1 here, since a sheet without a whole frame has frameCount() 0 and returned above.
    // With 3 columns of 32x32 frames, frame 4 is cut at (32, 32).
    int columns = texture_->width() / frameWidth_;
    Rect source{static_cast<float>((frame_ % columns) * frameWidth_),
                static_cast<float>((frame_ / columns) * frameHeight_), static_cast<float>(frameWidth_),
                static_cast<float>(frameHeight_)};
    renderer.drawTexture(*texture_, source, pictureOnScreen(camera, source.w, source.h), drawStyle());
}

}  // namespace platform
