/*
 * Keeps the stick's picture on the player and chooses its pose each frame from the joystick and
 * the inventory. The pose also stores the matching swing name in currentAnim, and a tap on the
 * stick button, arriving through the button's signal, plays whatever name is stored at that
 * moment. Constructing it after the button matters, because the listener is added only once, in
 * the constructor.
 */
#include "src/Entities/stick/Palo_bruno.h"

#include <array>
#include <string_view>
#include <vector>

#include "src/Entities/hud/Controller.h"
#include "src/Entities/level/LevelTextures.h"
#include "src/Entities/player/Bruno.h"
#include "src/Entities/stick/Palo_btn.h"
#include "src/GlobalData.h"
#include "src/World.h"
#include "src/items/Palo.h"
#include "src/items/core/Inventory.h"
#include "src/resource/Resource.h"

namespace {

constexpr int kFrameWidth = 54;
constexpr int kFrameHeight = 44;
constexpr double kSwingRate = 12;

// The pose of each heading: its frame (where its swing begins and ends) and the swing's name.
struct StickPose {
    int frame;
    std::string_view swing;
};

// Indexed by the Heading value, so the rows must stay in the enum's order. Poses are three frames
// apart because each swing uses its pose frame and the two after it.
constexpr std::array<StickPose, 5> kPoses{{
    {0, "down"},       // Heading::Down
    {3, "down_left"},  // Heading::DownLeft
    {6, "left"},       // Heading::Left
    {9, "up"},         // Heading::Up
    {12, "up_left"},   // Heading::UpLeft
}};

const StickPose& poseOf(Heading heading) {
    return kPoses[static_cast<std::size_t>(heading)];
}

// A swing from the pose frame through the two next frames and back: pose, p+1, p+1, p+2, pose.
std::vector<int> swingFrames(int pose) {
    // Pose 3 gives 3, 4, 4, 5, 3: five frames, about 0.42 seconds at 12 a second.
    return {pose, pose + 1, pose + 1, pose + 2, pose};
}

}  // namespace

Palo_bruno::Palo_bruno(unsigned, unsigned) {
    loadSheet(LevelTextures::get(resource::Resource::PALO_HIT), kFrameWidth, kFrameHeight);
    // It follows the player by placement, so the walls must not push it.
    solid = false;
    for (const StickPose& pose : kPoses) {
        addAnimation(std::string(pose.swing), swingFrames(pose.frame), kSwingRate, false);
    }
    showFrame(kBlankFrame);
    if (Palo_btn* button = GlobalData::GetInstance()->PALO_BTN()) {
        // The listener holds a weak pointer, not this: once the overlay and its self_ are gone,
        // lock() gives null and the message is dropped.
        std::weak_ptr<Palo_bruno*> self = self_;
        button->signal.add([self](const std::string& message) {
            if (auto alive = self.lock()) {
                (*alive)->onButtonSignal(message);
            }
        });
    }
}

void Palo_bruno::update(double elapsed) {
    followPlayer();
    if (items::Inventory::getInstance().status(items::Palo::KEY, items::Palo::FOUND)) {
        showPose();
    } else {
        showFrame(kBlankFrame);
        currentAnim.clear();
    }
    SheetSprite::update(elapsed);
}

void Palo_bruno::followPlayer() {
    const Bruno* player = GlobalData::GetInstance()->PLAYER();
    if (player == nullptr) {
        return;
    }
    // For a player at (100, 200) with a 16 x 10 box and a frame height of 44, the stick goes to x
    // = 100 - 12 = 88 and y = 200 - (10 + 37.4) = 152.6.
    placeAt(player->x - 0.75f * player->width,
            player->y - (player->height + 0.85f * static_cast<float>(frameHeight())));
    z = player->z + 1;
    alpha = player->alpha;
}

void Palo_bruno::showPose() {
    const std::string_view code = World::JOYSTICK != nullptr ? World::JOYSTICK->STATE : ControlInfo::IDLE_DIR;
    // A code that gives no stride falls through to the standing heading; if there is none either,
    // the pose stays as it was.
    if (const std::optional<Stride> stride = facing.walk(code)) {
        showPose(stride->heading);
        // A stride without a mirror value keeps the last flipX.
        if (stride->mirrored) {
            flipX = *stride->mirrored;
        }
    } else if (const std::optional<Heading> heading = facing.stand()) {
        showPose(*heading);
    }
}

void Palo_bruno::showPose(Heading heading) {
    const StickPose& pose = poseOf(heading);
    showFrame(pose.frame);
    currentAnim = pose.swing;
}

void Palo_bruno::onButtonSignal(const std::string& message) {
    if (message == "palo_pressed") {
        play(currentAnim, true);
    }
}
