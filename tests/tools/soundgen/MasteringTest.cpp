/*
 * Tests the path from a sound recipe to a written file: the Vorbis encoder and decoder, the
 * mastering step, the recipe lookup and the command that writes the sounds to a folder. Most
 * inputs are made here from tone() or a short lambda, so the expected peak, mean or length is
 * known beforehand. recipeOf() wraps such a generator for SoundMastering or writeSounds. The
 * command tests work in a temporary folder that the SoundgenCommand fixture creates and removes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <vector>

#include "tools/soundgen/SoundCatalog.h"
#include "tools/soundgen/SoundMastering.h"
#include "tools/soundgen/Soundgen.h"
#include "tools/soundgen/VorbisDecoder.h"
#include "tools/soundgen/VorbisEncoder.h"
#include "tools/soundgen/dsp/Shapes.h"

namespace soundgen {
namespace {

namespace fs = std::filesystem;

// All channels get the same sine. Its first sample equals the offset, and a level above 1 is
// allowed, which the mastering test uses to start beyond full scale.
Signal tone(int channels, std::size_t frames, double hz, float level, float offset = 0.0f) {
    Signal out(channels, frames);
    for (int c = 0; c < channels; ++c) {
        for (std::size_t n = 0; n < frames; ++n) {
            out.channel(c)[n] =
                offset + level * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * n / kSampleRate));
        }
    }
    return out;
}

struct Shape {
    int channels;
    std::size_t frames;
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.channels << "x" << shape.frames;
}

class VorbisRoundTrip : public ::testing::TestWithParam<Shape> {};

TEST_P(VorbisRoundTrip, KeepsTheExactLengthAndTheSound) {
    // Loops rely on the decoded length being the encoded one to the frame.
    const int channels = GetParam().channels;
    // Vorbis codes blocks whose sizes are powers of two from 64 up. The tested lengths, 300 and
    // 44223, are not multiples of 64, so the surplus at the end has to be cut to get the exact
    // length back.
    const Signal original = tone(channels, GetParam().frames, 440.0, 0.5f);
    const auto decoded = VorbisDecoder::decode(VorbisEncoder::encode(original, 1, 0.4f));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->sampleRate, kSampleRate);
    // The channel and frame counts must match before the loops below index both signals together,
    // hence the fatal checks.
    ASSERT_EQ(decoded->signal.channels(), channels);
    ASSERT_EQ(decoded->signal.frames(), original.frames());
    double error = 0.0, power = 0.0;
    for (int c = 0; c < channels; ++c) {
        for (std::size_t n = 0; n < original.frames(); ++n) {
            const double d = decoded->signal.channel(c)[n] - original.channel(c)[n];
            error += d * d;
            power += static_cast<double>(original.channel(c)[n]) * original.channel(c)[n];
        }
    }
    // 20 dB means that the error has less than a hundredth of the tone's power. The comparison is
    // frame by frame, so a delay counts as error too: two frames at 440 Hz alone would leave only
    // about 18 dB.
    EXPECT_GT(10.0 * std::log10(power / error), 20.0);
}

INSTANTIATE_TEST_SUITE_P(MonoAndStereo, VorbisRoundTrip,
                         ::testing::Values(Shape{1, 300}, Shape{1, 44100 + 123}, Shape{2, 300},
                                           Shape{2, 44100 + 123}));

TEST(VorbisEncoder, SameSoundAndSerialGiveTheSameBytes) {
    const Signal sound = tone(1, 20000, 300.0, 0.3f);
    const auto first = VorbisEncoder::encode(sound, 42, 0.4f);
    EXPECT_EQ(first, VorbisEncoder::encode(sound, 42, 0.4f));
    // The serial has to reach the output: an Ogg stream carries it in each page header.
    EXPECT_NE(first, VorbisEncoder::encode(sound, 43, 0.4f));
}

TEST(VorbisDecoder, RefusesBytesThatAreNotVorbis) {
    const auto valid = VorbisEncoder::encode(tone(1, 8000, 300.0, 0.3f), 5, 0.4f);
    // No bytes, 4000 equal bytes, and the first 40 bytes of a valid stream. The first page of an
    // Ogg Vorbis stream takes 58 bytes, so the last case ends inside the identification header.
    const std::vector<std::vector<unsigned char>> broken = {
        {},
        std::vector<unsigned char>(4000, 0x5A),
        std::vector<unsigned char>(valid.begin(), valid.begin() + 40),
    };
    for (const auto& bytes : broken) {
        EXPECT_FALSE(VorbisDecoder::decode(bytes).has_value()) << bytes.size() << " bytes";
    }
}

// Each recipe made here asks for a peak of -1 dB, which is about 0.891 of full scale.
SoundRecipe recipeOf(std::string stem, bool looped, std::function<Signal(Random&)> make) {
    return {std::move(stem), looped, -1.0f, std::move(make)};
}

TEST(SoundMastering, RemovesTheOffsetAndBringsThePeakToItsLevel) {
    // The tone makes 200 whole cycles, so its mean is the offset of 0.4 and its samples run from
    // -2.6 to 3.4. Mastering has to remove the mean and also bring the peak down.
    const Signal mastered = SoundMastering::master(
        recipeOf("loud", false, [](Random&) { return tone(1, 44100, 200.0, 3.0f, 0.4f); }));
    EXPECT_NEAR(mastered.peak(), std::pow(10.0f, -1.0f / 20.0f), 1e-4f);
    EXPECT_NEAR(mastered.mean(0), 0.0, 1e-3);
}

TEST(SoundMastering, SoftensTheEndsOfOneShotsButLeavesLoopsWhole) {
    // A square wave is at full level on its first and last frames, where a sine would start at
    // zero and hide a missing fade. The 200 half periods of 50 frames cancel out, so there is no
    // offset to remove.
    const auto square = [](Random&) {
        Signal out(1, 10000);
        for (std::size_t n = 0; n < out.frames(); ++n) {
            out.channel(0)[n] = (n / 50) % 2 == 0 ? 0.5f : -0.5f;
        }
        return out;
    };
    const Signal once = SoundMastering::master(recipeOf("once", false, square));
    const Signal loop = SoundMastering::master(recipeOf("loop", true, square));
    EXPECT_EQ(once.channel(0).front(), 0.0f);
    EXPECT_NEAR(once.channel(0).back(), 0.0f, 1e-3f);
    // The input's ends are at 0.5 and the peak is raised to about 0.891, so a loop that is not
    // faded ends above 0.5 on both sides.
    EXPECT_GT(std::fabs(loop.channel(0).front()), 0.5f);
    EXPECT_GT(std::fabs(loop.channel(0).back()), 0.5f);
}

TEST(SoundMastering, ASilentSoundIsAnError) {
    // Silence has no peak that could be scaled to the wanted level.
    // AFailingSoundIsNamedAndTheOthersAreStillWritten uses the same signal to provoke its failure.
    EXPECT_THROW(SoundMastering::master(recipeOf("mute", false, [](Random&) { return Signal(1, 100); })),
                 std::runtime_error);
}

TEST(SoundMastering, DenseNoiseNeverClipsOnceDecoded) {
    // Lossy coding lets the peaks of noisy, transient sounds overshoot the level they had.
    const SoundRecipe noise = recipeOf("noise", false, [](Random& random) {
        Signal out(1, framesOf(1.0));
        out.channel(0) = whiteNoise(1.0, random);
        return out;
    });
    const auto decoded = VorbisDecoder::decode(SoundMastering::render(noise));
    ASSERT_TRUE(decoded.has_value());
    // The level asked for is about 0.891, so the decoded peak may exceed it by roughly 0.06.
    EXPECT_LT(decoded->signal.peak(), 0.95f);
}

TEST(SoundMastering, TheSameRecipeGivesTheSameBytes) {
    for (const char* stem : {"gun_shot", "rat_squeak"}) {
        const SoundRecipe* recipe = findRecipe(stem);
        ASSERT_NE(recipe, nullptr) << stem;
        // Both renders happen in one process, so no random state may carry over from the first to
        // the second.
        EXPECT_EQ(SoundMastering::render(*recipe), SoundMastering::render(*recipe)) << stem;
    }
    EXPECT_EQ(findRecipe("no_such_sound"), nullptr);
}

// The folder is named after the running test, so the tests of this fixture do not share files.
// SetUp also clears what an interrupted run may have left; remove_all accepts a path that does not
// exist.
class SoundgenCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() /
            ("soundgen_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

TEST_F(SoundgenCommand, AMalformedCommandLineIsExplained) {
    // No argument, two arguments and one empty argument. The first element is spelled out because
    // it gives the braced list its type.
    for (const auto& arguments : {std::vector<std::string>{}, {"a", "b"}, {""}}) {
        std::ostringstream errors;
        EXPECT_EQ(runSoundgen(arguments, errors), 2);
        EXPECT_NE(errors.str().find("usage: soundgen OUTDIR"), std::string::npos);
    }
}

TEST_F(SoundgenCommand, AnUnwritableFolderFailsWithAMessage) {
    const fs::path blocker = folder_ / "file";
    // The temporary stream closes at the end of this statement, so the file exists before the
    // command runs. A regular file in the folder's place makes writing fail whatever permissions
    // the user has.
    std::ofstream(blocker) << "not a folder";
    std::ostringstream errors;
    EXPECT_EQ(runSoundgen({blocker.string()}, errors), 1);
    EXPECT_NE(errors.str().find("soundgen:"), std::string::npos);
}

TEST_F(SoundgenCommand, AFailingSoundIsNamedAndTheOthersAreStillWritten) {
    const auto fine = [](Random&) { return tone(1, 4000, 500.0, 0.5f); };
    const std::vector<SoundRecipe> recipes = {
        recipeOf("first", false, fine),
        recipeOf("broken", false, [](Random&) { return Signal(1, 100); }),
        recipeOf("third", false, fine),
    };
    try {
        writeSounds(recipes, folder_, 2);
        // FAIL returns from the test, so the file checks below run only after the expected
        // exception was caught.
        FAIL() << "no error reported";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("broken"), std::string::npos);
    }
    EXPECT_TRUE(fs::exists(folder_ / "first.ogg"));
    EXPECT_TRUE(fs::exists(folder_ / "third.ogg"));
    EXPECT_FALSE(fs::exists(folder_ / "broken.ogg"));
}

}  // namespace
}  // namespace soundgen
