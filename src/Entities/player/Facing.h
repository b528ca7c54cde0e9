#pragma once

#include <optional>
#include <string_view>

// The five directions a walker's pictures are drawn in; the right-facing ones are the left ones
// mirrored.
enum class Heading { Down, DownLeft, Left, Up, UpLeft };

// A step taken on a held joystick direction: the drawn heading, the sign of the velocity on each axis
// (-1, 0 or +1) and the mirroring (none: keep the mirroring of the last horizontal move).
struct Stride {
    Heading heading;
    int dx;
    int dy;
    std::optional<bool> mirrored;
};

// The directions walked since the last idle frame, from which a walker picks its standing pose. The
// player and the stick overlay each keep their own.
class Facing {
  public:
    // A held direction code ("L", "UR", ...): the step it takes, with the flags updated. Horizontal
    // codes set their side and clear the other; vertical codes likewise; diagonals change only the
    // horizontal flags. Any other code ("C") gives none and changes nothing.
    std::optional<Stride> walk(std::string_view code);

    // An idle frame: the standing heading the flags call for (the last matching rule wins: up, down,
    // a side, up with a side, down with a side), then all four flags are cleared. None when no flag
    // is set.
    std::optional<Heading> stand();

    bool isUp = false;
    bool isDown = false;
    bool isLeft = false;
    bool isRight = false;
};
