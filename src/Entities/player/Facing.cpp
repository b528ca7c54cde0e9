/*
 * Turns joystick codes into steps through a fixed table and remembers the directions walked in
 * four flags, from which stand picks one pose when the joystick is let go.
 */
#include "src/Entities/player/Facing.h"

#include <array>

namespace {

struct CodeStep {
    std::string_view code;
    Stride stride;
};

constexpr std::array<CodeStep, 8> kSteps{{
    {"L", {Heading::Left, -1, 0, false}},
    {"R", {Heading::Left, +1, 0, true}},
    {"U", {Heading::Up, 0, -1, std::nullopt}},
    {"D", {Heading::Down, 0, +1, std::nullopt}},
    {"UL", {Heading::UpLeft, -1, -1, false}},
    {"UR", {Heading::UpLeft, +1, -1, true}},
    {"DL", {Heading::DownLeft, -1, +1, false}},
    {"DR", {Heading::DownLeft, +1, +1, true}},
}};

}  // namespace

std::optional<Stride> Facing::walk(std::string_view code) {
    for (const CodeStep& step : kSteps) {
        if (step.code != code) {
            continue;
        }
        const Stride& stride = step.stride;
        // A diagonal leaves the vertical flags alone, so "U" then "UL" leads stand to UpLeft,
        // while "UL" straight from idle leads to Left.
        if (stride.dx != 0) {
            isLeft = stride.dx < 0;
            isRight = stride.dx > 0;
        } else {
            isUp = stride.dy < 0;
            isDown = stride.dy > 0;
        }
        return stride;
    }
    return std::nullopt;
}

std::optional<Heading> Facing::stand() {
    const bool side = isLeft || isRight;
    std::optional<Heading> heading;
    if (isUp) {
        heading = Heading::Up;
    }
    if (isDown) {
        heading = Heading::Down;
    }
    // Later tests override earlier ones, so the two diagonal cases must stay last.
    if (side) {
        heading = Heading::Left;
    }
    if (isUp && side) {
        heading = Heading::UpLeft;
    }
    if (isDown && side) {
        heading = Heading::DownLeft;
    }
    isUp = isDown = isLeft = isRight = false;
    return heading;
}
