#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "src/util/randomBetween.h"

namespace platform {
class DeviceQuery;
class GlyphFont;
}  // namespace platform

class Controller;
class GameState;
class Inventario_btn;
class Mapa_btn;

// The class-wide state the level and the screens share: the level's counters, the fonts, the level's
// on-screen controls, the device record and the position tables of level 1. Never instantiated.
class World {
  public:
    World() = delete;

    // A tile of the 64 x 64 map of level 1 (tiles of 32 pixels).
    struct TilePosition {
        int column = 0;
        int row = 0;
        bool operator==(const TilePosition&) const = default;
    };
    // A rat's run: from its start tile to `end`, a column for "horizontal", a row for "vertical".
    struct RatRun {
        int column = 0;
        int row = 0;
        int end = 0;
        std::string_view direction;
        bool operator==(const RatRun&) const = default;
    };
    struct DeviceRecord {
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        std::string device;
    };

    // The score of the level: coins, money from barrels and chests.
    static inline std::uint32_t COINS_COLLECTED = 0;
    // Soldiers captured by the allies.
    static inline std::uint32_t ENEMIES_COLLECTED = 0;
    // Soldiers still to remove; the boss stage opens at 0.
    static inline std::uint32_t TOTAL_ENEMIES = 15;
    // One soldier fewer in TOTAL_ENEMIES, never below 0.
    static void enemyRemoved();

    // Built by the splash screen each time it is entered; null before.
    static inline std::shared_ptr<platform::GlyphFont> MAIN_FONT20;
    static inline std::shared_ptr<platform::GlyphFont> MAIN_FONT24;
    static inline std::shared_ptr<platform::GlyphFont> MAIN_FONT28;
    static inline std::shared_ptr<platform::GlyphFont> MAIN_FONT32;
    static inline std::shared_ptr<platform::GlyphFont> P8_FONT18;
    static inline std::shared_ptr<platform::GlyphFont> P8_FONT24;
    static inline std::shared_ptr<platform::GlyphFont> P8_FONT32;
    // Lets go of the seven fonts: their atlases are the renderer's textures, so the application
    // drops them as it ends, while the renderer is still there.
    static void releaseFonts();

    // The last level built and its controls; null until the first level, never cleared after.
    static inline Controller* JOYSTICK = nullptr;
    static inline Inventario_btn* MOCHILA = nullptr;
    static inline Mapa_btn* MAPA = nullptr;
    static inline GameState* GAMESTATE = nullptr;

    // The device record, built on the first read from GlobalData's device and never changed after.
    static const DeviceRecord& DEVICE();
    // A fresh record from GlobalData's device (no device reads as an empty system name).
    static DeviceRecord getDeviceDetails();
    static DeviceRecord getDeviceDetails(const platform::DeviceQuery& device);

    static constexpr std::array<TilePosition, 21> ENEMIES_POSITIONS_LEVEL1{{
        {17, 2},  {34, 2},  {23, 21}, {5, 25},  {5, 28},  {5, 14},  {5, 20},
        {10, 35}, {29, 17}, {28, 17}, {44, 47}, {47, 35}, {50, 18}, {51, 13},
        {47, 26}, {31, 55}, {32, 59}, {32, 54}, {8, 39},  {17, 21}, {34, 10},
    }};
    static constexpr std::array<TilePosition, 3> SPANISH_POSITIONS_LEVEL1{{{34, 38}, {16, 10}, {47, 4}}};
    static constexpr std::array<TilePosition, 5> RALVO_POSITIONS_LEVEL1{
        {{29, 40}, {21, 35}, {43, 35}, {34, 28}, {20, 39}}};
    static constexpr std::array<TilePosition, 5> PALO_POSITIONS_LEVEL1{
        {{35, 17}, {42, 47}, {49, 38}, {44, 41}, {33, 48}}};
    static constexpr std::array<TilePosition, 3> PALO_POSITIONS_FINAL_LEVEL1{{{16, 18}, {24, 32}, {24, 23}}};
    static constexpr std::array<RatRun, 6> RATS_POSITIONS_LEVEL1{{
        {32, 37, 39, "vertical"},
        {8, 37, 13, "horizontal"},
        {40, 46, 48, "vertical"},
        {58, 25, 62, "horizontal"},
        {52, 35, 56, "horizontal"},
        {51, 39, 42, "vertical"},
    }};
    static constexpr std::array<TilePosition, 24> COINS_POSITIONS_LEVEL1{{
        {20, 35}, {21, 35}, {22, 35}, {18, 15}, {18, 14}, {40, 23}, {39, 23}, {56, 33},
        {57, 33}, {54, 42}, {55, 42}, {33, 49}, {34, 19}, {34, 18}, {34, 5},  {23, 22},
        {24, 22}, {11, 27}, {10, 27}, {12, 11}, {10, 11}, {43, 4},  {43, 5},  {43, 6},
    }};
    static constexpr std::array<TilePosition, 10> ITEMS_POSITIONS_LEVEL1{{
        {9, 4},
        {37, 9},
        {53, 2},
        {60, 7},
        {2, 18},
        {59, 38},
        {33, 61},
        {0, 38},
        {34, 0},
        {63, 40},
    }};
    static constexpr std::array<TilePosition, 5> BARRILES_ARDIENDO_LEVEL1{
        {{38, 47}, {10, 39}, {49, 32}, {60, 17}, {58, 42}}};
    static constexpr std::array<TilePosition, 11> BARRILES_ROTOS_LEVEL1{{
        {9, 35},
        {28, 28},
        {57, 34},
        {9, 17},
        {47, 14},
        {46, 46},
        {15, 32},
        {45, 25},
        {15, 5},
        {62, 25},
        {46, 42},
    }};
    static constexpr std::array<TilePosition, 3> COFRES_LEVEL1{{{3, 3}, {59, 15}, {1, 36}}};

    // A copy of a table that its reader may reorder and take rows from.
    template <typename Row, std::size_t N>
    static std::vector<Row> deepCopy(const std::array<Row, N>& table) {
        return std::vector<Row>(table.begin(), table.end());
    }

    // Shuffles the rows in place by swaps (every order equally likely), drawing from the run's random.
    template <typename Row>
    static void swapShuffle(std::vector<Row>& rows) {
        for (std::size_t i = rows.size(); i > 1; --i) {
            auto j = static_cast<std::size_t>(util::randomBetween(0, static_cast<int>(i) - 1));
            std::swap(rows[i - 1], rows[j]);
        }
    }
};
