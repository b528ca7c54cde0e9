/*
 * Checks the .ogg files that two runs of the sound generator left in the "first" and "second"
 * folders under SOUNDGEN_TEST_SOUNDS; both must be there before the tests start, since nothing
 * here creates them. The table kGameSounds drives everything: the plain tests compare it with the
 * folders, and the parameterised ones take one row each. For those, the EachGameSound fixture
 * decodes the row's file from the first run and measures it, and the tests hold the numbers
 * against limits chosen by the row's Kind.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/tools/soundgen/SoundMeasures.h"
#include "tools/soundgen/VorbisDecoder.h"

namespace soundgen::testing {
namespace {

namespace fs = std::filesystem;

// isLooped() and isMusic() divide these kinds in two independent ways: looping decides whether the
// seam is tested, music decides the limits for length, channels and peak.
enum class Kind {
    LoopedMusic,  // the menu, victory and defeat music and the town ambience
    Music,        // the boss's music, played once
    Effect,
    LoopedEffect,  // effects that entities play as loops
};

// The stem is the file name without ".ogg". Both centroid limits are inclusive.
struct GameSound {
    const char* stem;
    Kind kind;
    double lowestCentroidHz;
    double highestCentroidHz;
};

// GoogleTest finds this function by argument-dependent lookup and prints the stem in its messages,
// where it would otherwise dump the raw bytes of the struct.
void PrintTo(const GameSound& sound, std::ostream* out) {
    *out << sound.stem;
}

// Every sound the game plays, with the rough brightness that its character implies.
const GameSound kGameSounds[] = {
    {"intro", Kind::LoopedMusic, 200, 2000},
    {"musica", Kind::LoopedMusic, 200, 2500},
    {"final_loseloop", Kind::LoopedMusic, 150, 1500},
    {"musica1", Kind::Music, 200, 2000},
    {"ambient", Kind::LoopedMusic, 300, 3000},
    {"ambient_dead", Kind::Effect, 150, 900},
    {"applause", Kind::Effect, 1200, 5000},
    {"Ting", Kind::Effect, 1500, 6000},
    {"magic", Kind::Effect, 1500, 8000},
    {"blorp", Kind::Effect, 150, 1000},
    {"cajareg", Kind::Effect, 1500, 6000},
    {"bag_zipper_01", Kind::Effect, 2500, 8000},
    {"toogleItem", Kind::Effect, 1000, 5000},
    {"box_crash", Kind::Effect, 250, 1500},
    {"carro_crash", Kind::Effect, 100, 1000},
    {"capture_enemy", Kind::Effect, 800, 4000},
    {"cañon_01", Kind::Effect, 20, 300},
    {"golpe_aire", Kind::Effect, 800, 4000},
    {"gun_shot", Kind::Effect, 600, 4000},
    {"splash", Kind::Effect, 800, 3000},
    {"door_01", Kind::Effect, 150, 3000},
    {"levelup", Kind::Effect, 600, 3000},
    {"bruno_hit", Kind::Effect, 300, 1200},
    {"Hurt2", Kind::Effect, 300, 1200},
    {"ouch", Kind::Effect, 200, 1000},
    {"bully1_risa", Kind::Effect, 200, 1000},
    {"Hurt3", Kind::Effect, 150, 900},
    {"Eeeeeh", Kind::LoopedEffect, 250, 1500},
    {"Dog_Bark", Kind::Effect, 300, 1500},
    {"perro_grunie", Kind::Effect, 200, 1000},
    {"rat_squeak", Kind::LoopedEffect, 2000, 8000},
    {"rat_die", Kind::Effect, 2000, 8000},
};

fs::path soundFolder(const char* run) {
    return fs::path(SOUNDGEN_TEST_SOUNDS) / run / "snd";
}

std::vector<unsigned char> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

double toDb(double level) {
    // The floor keeps the logarithm finite: a level of 0 gives -240 dB.
    return 20.0 * std::log10(std::max(level, 1e-12));
}

bool isLooped(Kind kind) {
    return kind == Kind::LoopedMusic || kind == Kind::LoopedEffect;
}
bool isMusic(Kind kind) {
    return kind == Kind::LoopedMusic || kind == Kind::Music;
}

TEST(GeneratedSounds, ExactlyTheGameSoundsAreWritten) {
    std::set<std::string> expected;
    for (const GameSound& sound : kGameSounds) {
        expected.insert(std::string(sound.stem) + ".ogg");
    }
    std::set<std::string> written;
    for (const auto& entry : fs::directory_iterator(soundFolder("first"))) {
        written.insert(entry.path().filename().string());
    }
    // Comparing whole sets catches a missing sound as well as a file that the table does not list.
    EXPECT_EQ(written, expected);
}

TEST(GeneratedSounds, TwoRunsWriteTheSameBytes) {
    for (const GameSound& sound : kGameSounds) {
        const std::string file = std::string(sound.stem) + ".ogg";
        const auto first = readBytes(soundFolder("first") / file);
        // An unreadable file comes back empty, so two missing files would otherwise count as
        // equal.
        ASSERT_FALSE(first.empty()) << file;
        EXPECT_TRUE(first == readBytes(soundFolder("second") / file)) << file << " differs between runs";
    }
}

TEST(GeneratedSounds, AllSoundsTogetherStayUnderEightMegabytes) {
    std::uintmax_t total = 0;
    for (const GameSound& sound : kGameSounds) {
        // file_size throws for a missing file, which fails the test too.
        total += fs::file_size(soundFolder("first") / (std::string(sound.stem) + ".ogg"));
    }
    EXPECT_LT(total, 8u * 1024u * 1024u);
}

// The file is read and decoded again for each test, so no test depends on what another did to the
// signal.
class EachGameSound : public ::testing::TestWithParam<GameSound> {
  protected:
    void SetUp() override {
        const auto bytes = readBytes(soundFolder("first") / (std::string(GetParam().stem) + ".ogg"));
        auto result = VorbisDecoder::decode(bytes);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the bodies may
        // dereference decoded_ without checking it.
        ASSERT_TRUE(result.has_value()) << "does not decode";
        decoded_.emplace(std::move(*result));
        measures_ = measure(decoded_->signal);
    }

    // Holds only if the file has the rate kSampleRate, which HasTheGameFormatAndLength compares
    // separately.
    double seconds() const { return static_cast<double>(decoded_->signal.frames()) / kSampleRate; }

    std::optional<DecodedSound> decoded_;
    SoundMeasures measures_;
};

TEST_P(EachGameSound, HasTheGameFormatAndLength) {
    const Kind kind = GetParam().kind;
    EXPECT_EQ(decoded_->sampleRate, kSampleRate);
    if (isMusic(kind)) {
        EXPECT_LE(decoded_->signal.channels(), 2);
        EXPECT_GE(seconds(), 20.0);
        EXPECT_LE(seconds(), 40.0);
    } else {
        EXPECT_EQ(decoded_->signal.channels(), 1);
        EXPECT_GE(seconds(), 0.1);
        EXPECT_LE(seconds(), 5.0);
    }
}

TEST_P(EachGameSound, IsAudibleWithoutClippingOrOffset) {
    // -35 dB is an RMS of about 0.018 of full scale.
    EXPECT_GT(toDb(measures_.rms), -35.0) << "nearly silent";
    EXPECT_LT(measures_.peak, 0.999f) << "clips";
    EXPECT_LT(measures_.worstDc, 0.002) << "DC offset";
    if (!isMusic(GetParam().kind)) {
        // Allows -2.5 to +0.5 dB, a peak of about 0.75 to 1.06; the clipping check above lowers
        // the upper end to 0.999. Music is left out, so its peak only has to stay below that.
        EXPECT_NEAR(toDb(measures_.peak), -1.0, 1.5) << "not normalised";
    }
}

TEST_P(EachGameSound, HasTheBrightnessOfItsCharacter) {
    // A sound shorter than one analysis window of 2048 frames measures 0 Hz and would fail the
    // lower limit.
    const double centroid = spectralCentroid(decoded_->signal);
    EXPECT_GE(centroid, GetParam().lowestCentroidHz);
    EXPECT_LE(centroid, GetParam().highestCentroidHz);
}

using EachLoopedSound = EachGameSound;

// The alias gives the same fixture a second suite name, so this test can be instantiated with the
// looped sounds alone. With a typical step of 0.01, a seam of up to 0.0301 passes.
TEST_P(EachLoopedSound, JoinsItsEndToItsStartWithoutAClick) {
    // A seam is heard as a click when the step from the last sample back to the first stands out
    // from the ordinary steps between neighbouring samples; a loop cut at an arbitrary point steps
    // by about the whole signal's level, many times that.
    EXPECT_LE(measures_.seamStep, 3.0 * measures_.typicalStep + 1e-4);
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique, so two stems must not become equal here. In UTF-8 the "ñ" of "cañon_01" is two bytes,
// which gives "ca__on_01" in the C locale.
std::string testNameOf(const ::testing::TestParamInfo<GameSound>& info) {
    std::string name;
    // The unsigned type matters: std::isalnum is undefined for the negative values that a signed
    // char takes for non-ASCII bytes.
    for (unsigned char c : std::string(info.param.stem)) {
        name += std::isalnum(c) ? static_cast<char>(c) : '_';
    }
    return name;
}

std::vector<GameSound> loopedSounds() {
    std::vector<GameSound> looped;
    for (const GameSound& sound : kGameSounds) {
        if (isLooped(sound.kind)) {
            looped.push_back(sound);
        }
    }
    return looped;
}

INSTANTIATE_TEST_SUITE_P(GeneratedSounds, EachGameSound, ::testing::ValuesIn(kGameSounds), testNameOf);
// A looped sound runs in both suites, once for the general limits and once for its seam.
INSTANTIATE_TEST_SUITE_P(GeneratedSounds, EachLoopedSound, ::testing::ValuesIn(loopedSounds()), testNameOf);

}  // namespace
}  // namespace soundgen::testing
