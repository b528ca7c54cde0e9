// Checks the pictures of the characters, creatures and effects as the level uses them: their geometry
// rows, that every frame an animation shows has something in it (and the ones meant to be empty have
// nothing), that people and animals keep one feet line across their frames, that the frames of a cycle
// differ, and that drawing is repeatable.

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tools/artgen/ArtRegistry.h"
#include "tools/artgen/Families.h"

namespace {

// Lets a unique_ptr release a cairo surface through cairo's own call instead of delete.
struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

// One drawn picture with its frame size.
class Drawn {
  public:
    // Draws the whole sheet once; the other methods only read the finished pixels. The frame size
    // must not be zero, since frames are found by dividing by it.
    Drawn(const artgen::Picture& picture, int frameWidth, int frameHeight)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height)),
          frameWidth_(frameWidth),
          frameHeight_(frameHeight) {
        cairo_t* cr = cairo_create(surface_.get());
        picture.draw(cr, picture.width, picture.height);
        // The status has to be read before the context is destroyed. Cairo keeps the first error
        // of a context, so one check at the end covers all the drawing.
        status_ = cairo_status(cr);
        cairo_destroy(cr);
        // Cairo requires a flush before the pixel data is read directly.
        cairo_surface_flush(surface_.get());
    }

    cairo_status_t status() const { return status_; }
    // Counts whole frames only; a strip at the right or bottom edge that is narrower than a frame
    // is left out by the integer division.
    int frames() const { return columns() * (height() / frameHeight_); }

    std::uint8_t alpha(int frame, int x, int y) const {
        // Frames are numbered from left to right, then down. On a sheet with 4 columns, frame 5
        // lies in column 1 of row 1, so its pixels start one frame width across and one frame
        // height down. Nothing checks the range, so the frame must be below frames().
        const int fx = (frame % columns()) * frameWidth_ + x, fy = (frame / columns()) * frameHeight_ + y;
        const auto* data = cairo_image_surface_get_data(surface_.get());
        // Each pixel is one 32-bit word with alpha in its top byte, which is byte 3 on a
        // little-endian machine.
        return data[fy * cairo_image_surface_get_stride(surface_.get()) + fx * 4 + 3];
    }

    // The lowest row of the frame with solid paint (shadows are faint, even overlapping, and do not count);
    // -1 if none.
    int feetRow(int frame) const {
        // Searches upwards from the bottom edge, so the first solid pixel found gives the answer.
        // Rows count from 0 at the top of the frame.
        for (int y = frameHeight_ - 1; y >= 0; --y) {
            for (int x = 0; x < frameWidth_; ++x) {
                if (alpha(frame, x, y) >= 200) return y;
            }
        }
        return -1;
    }

    int inkedPixels(int frame) const {
        int count = 0;
        for (int y = 0; y < frameHeight_; ++y) {
            // Any coverage at all counts here, including the faint shadows that feetRow passes
            // over, so a result of 0 means the frame is fully transparent.
            for (int x = 0; x < frameWidth_; ++x) count += alpha(frame, x, y) > 0;
        }
        return count;
    }

    // The number of pixels whose colour or coverage differs between two frames.
    int difference(int a, int b) const {
        int count = 0;
        for (int y = 0; y < frameHeight_; ++y) {
            for (int x = 0; x < frameWidth_; ++x) count += pixel(a, x, y) != pixel(b, x, y);
        }
        return count;
    }

    // Returns a copy, so the bytes stay valid after a temporary Drawn and its surface are gone.
    std::vector<std::uint8_t> bytes() const {
        const auto* data = cairo_image_surface_get_data(surface_.get());
        return {data, data + cairo_image_surface_get_stride(surface_.get()) * height()};
    }

  private:
    int columns() const { return cairo_image_surface_get_width(surface_.get()) / frameWidth_; }
    int height() const { return cairo_image_surface_get_height(surface_.get()); }
    std::uint32_t pixel(int frame, int x, int y) const {
        const int fx = (frame % columns()) * frameWidth_ + x, fy = (frame / columns()) * frameHeight_ + y;
        const auto* data = cairo_image_surface_get_data(surface_.get());
        const auto* p = data + fy * cairo_image_surface_get_stride(surface_.get()) + fx * 4;
        // The top byte is widened to unsigned before the shift; as a plain int, an alpha of 128 or
        // more would be shifted into the sign bit.
        return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    }

    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface_;
    int frameWidth_, frameHeight_;
    cairo_status_t status_ = CAIRO_STATUS_SUCCESS;
};

struct Row {
    int width, height, frameWidth, frameHeight, minFrames;
};

// Reads the expected sizes from the table in the source tree, keyed by picture file. Fields are
// split at any white space, so a file name cannot contain a space. If the table cannot be opened
// the map stays empty, which the geometry test reports as missing rows.
std::map<std::string, Row> geometryRows() {
    std::map<std::string, Row> rows;
    std::ifstream in(RALVORIA_SOURCE_DIR "/tools/geometry/characters.tsv");
    std::string line;
    // The first line holds no picture and is dropped.
    std::getline(in, line);
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::istringstream fields(line);
        std::string file;
        // Zeroed first, so that fields absent from a short line read as 0.
        Row row{};
        fields >> file >> row.width >> row.height >> row.frameWidth >> row.frameHeight >> row.minFrames;
        rows[file] = row;
    }
    return rows;
}

class CharacterArt : public testing::Test {
  protected:
    // Runs once for the whole suite. The registry and rows are shared by all the tests, which must
    // therefore only read them.
    static void SetUpTestSuite() {
        registry_ = std::make_unique<artgen::ArtRegistry>();
        artgen::addCharacterPictures(*registry_);
        rows_ = geometryRows();
    }

    // The reference points into the shared registry. An unknown file throws, which fails the
    // calling test with the file's name.
    const artgen::Picture& picture(const std::string& file) const {
        for (const auto& picture : registry_->pictures()) {
            if (picture.file == file) return picture;
        }
        throw std::runtime_error("not drawn: " + file);
    }

    Drawn draw(const std::string& file) const {
        const Row& row = rows_.at(file);
        return Drawn(picture(file), row.frameWidth, row.frameHeight);
    }

    static std::unique_ptr<artgen::ArtRegistry> registry_;
    static std::map<std::string, Row> rows_;
};

std::unique_ptr<artgen::ArtRegistry> CharacterArt::registry_;
std::map<std::string, Row> CharacterArt::rows_;

TEST_F(CharacterArt, EveryPictureHasItsGeometryRowAndDrawsCleanly) {
    // Stops at once if the family gained or lost a picture, before the sizes are compared one by
    // one.
    ASSERT_EQ(registry_->pictures().size(), 17u);
    for (const auto& picture : registry_->pictures()) {
        SCOPED_TRACE(picture.file);
        // Must be fatal, because the lookup on the next line throws when the row is absent.
        ASSERT_TRUE(rows_.contains(picture.file)) << "no row in characters.tsv";
        const Row& row = rows_.at(picture.file);
        EXPECT_EQ(picture.width, row.width);
        EXPECT_EQ(picture.height, row.height);
        const Drawn drawn(picture, row.frameWidth, row.frameHeight);
        EXPECT_EQ(drawn.status(), CAIRO_STATUS_SUCCESS);
        EXPECT_GE(drawn.frames(), row.minFrames);
        // A frame number of 99 means "draw nothing": it must lie beyond the sheet.
        EXPECT_LT(drawn.frames(), 100);
    }
    // Each picture was found among the rows above, so equal counts mean that no row is left over.
    EXPECT_EQ(rows_.size(), registry_->pictures().size()) << "a row names a picture the family does not draw";
}

TEST_F(CharacterArt, DrawingIsRepeatable) {
    for (const auto& [file, row] : rows_) {
        SCOPED_TRACE(file);
        // Draws twice on separate surfaces and compares every byte, so any randomness or state
        // carried over between drawings shows up.
        EXPECT_EQ(draw(file).bytes(), draw(file).bytes());
    }
}

// The frames an animation shows hold a picture; the hit effect's resting frame, shown over the boy all
// the time, holds nothing.
TEST_F(CharacterArt, ShownFramesHaveInkAndTheRestingHitIsEmpty) {
    const std::map<std::string, std::vector<int>> blankFrames = {{"img/hit.png", {3}}};
    for (const auto& [file, row] : rows_) {
        SCOPED_TRACE(file);
        const Drawn drawn = draw(file);
        const auto blanks = blankFrames.contains(file) ? blankFrames.at(file) : std::vector<int>{};
        // Only the first minFrames frames are checked; a sheet may hold further cells that are not
        // tested.
        for (int frame = 0; frame < row.minFrames; ++frame) {
            const bool blank = std::find(blanks.begin(), blanks.end(), frame) != blanks.end();
            if (blank) {
                EXPECT_EQ(drawn.inkedPixels(frame), 0) << "frame " << frame << " should be empty";
            } else {
                // A few stray pixels are not enough: at least 21 must be painted.
                EXPECT_GT(drawn.inkedPixels(frame), 20) << "frame " << frame << " is (nearly) empty";
            }
        }
    }
}

struct FeetLine {
    const char* file;
    int row;                  // the lowest solid row every listed frame stands on
    std::vector<int> frames;  // the frames on the ground (leaps and clouds are not)
};

// Both ends are included, so range(0, 18) gives 19 frames; a start beyond the end gives an empty
// list.
std::vector<int> range(int from, int to) {
    std::vector<int> frames;
    for (int frame = from; frame <= to; ++frame) frames.push_back(frame);
    return frames;
}

TEST_F(CharacterArt, PeopleAndAnimalsKeepOneFeetLine) {
    // The list for perraco.png is written out because it leaves out frame 2, and rataH.png is
    // checked only for frames 6 and 7.
    const FeetLine lines[] = {
        {"img/bruno_full.png", 43, range(0, 18)},
        {"img/bruno_manco.png", 43, range(0, 19)},
        {"img/british.png", 43, range(0, 12)},
        {"img/asustado.png", 43, range(0, 1)},
        {"img/ralvo_full.png", 33, range(0, 15)},
        {"img/perraco.png", 59, {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
        {"img/rataH.png", 40, range(6, 7)},
        {"img/disparo_es.png", 58, range(0, 13)},
        {"img/blancos.png", 87, range(0, 33)},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.file);
        const Drawn drawn = draw(line.file);
        // A frame without solid paint gives -1 and so fails here too.
        for (int frame : line.frames) EXPECT_EQ(drawn.feetRow(frame), line.row) << "frame " << frame;
    }
}

struct Cycle {
    const char* file;
    std::vector<int> frames;  // consecutive entries of one animation, which must not repeat a picture
};

TEST_F(CharacterArt, FramesOfACycleDiffer) {
    // The order inside a list matters, since neighbours are compared: {11, 12, 14, 13} checks 11
    // with 12, 12 with 14 and 14 with 13.
    const Cycle cycles[] = {
        {"img/bruno_full.png", {7, 8}},
        {"img/bruno_full.png", {9, 10}},
        {"img/bruno_full.png", {11, 12, 14, 13}},
        {"img/bruno_full.png", {15, 16}},
        {"img/bruno_full.png", {17, 18}},
        {"img/bruno_full.png", {11, 0, 1}},
        {"img/bruno_manco.png", {8, 9}},
        {"img/bruno_manco.png", {10, 11}},
        {"img/bruno_manco.png", {12, 13, 14, 15}},
        {"img/bruno_manco.png", {16, 17}},
        {"img/bruno_manco.png", {18, 19}},
        {"img/bruno_manco.png", {0, 1, 2}},
        {"img/palo_hit.png", {0, 1, 2}},
        {"img/palo_hit.png", {3, 4, 5}},
        {"img/palo_hit.png", {6, 7, 8}},
        {"img/palo_hit.png", {9, 10, 11}},
        {"img/palo_hit.png", {12, 13, 14}},
        {"img/hit.png", range(4, 10)},
        {"img/bruno_hunde.png", range(0, 18)},
        {"img/british.png", {6, 7}},
        {"img/british.png", {8, 9, 10}},
        {"img/british.png", {11, 12}},
        {"img/british.png", {2, 3, 4, 5}},
        {"img/british_ralvo.png", {0, 1, 2, 3, 4, 5}},
        {"img/ralvo_full.png", {4, 5}},
        {"img/ralvo_full.png", {10, 11}},
        {"img/ralvo_full.png", {14, 15}},
        {"img/perraco.png", range(3, 21)},
        {"img/perraco.png", {0, 1, 2}},
        {"img/asustado.png", {0, 1}},
        {"img/rataH.png", range(0, 7)},
        {"img/rataV.png", range(0, 7)},
        {"img/disparo_es.png", {0, 1, 2, 3}},
        {"img/disparo_es.png", {8, 9, 10, 11, 12}},
        {"img/blancos.png", range(2, 28)},
        {"img/blancos.png", range(29, 33)},
    };
    for (const auto& cycle : cycles) {
        SCOPED_TRACE(cycle.file);
        const Drawn drawn = draw(cycle.file);
        // Starts at the second entry to look back at the one before it. The last frame is not
        // compared with the first. At least five pixels must differ, so a tiny change does not
        // count as a new picture.
        for (std::size_t i = 1; i < cycle.frames.size(); ++i) {
            EXPECT_GT(drawn.difference(cycle.frames[i - 1], cycle.frames[i]), 4)
                << "frames " << cycle.frames[i - 1] << " and " << cycle.frames[i] << " look the same";
        }
    }
}

}  // namespace
