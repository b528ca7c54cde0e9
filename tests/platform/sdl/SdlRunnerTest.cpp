/*
 * Runs a tiny probe application through runSdlApplication and checks what can be seen from
 * outside: the exit code, the order of callbacks, frame times, printed text and screenshot pixels.
 * The fixture's run builds an argument list and supplies a factory for the application, whose
 * engine opens a screen that draws one square. Application, screen and lifecycle listeners write
 * into one journal owned by the fixture, so a test can set a per-frame hook before the run and
 * read the record after it. The first three steps in the journal are the startup ones, which is
 * why several tests skip them before comparing.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/app/Lifecycle.h"
#include "platform/app/Services.h"
#include "platform/backend/GameBackend.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/Screen.h"
#include "platform/sdl/SdlDeleter.h"
#include "platform/sdl/SdlRunner.h"
#include "platform/time/Clock.h"
#include "platform/video/Renderer.h"

namespace platform {
namespace {

// What the tiny application saw, in order.
struct Journal {
    std::vector<std::string> steps;
    // Gets one entry per screen update, so its size doubles as the current frame number wherever
    // the screen needs one.
    std::vector<double> elapsed;
    std::vector<std::int64_t> clockMs;
    // Runs inside the screen's update of each frame, numbered from 1.
    std::function<void(int frame)> onFrame = [](int) {};
    Services* services = nullptr;  // the run's, once the application is made
};

// Draws a red 20 x 20 square at (10, 10) over a blue clear colour and notes every update.
class SquareScreen : public Screen {
  public:
    explicit SquareScreen(Journal& journal) : journal_(journal) {}

    // Builds the texture from 16 opaque RGBA pixels, matching the 4 x 4 size passed to the
    // renderer. It has to run before draw, which dereferences the texture without a check.
    void create() override {
        journal_.steps.push_back("screen create");
        std::vector<std::uint8_t> red;
        for (int i = 0; i < 16; ++i) {
            red.insert(red.end(), {255, 0, 0, 255});
        }
        square_ = engine().services().renderer.createTexture(red, 4, 4);
        engine().setClearColor(Color{0, 0, 255});
    }

    void update(double elapsed) override {
        Screen::update(elapsed);
        // Recorded before anything below reads the size: in the first update the size becomes 1,
        // so the step texts and the hook count frames from 1.
        journal_.elapsed.push_back(elapsed);
        journal_.clockMs.push_back(engine().services().clock.nowMs());
        const Pointer& pointer = engine().pointer();
        if (pointer.pressed()) {
            journal_.steps.push_back("pressed at " +
                                     std::to_string(static_cast<int>(pointer.screenPosition().x)) + "," +
                                     std::to_string(static_cast<int>(pointer.screenPosition().y)) +
                                     " in frame " + std::to_string(journal_.elapsed.size()));
        }
        // Tested separately from the press, not as an alternative to it, so a frame that reports
        // both would leave two steps, press first.
        if (pointer.released()) {
            journal_.steps.push_back("released in frame " + std::to_string(journal_.elapsed.size()));
        }
        // Called last, so the hook finds this frame's time, clock and pointer steps already in the
        // journal.
        journal_.onFrame(static_cast<int>(journal_.elapsed.size()));
    }

    void draw(Renderer& renderer) override {
        Screen::draw(renderer);
        renderer.drawTexture(*square_, Rect{0, 0, 4, 4}, Rect{10, 10, 20, 20}, DrawStyle{});
    }

  private:
    Journal& journal_;
    std::unique_ptr<Texture> square_;
};

// The smallest application that can be run: it owns an engine sized to the renderer's output and
// notes its own construction and creation. It keeps references to the services and the journal, so
// both must outlive it; the journal does, being a member of the fixture.
class ProbeApplication : public Application {
  public:
    ProbeApplication(Services& services, Journal& journal)
        : journal_(journal),
          lifecycleNoted_(noteLifecycle(services.lifecycle, journal)),
          engine_(services,
                  Engine::Config{services.renderer.outputWidth(), services.renderer.outputHeight(), 1, 60},
                  [&journal] { return std::make_unique<SquareScreen>(journal); }) {
        journal_.services = &services;
        journal_.steps.push_back("constructed");
    }

    void create() override { journal_.steps.push_back("create"); }
    Engine& engine() override { return engine_; }

  private:
    // Registers the listeners from the initialiser list and returns a dummy true, because only an
    // initialiser can run before the engine member is constructed.
    static bool noteLifecycle(Lifecycle& lifecycle, Journal& journal) {
        lifecycle.on(Lifecycle::Event::Deactivate, [&journal] { journal.steps.push_back("deactivate"); });
        lifecycle.on(Lifecycle::Event::Activate, [&journal] { journal.steps.push_back("activate"); });
        lifecycle.on(Lifecycle::Event::Exiting, [&journal] { journal.steps.push_back("exiting"); });
        return true;
    }

    Journal& journal_;
    // Its place matters more than its value: members are initialised in declaration order, so
    // standing before engine_ puts the journal's listeners in place before the engine is built.
    // Moving it below would change that order.
    bool lifecycleNoted_;
    Engine engine_;
};

class SdlRunnerTest : public testing::Test {
  protected:
    // Removes every registered path, including files the test never created; the result of the
    // removal is ignored, so a missing file does no harm.
    ~SdlRunnerTest() override {
        for (const std::string& file : files_) {
            std::remove(file.c_str());
        }
    }

    // Returns a path in the test temp directory and registers it for removal. With no content
    // nothing is written, which suits screenshots: the run creates the file and the destructor
    // still deletes it.
    std::string tempFile(const std::string& name, const std::string& content = {}) {
        std::string path = testing::TempDir() + "sdl_runner_test_" + name;
        if (!content.empty()) {
            std::ofstream(path) << content;
        }
        files_.push_back(path);
        return path;
    }

    // Takes the arguments by value because it puts a program name in front and hands out mutable
    // pointers into the strings. The pointers are gathered after the insertion, which may move the
    // strings. They stay valid for the whole call.
    int run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "ralvoria");
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        // Ends the array with a null as main's argv does; the count passed below comes from
        // arguments and so leaves it out.
        argv.push_back(nullptr);
        return runSdlApplication(static_cast<int>(arguments.size()), argv.data(), [this](Services& services) {
            // Counts factory calls, so a test can prove that a run stopped before making any
            // application.
            applicationsMade_++;
            return std::make_unique<ProbeApplication>(services, journal_);
        });
    }

    Journal journal_;
    int applicationsMade_ = 0;
    std::vector<std::string> files_;
};

// Expects four bytes per pixel in R, G, B, A order and coordinates inside the surface; nothing is
// checked. Rows are stepped by pitch, which may exceed width times four. With a pitch of 256,
// pixel (10, 10) starts at byte 10 * 256 + 10 * 4 = 2600.
SDL_Color pixelAt(SDL_Surface& surface, int x, int y) {
    const auto* pixel = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch + x * 4;
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

TEST_F(SdlRunnerTest, HeadlessRunStartsInOrderDrawsAndWritesTheScreenshot) {
    std::string shot = tempFile("square.png");
    ASSERT_EQ(run({"--headless", "--fixed-step", "--window", "64x48", "--frames", "3", "--screenshot",
                   "2:" + shot}),
              0);

    // Stops the test here if startup was cut short, since the range below reads three elements.
    ASSERT_GE(journal_.steps.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(journal_.steps.begin(), journal_.steps.begin() + 3),
              (std::vector<std::string>{"constructed", "create", "screen create"}));
    EXPECT_EQ(journal_.elapsed.size(), 3u);

    SdlPtr<SDL_Surface> loaded(IMG_Load(shot.c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    // The loaded image may have another pixel layout; converting to RGBA32 gives the byte order
    // that pixelAt reads on any platform.
    SdlPtr<SDL_Surface> image(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    EXPECT_EQ(image->w, 64);
    EXPECT_EQ(image->h, 48);
    // The square starts at 10 and is 20 wide, so it covers 10 to 29. These points are its first
    // corner, its middle and its last corner; the next group begins one pixel outside at 9 and 30.
    for (auto [x, y] : {std::pair{10, 10}, std::pair{20, 20}, std::pair{29, 29}}) {
        SDL_Color colour = pixelAt(*image, x, y);
        EXPECT_EQ((std::vector<int>{colour.r, colour.g, colour.b}), (std::vector<int>{255, 0, 0}))
            << x << "," << y;
    }
    for (auto [x, y] : {std::pair{9, 9}, std::pair{30, 30}, std::pair{63, 47}}) {
        SDL_Color colour = pixelAt(*image, x, y);
        EXPECT_EQ((std::vector<int>{colour.r, colour.g, colour.b}), (std::vector<int>{0, 0, 255}))
            << x << "," << y;
    }
}

TEST_F(SdlRunnerTest, WindowRunDrawsThroughTheWindowsRenderer) {
    // Without --headless the window is opened on the video driver the environment names (the
    // dummy one in tests), so the window's renderer, its pacing and its screenshot are exercised.
    std::string shot = tempFile("window.png");
    ASSERT_EQ(run({"--fixed-step", "--window", "64x48", "--frames", "2", "--screenshot", "2:" + shot}), 0);
    SdlPtr<SDL_Surface> loaded(IMG_Load(shot.c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    SdlPtr<SDL_Surface> image(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    EXPECT_EQ(image->w, 64);
    EXPECT_EQ(image->h, 48);
    SDL_Color inside = pixelAt(*image, 15, 15);
    EXPECT_EQ((std::vector<int>{inside.r, inside.g, inside.b}), (std::vector<int>{255, 0, 0}));
}

TEST_F(SdlRunnerTest, FixedStepFramesLastASixtiethAndTheClockMovesWithThem) {
    ASSERT_EQ(run({"--headless", "--fixed-step", "--window", "64x48", "--frames", "6"}), 0);
    ASSERT_EQ(journal_.elapsed.size(), 6u);
    for (double elapsed : journal_.elapsed) {
        EXPECT_DOUBLE_EQ(elapsed, 1.0 / 60);
    }
    // These are whole milliseconds of n * 1000 / 60, rounded down: frame 2 gives 33.3, so 33, and
    // frame 4 gives 66.7, so 66. Adding a rounded 16 each frame would drift to 96 by frame 6
    // instead of 100.
    EXPECT_EQ(journal_.clockMs, (std::vector<std::int64_t>{16, 33, 50, 66, 83, 100}));
}

TEST_F(SdlRunnerTest, ZeroFramesStartsTheApplicationAndExits) {
    ASSERT_EQ(run({"--headless", "--fixed-step", "--frames", "0"}), 0);
    EXPECT_EQ(journal_.steps, (std::vector<std::string>{"constructed", "create", "screen create"}));
    EXPECT_TRUE(journal_.elapsed.empty());
}

// The script mixes a comment, a blank line and two events; only the events leave steps, each in
// the very frame its line names.
TEST_F(SdlRunnerTest, ScriptedTouchesArriveBeforeTheirFrame) {
    std::string touches = tempFile("touches.txt", "# tap\n2 down 20 30\n\n4 up 20 30\n");
    ASSERT_EQ(run({"--headless", "--fixed-step", "--window", "64x48", "--frames", "5", "--touches", touches}),
              0);
    std::vector<std::string> input(journal_.steps.begin() + 3, journal_.steps.end());
    EXPECT_EQ(input, (std::vector<std::string>{"pressed at 20,30 in frame 2", "released in frame 4"}));
}

TEST_F(SdlRunnerTest, FocusAndClosingReachTheLifecycleInOrderAndEndTheRun) {
    journal_.onFrame = [](int frame) {
        if (frame != 1) {
            return;
        }
        for (SDL_WindowEventID id :
             {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_CLOSE}) {
            SDL_Event event{};
            event.type = SDL_WINDOWEVENT;
            event.window.event = id;
            // SDL copies the event into its queue, so the local variable may go out of scope. The
            // events wait there until the runner next reads the queue, after this update.
            SDL_PushEvent(&event);
        }
    };
    ASSERT_EQ(run({"--headless", "--fixed-step", "--window", "64x48", "--frames", "10"}), 0);
    std::vector<std::string> after(journal_.steps.begin() + 3, journal_.steps.end());
    EXPECT_EQ(after, (std::vector<std::string>{"deactivate", "activate", "exiting"}));
    // Ten frames were allowed, but the close event ends the run before a second update.
    EXPECT_EQ(journal_.elapsed.size(), 1u);
}

// The screen is updated in frames 1, 5 and 6 only, which makes three of the six frames.
TEST_F(SdlRunnerTest, ScriptedFocusLinesActLikeTheWindowsFocus) {
    // A second deactivate without an activate between changes nothing, as with the window.
    std::string script = tempFile("focus.txt", "2 deactivate\n3 deactivate\n5 activate\n");
    ASSERT_EQ(run({"--headless", "--fixed-step", "--window", "64x48", "--frames", "6", "--touches", script}),
              0);
    std::vector<std::string> after(journal_.steps.begin() + 3, journal_.steps.end());
    EXPECT_EQ(after, (std::vector<std::string>{"deactivate", "activate"}));
    EXPECT_EQ(journal_.elapsed.size(), 3u);  // the engine's pause screen was on top in frames 2 to 4
}

TEST_F(SdlRunnerTest, OfflineScoresAreOnTheRankingBoardFromTheFirstFrame) {
    std::string board = tempFile("board.txt", "# player value\nana 300\nluis 900\nana 0\n");
    std::vector<ScoreEntry> received;
    journal_.onFrame = [this, &received](int frame) {
        if (frame == 1) {
            journal_.services->backend.fetchScores(
                "clasificacion", "allTime", [&received](const std::vector<ScoreEntry>& e) { received = e; },
                [](const std::string& message) { FAIL() << message; });
        }
    };
    ASSERT_EQ(
        run({"--headless", "--fixed-step", "--window", "64x48", "--frames", "3", "--offline-scores", board}),
        0);
    // The board comes back sorted from highest to lowest, not in file order. Both rows for the
    // same player are kept, and a score of 0 counts as an entry.
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].playerName, "luis");
    EXPECT_EQ(received[0].value, 900);
    EXPECT_EQ(received[1].playerName, "ana");
    EXPECT_EQ(received[1].value, 300);
    EXPECT_EQ(received[2].value, 0);
}

TEST_F(SdlRunnerTest, MalformedOptionsOrTouchesExitWithTwoBeforeAnythingStarts) {
    std::string badTouches = tempFile("bad_touches.txt", "1 down 5 5\n2 press 5 5\n");
    std::string badScores = tempFile("bad_scores.txt", "ana 300\nluis lots\n");
    // Covers a frame count that is no number, an unknown option, a bad second line in each kind of
    // file, a missing file of each kind, and a screenshot set for frame 4 of a 3-frame run.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--headless", "--frames", "many"}, std::vector<std::string>{"--bogus"},
          std::vector<std::string>{"--headless", "--touches", badTouches},
          std::vector<std::string>{"--headless", "--touches", testing::TempDir() + "no_such_touches.txt"},
          std::vector<std::string>{"--headless", "--offline-scores", badScores},
          std::vector<std::string>{"--headless", "--offline-scores",
                                   testing::TempDir() + "no_such_board.txt"},
          std::vector<std::string>{"--headless", "--frames", "3", "--screenshot",
                                   "4:" + tempFile("late.png")}}) {
        EXPECT_EQ(run(arguments), 2) << arguments.back();
    }
    EXPECT_EQ(applicationsMade_, 0);
}

TEST_F(SdlRunnerTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    EXPECT_EQ(
        run({"--headless", "--fixed-step", "--frames", "2", "--screenshot", "1:/nonexistent/dir/a.png"}), 1);
    // The failed write at frame 1 does not cut the run short: frame 2 is still updated, and the
    // failure shows in the exit code.
    EXPECT_EQ(journal_.elapsed.size(), 2u);
}

// The window closed (or a signal, which SDL turns into the same quit) before a screenshot's frame:
// the run fails and names the screenshot it did not take.
TEST_F(SdlRunnerTest, AScreenshotStillMissingWhenTheRunEndsFailsTheRunAndIsNamed) {
    journal_.onFrame = [](int frame) {
        if (frame == 2) {
            SDL_Event event{};
            event.type = SDL_QUIT;
            SDL_PushEvent(&event);
        }
    };
    std::string taken = tempFile("taken.png");
    std::string missing = tempFile("missing.png");
    testing::internal::CaptureStderr();
    // No frame limit is given, so the quit event pushed in frame 2 is what ends this run. Frame
    // 1's screenshot is already taken by then, while frame 5 is never reached.
    int exitCode = run({"--headless", "--fixed-step", "--window", "64x48", "--screenshot", "1:" + taken,
                        "--screenshot", "5:" + missing});
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(journal_.elapsed.size(), 2u);
    EXPECT_EQ(said,
              "ralvoria: the run ended after frame 2, before frame 5 of the screenshot " + missing + "\n");
    EXPECT_TRUE(std::ifstream(taken).good());
}

TEST_F(SdlRunnerTest, HelpPrintsTheUsageAndExitsWithZeroBeforeAnythingStarts) {
    for (const char* help : {"--help", "-h"}) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(run({"--headless", help}), 0) << help;
        std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_NE(printed.find("--screenshot FRAME:FILE"), std::string::npos) << printed;
    }
    // The journal and this counter are shared by both passes of the loop, so zero here covers the
    // long and the short option.
    EXPECT_EQ(applicationsMade_, 0);
}

// A factory that yields no application gives exit code 1, unlike malformed options, which give 2.
TEST(SdlRunnerFactoryTest, NoApplicationFailsTheRun) {
    std::vector<std::string> arguments{"ralvoria", "--headless", "--frames", "1"};
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    EXPECT_EQ(
        runSdlApplication(static_cast<int>(argv.size()), argv.data(), [](Services&) { return nullptr; }), 1);
}

}  // namespace
}  // namespace platform
