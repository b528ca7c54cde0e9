// Checks the assets linked into the game: every constant resolves to an asset of its kind that decodes,
// pictures have the geometry the level and the screens cut them with, and sounds are neither silent nor
// clipped.

#include <cairo.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/assets/EmbeddedAssetStore.h"
#include "src/resource/LevelsStatePictures.h"
#include "src/resource/Resource.h"
#include "src/resource/Resource_lv1.h"

namespace {

using resource::Asset;
using resource::AssetKind;
using Bytes = std::span<const std::uint8_t>;

// One store serves all the tests; it is built on first use and kept until the program exits.
const platform::EmbeddedAssetStore& store() {
    static const platform::EmbeddedAssetStore linked;
    return linked;
}

// The result keeps pointers to the constants after the loop ends, so all() has to give views of
// lasting storage; a container returned by value would leave them dangling.
std::vector<const Asset*> everyConstant() {
    std::vector<const Asset*> assets;
    for (const auto& table : {resource::Resource::all(), resource::Resource_lv1::all()}) {
        for (const Asset& asset : table) assets.push_back(&asset);
    }
    for (const Asset* button : {&resource::LevelsStatePictures::Lv1, &resource::LevelsStatePictures::Lv2,
                                &resource::LevelsStatePictures::Lv3}) {
        assets.push_back(button);
    }
    return assets;
}

// A decoded picture in cairo's premultiplied ARGB.
struct Picture {
    int width = 0, height = 0, stride = 0;
    std::vector<std::uint8_t> pixels;

    // Rows are addressed by stride because cairo may pad them beyond width * 4. Alpha is the top
    // byte of a native 32-bit pixel, byte 3 on a little-endian machine: with a stride of 16, pixel
    // (2, 1) has its alpha at 16 + 8 + 3 = 27.
    std::uint8_t alpha(int x, int y) const {
        return pixels[static_cast<std::size_t>(y * stride + x * 4 + 3)];
    }
};

// Feeds the bytes to cairo through a callback and copies the pixels out, because the surface's own
// data goes with the surface. The result is empty when cairo reports an error.
std::optional<Picture> decodePng(Bytes bytes) {
    struct Reader {
        Bytes rest;
    } reader{bytes};
    auto read = [](void* closure, unsigned char* data, unsigned int length) {
        auto* r = static_cast<Reader*>(closure);
        // A callback must deliver the full length asked for, so running short means a truncated
        // picture and fails the decode.
        if (r->rest.size() < length) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, r->rest.data(), length);
        r->rest = r->rest.subspan(length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(read, &reader);
    std::optional<Picture> picture;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        picture = Picture{cairo_image_surface_get_width(surface),
                          cairo_image_surface_get_height(surface),
                          cairo_image_surface_get_stride(surface),
                          {}};
        const auto* data = cairo_image_surface_get_data(surface);
        picture->pixels.assign(data, data + picture->stride * picture->height);
    }
    // Due on the error path too: cairo reports failure through the status of a returned surface,
    // not by a null pointer.
    cairo_surface_destroy(surface);
    return picture;
}

// The levels are fractions of full scale, 1.0: peak is the largest absolute sample of any channel,
// and rms is taken over the samples of all channels together.
struct SoundFacts {
    double seconds = 0;
    float peak = 0;
    double rms = 0;
};

// Decodes the whole stream to float samples and measures it on the way. The result is empty when
// the stream does not open as Vorbis or when a later read reports an error, so damage in the
// middle counts as undecodable.
std::optional<SoundFacts> decodeOgg(Bytes bytes) {
    struct Reader {
        Bytes all;
        std::size_t at = 0;
    } reader{bytes};
    // Only reading is provided: without a seek callback vorbisfile treats the source as a
    // forward-only stream, and without a close callback it leaves the Reader alone.
    ov_callbacks callbacks{};
    callbacks.read_func = [](void* out, size_t size, size_t count, void* source) -> size_t {
        auto* r = static_cast<Reader*>(source);
        // Behaves like fread: the copy is cut to what is left, and the return value counts items.
        // With 10 bytes left, a request for 4096 items of size 1 copies 10 and returns 10; the
        // next one returns 0, the end.
        const std::size_t n = std::min(size * count, r->all.size() - r->at);
        std::memcpy(out, r->all.data() + r->at, n);
        r->at += n;
        return size ? n / size : 0;
    };
    OggVorbis_File file;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) return std::nullopt;
    SoundFacts facts;
    double sumSquares = 0;
    long frames = 0;
    int section = 0;
    const int channels = ov_info(&file, -1)->channels;
    const long rate = ov_info(&file, -1)->rate;
    for (;;) {
        float** pcm = nullptr;
        // got counts samples per channel, so a stereo read of 1000 adds 1000 frames but 2000
        // squares. Below zero is an error, and zero is the end of the stream.
        const long got = ov_read_float(&file, &pcm, 4096, &section);
        if (got < 0) {
            ov_clear(&file);
            return std::nullopt;
        }
        if (got == 0) break;
        for (int c = 0; c < channels; ++c) {
            for (long i = 0; i < got; ++i) {
                facts.peak = std::max(facts.peak, std::fabs(pcm[c][i]));
                sumSquares += double{pcm[c][i]} * pcm[c][i];
            }
        }
        frames += got;
    }
    ov_clear(&file);
    facts.seconds = static_cast<double>(frames) / rate;
    // The sum runs over every channel, hence the division by frames times channels. A sound
    // without frames gives 0 instead of a division by zero.
    facts.rms = frames ? std::sqrt(sumSquares / (static_cast<double>(frames) * channels)) : 0;
    return facts;
}

// One row of tools/geometry/*.tsv: a picture and the frame geometry its users cut it with.
struct GeometryRow {
    std::string source;  // "which.tsv:line"
    std::string file;
    // Sizes are in pixels; minFrames is the least number of whole frames the picture has to hold.
    int width, height, frameWidth, frameHeight, minFrames;
    std::string usedBy;
};

// Reads the tables from the source tree at run time, so the checkout must be present. A malformed
// row is reported as a failure and left out, which lets the remaining rows still be checked.
std::vector<GeometryRow> readGeometry() {
    std::vector<GeometryRow> rows;
    std::vector<std::filesystem::path> tables;
    for (const auto& entry : std::filesystem::directory_iterator(RALVORIA_SOURCE_DIR "/tools/geometry")) {
        if (entry.path().extension() == ".tsv") tables.push_back(entry.path());
    }
    // Directory iteration has no specified order; sorting keeps the failures in the same order
    // from run to run.
    std::sort(tables.begin(), tables.end());
    for (const auto& table : tables) {
        std::ifstream in(table);
        std::string line;
        std::getline(in, line);
        EXPECT_EQ(line, "file\twidth\theight\tframe_width\tframe_height\tmin_frames\tused_by") << table;
        for (int number = 2; std::getline(in, line); ++number) {
            if (line.empty()) continue;
            std::istringstream fields(line);
            GeometryRow row;
            row.source = table.filename().string() + ":" + std::to_string(number);
            std::string cell;
            std::vector<std::string> cells;
            while (std::getline(fields, cell, '\t')) cells.push_back(cell);
            // Six cells are enough: getline yields no cell after a trailing tab, so a row with an
            // empty used_by arrives with six.
            if (cells.size() < 6) {
                ADD_FAILURE() << row.source << ": expected 7 tab-separated fields";
                continue;
            }
            try {
                row.file = cells[0];
                row.width = std::stoi(cells[1]);
                row.height = std::stoi(cells[2]);
                row.frameWidth = std::stoi(cells[3]);
                row.frameHeight = std::stoi(cells[4]);
                row.minFrames = std::stoi(cells[5]);
            } catch (const std::exception&) {
                ADD_FAILURE() << row.source << ": a size is not a number";
                continue;
            }
            row.usedBy = cells.size() > 6 ? cells[6] : "";
            rows.push_back(row);
        }
    }
    return rows;
}

// A row names a picture by pack name ("img/coin.png") or by the file the asset tables give ("coin.png").
std::vector<std::string> packNamesOf(const std::string& file) {
    // A name with a slash is taken as it is; whether the pack holds it shows only when the caller
    // looks it up.
    if (file.find('/') != std::string::npos) return {file};
    std::set<std::string> names;
    for (const Asset* asset : everyConstant()) {
        if (asset->file == file) names.insert(std::string(asset->packName));
    }
    // The set gives each pack name once even when several constants share it. A file that no
    // constant names gives an empty list, which the geometry test reports.
    return {names.begin(), names.end()};
}

TEST(EmbeddedAssets, EveryConstantResolvesToAnAssetThatDecodes) {
    for (const Asset* asset : everyConstant()) {
        SCOPED_TRACE(std::string(asset->constant) + " " + std::string(asset->packName));
        const auto bytes = store().find(asset->packName);
        if (!bytes) {
            ADD_FAILURE() << asset->constant << ": " << asset->packName << " is not in the pack";
            continue;
        }
        // The kind declared by the constant picks the check, so a sound declared as a picture
        // fails here as well.
        switch (asset->kind) {
            case AssetKind::Picture:
                EXPECT_TRUE(decodePng(*bytes)) << "not a PNG";
                break;
            case AssetKind::Sound:
                EXPECT_TRUE(decodeOgg(*bytes)) << "not an Ogg Vorbis sound";
                break;
            case AssetKind::Text:
                EXPECT_FALSE(bytes->empty());
                break;
        }
    }
}

// The reverse of the test above: an asset in these three folders that no constant names is a
// failure. The loop passes over the fonts, so they are looked up by name.
TEST(EmbeddedAssets, EveryPackedPictureAndSoundIsNamedByAConstant) {
    std::set<std::string_view> named;
    for (const Asset* asset : everyConstant()) named.insert(asset->packName);
    for (std::string_view name : store().names()) {
        if (name.starts_with("img/") || name.starts_with("snd/") || name.starts_with("maps/")) {
            EXPECT_TRUE(named.contains(name)) << name << " is packed but no constant names it";
        }
    }
    EXPECT_TRUE(store().find("fonts/main.otf"));
    EXPECT_TRUE(store().find("fonts/piecesofeight.ttf"));
}

TEST(EmbeddedAssets, PicturesHaveTheirGeometry) {
    const auto rows = readGeometry();
    ASSERT_FALSE(rows.empty());
    std::set<std::string> covered;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.source + " " + row.file + " (" + row.usedBy + ")");
        // These are the divisors below, so a zero must end the test here rather than merely be
        // noted.
        ASSERT_GT(row.frameWidth, 0);
        ASSERT_GT(row.frameHeight, 0);
        const auto packNames = packNamesOf(row.file);
        EXPECT_FALSE(packNames.empty()) << "no constant names this file";
        for (const auto& packName : packNames) {
            // Recorded before the lookup, so a picture missing from the pack is not also reported
            // as having no row.
            covered.insert(packName);
            const auto bytes = store().find(packName);
            if (!bytes) {
                ADD_FAILURE() << packName << " is not in the pack";
                continue;
            }
            const auto picture = decodePng(*bytes);
            ASSERT_TRUE(picture) << packName << " does not decode";
            EXPECT_EQ(picture->width, row.width) << packName;
            EXPECT_EQ(picture->height, row.height) << packName;
            EXPECT_EQ(row.width % row.frameWidth, 0) << "frames do not tile the picture";
            EXPECT_EQ(row.height % row.frameHeight, 0) << "frames do not tile the picture";
            // Frames are counted across and down: a 640x640 picture cut into 64x64 frames holds 10
            // * 10 = 100.
            const int frames = (row.width / row.frameWidth) * (row.height / row.frameHeight);
            EXPECT_GE(frames, row.minFrames) << packName;
            // A row whose used_by text mentions 99 needs that frame fully transparent. Frames
            // count from 0, row by row, so at least 100 must exist: with 10 to a row, frame 99 is
            // column 9 of row 9, and with 64-pixel frames it starts at (576, 576).
            if (frames >= 100 && row.usedBy.find("99") != std::string::npos) {
                const int x0 = (99 % (row.width / row.frameWidth)) * row.frameWidth;
                const int y0 = (99 / (row.width / row.frameWidth)) * row.frameHeight;
                bool blank = true;
                for (int y = y0; y < y0 + row.frameHeight; ++y) {
                    for (int x = x0; x < x0 + row.frameWidth; ++x) blank = blank && picture->alpha(x, y) == 0;
                }
                EXPECT_TRUE(blank) << packName << ": frame 99 must be blank";
            }
        }
    }
    for (const Asset* asset : everyConstant()) {
        if (asset->kind == AssetKind::Picture) {
            EXPECT_TRUE(covered.contains(std::string(asset->packName)))
                << asset->constant << " (" << asset->packName << ") has no geometry row";
        }
    }
}

TEST(EmbeddedAssets, SoundsAreAudibleAndUnclipped) {
    for (const Asset* asset : everyConstant()) {
        if (asset->kind != AssetKind::Sound) continue;
        const auto bytes = store().find(asset->packName);
        if (!bytes) continue;  // reported by the resolution test
        const auto facts = decodeOgg(*bytes);
        // An undecodable sound, too, is left to the resolution test.
        if (!facts) continue;
        SCOPED_TRACE(std::string(asset->constant) + " " + std::string(asset->packName));
        EXPECT_GT(facts->seconds, 0.02);
        // Peak and rms are both checked because a single click can lift the peak of an otherwise
        // silent sound.
        EXPECT_GT(facts->peak, 0.05f) << "silent";
        EXPECT_GT(facts->rms, 0.005) << "nearly silent";
        EXPECT_LT(facts->peak, 0.999f) << "clips";
    }
}

}  // namespace
