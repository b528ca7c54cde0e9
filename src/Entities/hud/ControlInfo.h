#pragma once

#include <string_view>

// The joystick's direction codes: where the knob stands from the base's centre (screen y grows
// downward, so "D" is below).
class ControlInfo {
  public:
    ControlInfo() = delete;

    static constexpr std::string_view IDLE_DIR = "C";
    static constexpr std::string_view LEFT_DIR = "L";
    static constexpr std::string_view RIGHT_DIR = "R";
    static constexpr std::string_view UP_DIR = "U";
    static constexpr std::string_view DOWN_DIR = "D";
    static constexpr std::string_view UP_LEFT_DIR = "UL";
    static constexpr std::string_view UP_RIGHT_DIR = "UR";
    static constexpr std::string_view DOWN_LEFT_DIR = "DL";
    static constexpr std::string_view DOWN_RIGHT_DIR = "DR";
};
