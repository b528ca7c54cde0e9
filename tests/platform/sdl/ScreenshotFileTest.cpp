/*
 * Runs ScreenshotFile::write against real files in a folder of the test's own. The writer answers
 * with a string: empty for success, otherwise the reason it failed. Besides that answer the tests
 * look at what is on disk afterwards, comparing file contents and the set of names in the folder,
 * so a stray temporary file or a write through a link shows up. One test runs two writers on the
 * same path in parallel.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/ScreenshotFile.h"
#include "platform/sdl/SdlDeleter.h"
#include "platform/sdl/SdlLibraries.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A picture of noise from the seed: large enough that writing it takes a while, different for each seed.
SdlPtr<SDL_Surface> noise(std::uint32_t seed, int side = 256) {
    // The rows of a 32-bit surface have no padding, which is why the pixels can be filled below as
    // one run of side * side values.
    SdlPtr<SDL_Surface> picture(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32));
    auto* pixels = static_cast<std::uint32_t*>(picture->pixels);
    for (int i = 0; i < side * side; ++i) {
        // Unsigned arithmetic wraps, so the sequence is well defined and the same seed gives the
        // same picture on each run.
        seed = seed * 1664525u + 1013904223u;
        pixels[i] = seed | 0xff000000u;
    }
    return picture;
}

// A file that cannot be opened reads as an empty string, so a missing file fails the content
// comparisons instead of throwing.
std::string contentsOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class ScreenshotFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time apart. Removing the folder
        // first clears what an earlier process with the same id may have left.
        folder_ = fs::temp_directory_path() / ("ralvoria_shots_" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        shot_ = folder_ / "shot.png";
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The names in the folder.
    std::set<std::string> folderNames() const {
        // A directory is listed in no particular order; the set sorts the names so that two
        // listings can be compared directly.
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
    // The bytes the picture is written as.
    std::string pngOf(SDL_Surface& picture, const std::string& name) {
        // The expected bytes come from the same writer, so the test with two writers can compare
        // whole files byte for byte. The file is removed again to keep it out of later folder
        // listings.
        EXPECT_EQ(ScreenshotFile::write(picture, (folder_ / name).string()), "");
        std::string bytes = contentsOf(folder_ / name);
        fs::remove(folder_ / name);
        return bytes;
    }

    SdlLibraries libraries_{true};
    fs::path folder_;
    fs::path shot_;
};

TEST_F(ScreenshotFileTest, ReplacesARegularFileWithTheWholePictureAndLeavesNothingElse) {
    // The temporary stream closes at the end of this statement, so the old content is on disk
    // before the writer starts.
    std::ofstream(shot_, std::ios::binary) << "the old picture";
    SdlPtr<SDL_Surface> picture = noise(1, 16);
    // With the mask 027 a file created with the usual 0666 ends up as 0640, which the last check
    // of this test expects.
    mode_t savedMask = umask(027);
    std::string problem = ScreenshotFile::write(*picture, shot_.string());
    // The mask belongs to the whole process. It is put back before the first ASSERT, which would
    // leave the function early on a failure.
    umask(savedMask);
    ASSERT_EQ(problem, "");

    SdlPtr<SDL_Surface> loaded(IMG_Load(shot_.c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    EXPECT_EQ(loaded->w, 16);
    EXPECT_EQ(folderNames(), std::set<std::string>{"shot.png"});
    struct stat written {};
    ASSERT_EQ(stat(shot_.c_str(), &written), 0);
    EXPECT_EQ(written.st_mode & 0777, 0640u) << "the mode of any file made under the mask";
}

// A link, a FIFO or a folder at the path is refused and left as it was; what a link points to is
// never written.
TEST_F(ScreenshotFileTest, APathThatIsNotARegularFileIsRefusedAndLeftAlone) {
    const fs::path victim = folder_ / "victim.txt";
    std::ofstream(victim) << "keep me";
    const fs::path link = folder_ / "link.png";
    fs::create_symlink(victim, link);
    const fs::path danglingLink = folder_ / "dangling.png";
    // The target does not exist. A writer that followed the link would create nowhere.png, and the
    // comparison of folder names would show it.
    fs::create_symlink(folder_ / "nowhere.png", danglingLink);
    const fs::path fifo = folder_ / "fifo.png";
    // Opening a FIFO for writing normally waits for a reader, and none ever comes here: a writer
    // that opened it that way would hang and not just fail.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path directory = folder_ / "folder.png";
    fs::create_directory(directory);
    const std::set<std::string> before = folderNames();

    SdlPtr<SDL_Surface> picture = noise(2, 16);
    for (const fs::path& path : {link, danglingLink, fifo, directory}) {
        EXPECT_NE(ScreenshotFile::write(*picture, path.string()), "") << path;
    }
    EXPECT_EQ(folderNames(), before);
    EXPECT_EQ(contentsOf(victim), "keep me");
    // is_symlink looks at the path itself, so these two checks fail if a link was replaced by a
    // regular file.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_symlink(danglingLink));
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_directory(directory));
}

// Whatever is planted beside the path under a name a temporary file might take is not written
// through.
TEST_F(ScreenshotFileTest, ALinkPlantedBesideThePathIsNotWrittenThrough) {
    const fs::path victim = folder_ / "victim.txt";
    std::ofstream(victim) << "keep me";
    fs::create_symlink(victim, folder_ / "shot.png.part");
    SdlPtr<SDL_Surface> picture = noise(3, 16);
    ASSERT_EQ(ScreenshotFile::write(*picture, shot_.string()), "");
    EXPECT_EQ(contentsOf(victim), "keep me");
    // A PNG starts with a byte that is not text, followed by the letters PNG, hence the offset of
    // 1.
    EXPECT_EQ(contentsOf(shot_).substr(1, 3), "PNG");
}

// Two writers of one path at the same time each leave a whole picture: the path ends as one of the
// two, never a mix of them.
TEST_F(ScreenshotFileTest, TwoWritersOfOnePathLeaveOneWholePicture) {
    SdlPtr<SDL_Surface> first = noise(4);
    SdlPtr<SDL_Surface> second = noise(5);
    const std::string firstPng = pngOf(*first, "first.png");
    const std::string secondPng = pngOf(*second, "second.png");
    // If both pictures had the same bytes, the check for a mixed file below could not tell the
    // writers apart.
    ASSERT_NE(firstPng, secondPng);
    // How the two writers overlap differs from run to run, so several rounds are tried. From the
    // second round on they also replace an existing file.
    for (int round = 0; round < 10; ++round) {
        std::string firstProblem;
        std::string secondProblem;
        std::thread other([&] { secondProblem = ScreenshotFile::write(*second, shot_.string()); });
        firstProblem = ScreenshotFile::write(*first, shot_.string());
        // secondProblem is written by the other thread; joining first makes it valid to read.
        other.join();
        EXPECT_EQ(firstProblem, "");
        EXPECT_EQ(secondProblem, "");
        std::string written = contentsOf(shot_);
        ASSERT_TRUE(written == firstPng || written == secondPng) << "round " << round << ": a torn picture";
    }
    EXPECT_EQ(folderNames(), std::set<std::string>{"shot.png"});
}

TEST_F(ScreenshotFileTest, AMissingFolderGivesAReason) {
    SdlPtr<SDL_Surface> picture = noise(6, 16);
    EXPECT_NE(ScreenshotFile::write(*picture, (folder_ / "missing" / "shot.png").string()), "");
    // The failed write must not have created the missing folder either.
    EXPECT_EQ(folderNames(), std::set<std::string>{});
}

}  // namespace
}  // namespace platform
