/*
 * Turns touches into a direction code for the game to poll. The stage listeners only record the
 * last point and whether a touch is in progress; update() then moves the knob and sets STATE, so
 * the work happens once a frame however many touch events came in. Steering runs first and the
 * reset second, which lets a release win when both apply in one frame.
 */
#include "src/Entities/hud/Controller.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/SheetSprite.h"
#include "src/Entities/hud/HudPiece.h"
#include "src/GlobalData.h"
#include "src/resource/SizeFamilies.h"
#include "src/util/scaleFactor.h"

namespace {

using util::scaleFactor;

platform::Engine* runningEngine() {
    GlobalData* data = GlobalData::GetInstance();
    return data != nullptr ? data->engine() : nullptr;
}

}  // namespace

Controller::Controller(float, float)
    : joy_(&add(HudPiece::sprite(resource::SizeFamilies::JOY.at(scaleFactor()), 0, 0))),
      knob_(&add(HudPiece::sprite(resource::SizeFamilies::KNOB.at(scaleFactor()), 0, 0))) {
    HudPiece::fixOnScreen(*this);
    joy_->alpha = 0.5f;
    alignKnob();
    platform::Engine* engine = runningEngine();
    if (engine == nullptr) {
        return;
    }
    using Kind = platform::StageTouch::Kind;
    platform::StageTouch& stage = engine->stageTouch();
    auto touchAt = [this](const platform::TouchEvent& touch) {
        KnobPos = {touch.x, touch.y};
        tocando = true;
    };
    // Begin and Move share one handler, so a drag keeps KnobPos current; End leaves the point as
    // it was and clears only tocando.
    listeners_.listen(stage, Kind::Begin, touchAt);
    listeners_.listen(stage, Kind::Move, touchAt);
    listeners_.listen(stage, Kind::End, [this](const platform::TouchEvent&) { tocando = false; });
}

Controller::~Controller() {
    // The handlers capture this, so they must not outlive the joystick.
    stopListening();
}

void Controller::stopListening() {
    listeners_.stop();
}

void Controller::move(float baseX, float baseY) {
    joy_->x = baseX;
    joy_->y = baseY;
    alignKnob();
}

// Centres by half the difference in size: a base 200 wide at x 10 with a knob 100 wide puts the
// knob at 60.
void Controller::alignKnob() {
    knob_->x = joy_->x + (joy_->width - knob_->width) / 2;
    knob_->y = joy_->y + (joy_->height - knob_->height) / 2;
}

// Left and top edges belong to the base, right and bottom do not.
bool Controller::onBase(platform::Point point) const {
    return point.x >= joy_->x && point.x < joy_->x + joy_->width && point.y >= joy_->y &&
           point.y < joy_->y + joy_->height;
}

void Controller::update(double elapsed) {
    platform::Engine* engine = runningEngine();
    const platform::Pointer* pointer = engine != nullptr ? &engine->pointer() : nullptr;
    bool pointerDown = pointer != nullptr && (pointer->down() || pointer->pressed());
    if (onBase(KnobPos) && (pointerDown || (tocando && enabled))) {
        steerKnob();
    }
    // A finished touch or a released pointer returns the stick to rest, overriding a direction set
    // just above.
    if ((pointer != nullptr && pointer->released()) || !tocando) {
        STATE = ControlInfo::IDLE_DIR;
        alignKnob();
    }
    SceneGroup::update(elapsed);
}

// Places the knob's centre on the touch point, then compares it with the base's centre on each
// axis.
void Controller::steerKnob() {
    if (onSteer) {
        onSteer();
    }
    knob_->x = KnobPos.x - knob_->width / 2;
    knob_->y = KnobPos.y - knob_->height / 2;

    const platform::Point base = joy_->centre();
    const platform::Point knob = knob_->centre();
    const auto deadZone = static_cast<float>(knobOffset_);
    enum class Horizontal { None, Left, Right } horizontal = Horizontal::None;
    if (knob.x > base.x + deadZone) {
        horizontal = Horizontal::Right;
        STATE = ControlInfo::RIGHT_DIR;
    } else if (knob.x < base.x - deadZone) {
        horizontal = Horizontal::Left;
        STATE = ControlInfo::LEFT_DIR;
    }
    // The vertical test refines the horizontal result. With a dead zone of 30 and the base centred
    // on (100, 100), a knob at (140, 60) first gives "R" and then "UR". At (120, 110) neither axis
    // passes the zone, and STATE keeps its value.
    if (knob.y > base.y + deadZone) {
        STATE = horizontal == Horizontal::Left    ? ControlInfo::DOWN_LEFT_DIR
                : horizontal == Horizontal::Right ? ControlInfo::DOWN_RIGHT_DIR
                                                  : ControlInfo::DOWN_DIR;
    } else if (knob.y < base.y - deadZone) {
        STATE = horizontal == Horizontal::Left    ? ControlInfo::UP_LEFT_DIR
                : horizontal == Horizontal::Right ? ControlInfo::UP_RIGHT_DIR
                                                  : ControlInfo::UP_DIR;
    }
}
