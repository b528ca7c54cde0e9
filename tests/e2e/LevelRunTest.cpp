/*
 * Plays one scripted run of the level for the whole suite and saves five screenshots on the way;
 * the tests then compare pairs of them inside fixed screen rectangles. The seed, window size and
 * fixed step keep the scene the same from run to run, which the rectangles and frame numbers
 * depend on.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/GameProcess.h"
#include "tests/e2e/LevelRunScript.h"

namespace {

using e2e::GameProcess;

namespace fs = std::filesystem;

using Picture = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Gives an empty Picture when the file cannot be loaded, which the tests assert on. Converting to
// RGBA32 fixes four bytes a pixel, as changedShare's pointer steps require.
Picture load(const fs::path& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    SDL_Surface* rgba =
        loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    return {rgba, &SDL_FreeSurface};
}

// The share of the rectangle's pixels whose colour differs clearly between the two pictures.
double changedShare(const SDL_Surface& a, const SDL_Surface& b, SDL_Rect area) {
    // The area must lie inside both pictures and must not be empty, since its size is the divisor.
    int changed = 0;
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            // Rows are stepped by pitch, as a surface may pad them beyond width * 4 bytes.
            const auto* pa = static_cast<const Uint8*>(a.pixels) + y * a.pitch + x * 4;
            const auto* pb = static_cast<const Uint8*>(b.pixels) + y * b.pitch + x * 4;
            const int difference =
                std::abs(pa[0] - pb[0]) + std::abs(pa[1] - pb[1]) + std::abs(pa[2] - pb[2]);
            // A change of 20 in each channel sums to 60 and does not count; 21 in each makes 63
            // and does. Alpha is left out.
            changed += difference > 60 ? 1 : 0;
        }
    }
    return static_cast<double>(changed) / (area.w * area.h);
}

// The level run of LevelRunScript.h, with screenshots on the way.
class LevelRun : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Set before the loop below, because shot() builds its paths from it.
        directory_ = fs::temp_directory_path() / ("ralvoria_level_run_" + std::to_string(getpid()));
        fs::create_directories(directory_);
        std::vector<std::string> arguments{"--headless", "--fixed-step",
                                           "--seed",     "4",
                                           "--window",   "1136x640",
                                           "--frames",   std::to_string(e2e::kLevelRunFrames),
                                           "--touches",  e2e::kLevelRunTouchesFile};
        // The tests load these same frames by number, and all lie within the 1530 played.
        for (int frame : {1059, 1250, 1438, 1490, 1506}) {
            arguments.push_back("--screenshot");
            arguments.push_back(std::to_string(frame) + ":" + shot(frame).string());
        }
        run_ = GameProcess::run(arguments);
        IMG_Init(IMG_INIT_PNG);
    }
    static void TearDownTestSuite() { fs::remove_all(directory_); }

    static fs::path shot(int frame) { return directory_ / ("level_" + std::to_string(frame) + ".png"); }

    // Static, since each test gets its own fixture object but shares the one run.
    static inline fs::path directory_;
    static inline GameProcess run_;
};

// The stick button's place on the screen: W - (200 + 30), H - (200 + 150), 200 pixels a side; inset.
constexpr SDL_Rect kStickButton{926, 310, 160, 160};
// A band of the street above the boy, clear of the Hud.
constexpr SDL_Rect kStreet{300, 130, 500, 100};
// Centred on x = 568, the middle of the 1136-pixel window.
constexpr SDL_Rect kBoy{528, 230, 80, 100};

TEST_F(LevelRun, TheRunEndsCleanly) {
    EXPECT_EQ(run_.exitCode, 0) << run_.output;
}

TEST_F(LevelRun, TheJoystickWalksTheBoyAlongTheStreet) {
    Picture entered = load(shot(1059));
    Picture walking = load(shot(1250));
    ASSERT_TRUE(entered && walking) << run_.output;
    EXPECT_GT(changedShare(*entered, *walking, kStreet), 0.2) << "the view follows the boy";
}

TEST_F(LevelRun, PickingUpTheStickShowsItsButtonAndATapSwingsIt) {
    Picture before = load(shot(1438));
    Picture picked = load(shot(1490));
    Picture swung = load(shot(1506));
    ASSERT_TRUE(before && picked && swung) << run_.output;
    EXPECT_GT(changedShare(*before, *picked, kStickButton), 0.5) << "the button appears with the stick";
    EXPECT_LT(changedShare(*picked, *swung, kStickButton), 0.05) << "a tap uses no strike";
    // The box holds 80 * 100 = 8000 pixels, so more than 160 must change.
    EXPECT_GT(changedShare(*picked, *swung, kBoy), 0.02) << "the stick swings over the boy";
}

}  // namespace
