#pragma once

#include <string_view>

namespace resource {

enum class AssetKind { Picture, Sound, Text };

// A handle to one embedded asset: the table constant's name, the file it was made from, and its name in
// the asset pack. Two handles are the same asset when they name the same pack entry, whatever constant
// holds them (SALIR_BTN_X1 and SALIR_BTN).
struct Asset {
    std::string_view constant;  // "SALIR_BTN"
    std::string_view file;      // "salir_btn_x1.png", as the asset table gives it
    std::string_view packName;  // "img/salir_btn_x1.png"
    AssetKind kind;

    friend constexpr bool operator==(const Asset& a, const Asset& b) {
        return a.packName == b.packName && a.kind == b.kind;
    }
};

}  // namespace resource
