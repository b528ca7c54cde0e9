#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int exitCode = -1;
    std::string output;
};

GameRun runGame(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{RALVORIA_EXECUTABLE};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    pid_t child = 0;
    int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    GameRun run;
    std::array<char, 4096> buffer;
    for (ssize_t n; (n = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;) {
        run.output.append(buffer.data(), static_cast<std::size_t>(n));
    }
    close(pipeEnds[0]);
    int status = 0;
    if (spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
    }
    return run;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A screenshot as RGBA pixels; null when it cannot be read.
Surface loadScreenshot(const fs::path& path) {
    Surface loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        return nullptr;
    }
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// The share of the picture's pixels in which blue clearly leads red: the level select's sea-blue
// background, against the parchment and wood of the menus and the splash's sand.
double blueShare(const SDL_Surface& shot) {
    long blue = 0;
    for (int y = 0; y < shot.h; y += 4) {
        for (int x = 0; x < shot.w; x += 4) {
            const auto* pixel = static_cast<const std::uint8_t*>(shot.pixels) + y * shot.pitch + x * 4;
            blue += pixel[2] > pixel[0] + 40 ? 1 : 0;
        }
    }
    return static_cast<double>(blue) / ((shot.w / 4 + 1) * (shot.h / 4 + 1));
}

// The screen-pixel centres of the menu's play button and of the exit button at one window size.
struct Screen {
    int width;
    int height;
    int playX;
    int playY;
    int exitX;
    int exitY;
};

class FrontEndRunTest : public ::testing::TestWithParam<Screen> {
  protected:
    void SetUp() override { ASSERT_EQ(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, IMG_INIT_PNG); }
    void TearDown() override {
        IMG_Quit();
        fs::remove_all(dir_);
    }

    fs::path dir_ = fs::temp_directory_path() /
                    ("ralvoria_e2e_" + std::to_string(getpid()) + "_" + std::to_string(GetParam().width));
};

// Splash (3 s and a half-second fade), menu (its buttons act 3 s after it appears), the play button,
// a second of fade, the level select (its level buttons after 3 s), the exit button, the menu again.
TEST_P(FrontEndRunTest, SplashMenuLevelSelectAndBack) {
    const Screen& screen = GetParam();
    fs::create_directories(dir_);
    fs::path touches = dir_ / "touches.txt";
    {
        std::ofstream file(touches);
        file << "420 down " << screen.playX << ' ' << screen.playY << "\n"
             << "422 up " << screen.playX << ' ' << screen.playY << "\n"
             << "720 down " << screen.exitX << ' ' << screen.exitY << "\n"
             << "722 up " << screen.exitX << ' ' << screen.exitY << "\n";
    }
    struct Shot {
        int frame;
        const char* name;
    };
    const std::vector<Shot> shots = {{120, "splash"}, {410, "menu"}, {700, "levels"}, {900, "menu_again"}};
    std::vector<std::string> arguments = {
        "--headless", "--fixed-step",
        "--seed",     "5",
        "--window",   std::to_string(screen.width) + "x" + std::to_string(screen.height),
        "--frames",   "900",
        "--touches",  touches.string()};
    for (const Shot& shot : shots) {
        arguments.push_back("--screenshot");
        arguments.push_back(std::to_string(shot.frame) + ":" +
                            (dir_ / (std::string(shot.name) + ".png")).string());
    }
    GameRun run = runGame(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::map<std::string, double> blue;
    for (const Shot& shot : shots) {
        fs::path path = dir_ / (std::string(shot.name) + ".png");
        // RALVORIA_E2E_SHOTS names a folder that keeps the screenshots for a look by eye.
        if (const char* keep = std::getenv("RALVORIA_E2E_SHOTS")) {
            fs::copy_file(path, fs::path(keep) / (std::to_string(screen.width) + "_" + shot.name + ".png"),
                          fs::copy_options::overwrite_existing);
        }
        Surface picture = loadScreenshot(path);
        ASSERT_NE(picture, nullptr) << shot.name;
        EXPECT_EQ(picture->w, screen.width);
        EXPECT_EQ(picture->h, screen.height);
        blue[shot.name] = blueShare(*picture);
    }
    EXPECT_LT(blue["menu"], 0.3);
    EXPECT_GT(blue["levels"], 0.6);
    EXPECT_LT(blue["menu_again"], 0.3);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, FrontEndRunTest,
                         ::testing::Values(Screen{800, 480, 401, 154, 76, 451},
                                           Screen{1136, 640, 566, 193, 86, 601},
                                           Screen{2048, 1536, 714, 289, 184, 1462}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
