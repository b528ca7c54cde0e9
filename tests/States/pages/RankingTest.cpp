/*
 * Checks the ranking page from its request for scores to the rows it shows, and what it does when
 * the answer fails, comes while another screen covers it, or comes after it has closed. The
 * recording backend keeps each fetch until the test answers or fails it by index, which lets a
 * test pick the exact moment. Rows are compared as text plus a flag for red, and places are
 * checked after enough frames for the animations to end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/text/GlyphText.h"
#include "platform/backend/ScoreEntry.h"
#include "platform/testing/RecordingRenderer.h"
#include "src/GlobalData.h"
#include "src/States/pages/ClasificacionState.h"
#include "src/States/menus/OptionsState.h"
#include "src/World.h"
#include "tests/States/pages/ScreenRig.h"

namespace {

using pages_test::ScreenRig;
using platform::ScoreEntry;

// The same string that ScreenRig sets as the device id, so entries under this name count as the
// player's own.
constexpr const char* kOwnId = "aa:bb:cc:dd:ee:ff";

// The defaulted comparison lets whole vectors of rows be compared in one expectation.
struct ShownRow {
    std::string text;
    bool red;
    bool operator==(const ShownRow&) const = default;
};

// Red means a tint of exactly 255, 0, 0; any other tint gives false.
std::vector<ShownRow> shown(const ClasificacionState& ranking) {
    std::vector<ShownRow> rows;
    for (const platform::GlyphText* row : ranking.rows()) {
        rows.push_back({row->text(), row->tint.r == 255 && row->tint.g == 0 && row->tint.b == 0});
    }
    return rows;
}

// Scores fall from 1500 to 100 in steps of 100, so the tenth entry, the last one shown, has 600.
std::vector<ScoreEntry> fifteenEntries() {
    std::vector<ScoreEntry> entries;
    for (int i = 0; i < 15; ++i) {
        entries.push_back({"player" + std::to_string(i), 1500 - 100 * i});
    }
    return entries;
}

void PrintTo(const ShownRow& row, std::ostream* out) {
    *out << "\"" << row.text << "\"" << (row.red ? " red" : "");
}

struct RowsCase {
    const char* name;
    std::string deviceId;
    std::vector<ScoreEntry> entries;
    std::vector<ShownRow> expected;
};

void PrintTo(const RowsCase& c, std::ostream* out) {
    *out << c.name;
}

class RankingRows : public ::testing::TestWithParam<RowsCase> {};

TEST_P(RankingRows, NumberedInTheOrderReceivedWithTheOwnRowsInRed) {
    ScreenRig rig(800, 480, 1);
    // Replaces the id set by the rig, and does so before the page opens so that the whole visit
    // uses the case's id.
    GlobalData::GetInstance()->setDEVICE_ID(GetParam().deviceId);
    auto& ranking = rig.open<ClasificacionState>();
    rig.run(0.5);
    ASSERT_EQ(rig.backend.fetches.size(), 1u);
    // No frame runs between the answer and the comparison, so the rows must exist as soon as the
    // answer is delivered.
    rig.backend.answerFetch(0, GetParam().entries);

    EXPECT_EQ(shown(ranking), GetParam().expected);
}

// A row's number is its place in the answer, not among the rows shown: in the first case the
// scores 0 and -5 get no row but keep their numbers, so 300 is still "3." and 40 is "5.". With an
// empty device id, entries with an empty name match it and turn red.
INSTANTIATE_TEST_SUITE_P(
    Answers, RankingRows,
    ::testing::Values(RowsCase{"ZeroScoreKeepsItsNumber",
                               kOwnId,
                               {{"a", 900}, {"b", 0}, {"c", 300}, {"d", -5}, {"e", 40}},
                               {{"1.  900", false}, {"3.  300", false}, {"5.  40", false}}},
                      RowsCase{"AtMostTenOfFifteen",
                               kOwnId,
                               fifteenEntries(),
                               {{"1.  1500", false},
                                {"2.  1400", false},
                                {"3.  1300", false},
                                {"4.  1200", false},
                                {"5.  1100", false},
                                {"6.  1000", false},
                                {"7.  900", false},
                                {"8.  800", false},
                                {"9.  700", false},
                                {"10.  600", false}}},
                      RowsCase{"EveryOwnEntryIsRed",
                               kOwnId,
                               {{kOwnId, 800}, {"other", 700}, {kOwnId, 600}},
                               {{"1.  800", true}, {"2.  700", false}, {"3.  600", true}}},
                      RowsCase{"WithoutADeviceIdTheNamelessAreOwn",
                               "",
                               {{"", 250}, {"named", 200}, {"", 150}},
                               {{"1.  250", true}, {"2.  200", false}, {"3.  150", true}}},
                      RowsCase{"EmptyBoard", kOwnId, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// rowX and thirdRowY are relative to the group that holds the rows, and groupX is the group's
// place on the screen. At 800 by 480 the third row therefore stands at 205 + 160 = 365 across.
struct RowPlaceCase {
    int width;
    int height;
    std::uint32_t scaleFactor;
    float groupX;
    float rowX;
    float thirdRowY;
    float scale;
    int fontSize;
};

void PrintTo(const RowPlaceCase& c, std::ostream* out) {
    *out << c.width << "x" << c.height;
}

class RankingRowPlaces : public ::testing::TestWithParam<RowPlaceCase> {};

TEST_P(RankingRowPlaces, RowsSlideDownFromTheTopIntoTheirPlaces) {
    const RowPlaceCase& c = GetParam();
    ScreenRig rig(c.width, c.height, c.scaleFactor);
    auto& ranking = rig.open<ClasificacionState>();
    rig.run(0.1);
    rig.backend.answerFetch(0, {{"a", 3}, {"b", 2}, {"c", 1}});
    // at() throws if fewer than three rows were made, instead of reading past the end.
    const platform::GlyphText& third = *ranking.rows().at(2);

    // Row 3 waits 0.75 s at the top of the group, unseen, then slides for 0.6 s.
    rig.run(0.7);
    EXPECT_FLOAT_EQ(third.y, 1);
    EXPECT_FLOAT_EQ(third.alpha, 0);
    // Brings the time since the answer to 1.5 s, past the 1.35 s at which the third row's slide
    // ends.
    rig.run(0.8);
    EXPECT_FLOAT_EQ(third.x, c.rowX);
    EXPECT_FLOAT_EQ(third.y, c.thirdRowY);
    EXPECT_FLOAT_EQ(third.alpha, 1);
    EXPECT_FLOAT_EQ(third.scale.x, c.scale);
    EXPECT_EQ(third.font()->pixelSize(), c.fontSize);
    EXPECT_FLOAT_EQ(third.absolutePosition().x, c.groupX + c.rowX);
}

INSTANTIATE_TEST_SUITE_P(ScaleFactors, RankingRowPlaces,
                         ::testing::Values(RowPlaceCase{800, 480, 1, 205, 160, 195, 1, 24},
                                           RowPlaceCase{1136, 640, 2, 253, 260, 242, 1, 32},
                                           RowPlaceCase{2048, 1536, 3, 504.2f, 390, 355, 1.2f, 32}));

// y is the expected top of the title, without the one pixel that the test adds.
struct TitleCase {
    int width;
    int height;
    float y;
};

void PrintTo(const TitleCase& c, std::ostream* out) {
    *out << c.width << "x" << c.height;
}

class RankingTitle : public ::testing::TestWithParam<TitleCase> {};

// At 2048 by 1536 the rule gives 417 * 1.333 + 190 = 746, which fits. At 2560 by 1080 it would
// give about 1178, below the screen, so the title goes to 1080 - 120 = 960.
TEST_P(RankingTitle, StandsUnderTheBoxOrRisesWhereItWouldLeaveTheScreen) {
    ScreenRig rig(GetParam().width, GetParam().height, 3);
    rig.open<ClasificacionState>();
    rig.run(5.5);
    // By now the page has settled; clearing the record leaves just the next frame's draws to
    // search.
    rig.renderer.forget();
    rig.run(ScreenRig::kFrame);

    // The title picture is 483 pixels wide and drawn at 1.3, so its width of 627.9 is what picks
    // it out of the frame's textures.
    const float drawnWidth = 483 * 1.3f;
    int found = 0;
    for (const auto& call : rig.renderer.callsOf(platform::RecordingRenderer::Call::Kind::Texture)) {
        if (std::abs(call.target.w - drawnWidth) < 0.01f) {
            ++found;
            EXPECT_NEAR(call.target.y, 1 + GetParam().y, 0.01f);
        }
    }
    // Without this count the test would pass even if no texture had matched.
    EXPECT_EQ(found, 1);
}

// 417 times the screen's ratio plus 190, or 120 above the bottom when that lies below the screen.
INSTANTIATE_TEST_SUITE_P(LargestScreens, RankingTitle,
                         ::testing::Values(TitleCase{2048, 1536, 417 * 2048.0f / 1536 + 190},
                                           TitleCase{2560, 1080, 1080 - 120}));

TEST(Ranking, AsksForTheAllTimeBoardOnceAVisit) {
    ScreenRig rig(1136, 640, 2);
    rig.open<ClasificacionState>();
    // Ninety frames pass, so a page that asked again on later frames would leave more than one
    // fetch.
    rig.run(3);
    ASSERT_EQ(rig.backend.fetches.size(), 1u);
    EXPECT_EQ(rig.backend.fetches[0].leaderboard, "clasificacion");
    EXPECT_EQ(rig.backend.fetches[0].timeScope, "allTime");
}

TEST(Ranking, TheOfflineBoardShowsThisRunsScores) {
    ScreenRig rig(800, 480, 1, ScreenRig::Backend::Offline);
    // Submitted lowest first, to show that the board comes back sorted by score. The entry for the
    // other leaderboard must not appear.
    rig.offline.submitScore("clasificacion", 300, "other");
    rig.offline.submitScore("clasificacion", 500, kOwnId);
    rig.offline.submitScore("tesoros", 9, kOwnId);
    auto& ranking = rig.open<ClasificacionState>();
    rig.run(0.2);

    EXPECT_EQ(shown(ranking), (std::vector<ShownRow>{{"1.  500", true}, {"2.  300", false}}));
}

TEST(Ranking, AFailedLoadGivesWayToTheMenuAtOnce) {
    ScreenRig rig(800, 480, 1);
    rig.open<ClasificacionState>();
    rig.run(0.5);
    rig.backend.failFetch(0, "service unavailable");

    // Checked without running a frame: the failure itself has to switch the screens.
    EXPECT_EQ(rig.depth(), 1u);
    EXPECT_NE(dynamic_cast<OptionsState*>(rig.top()), nullptr);
}

TEST(Ranking, AFailureWhileCoveredWaitsForTheRankingToBeOnTopAgain) {
    ScreenRig rig(800, 480, 1);
    rig.open<ClasificacionState>();
    rig.run(0.5);
    // A plain screen on top stands for any popup. The failure must neither close it nor change the
    // page beneath while it's there.
    platform::Screen& popup = rig.engine.screens().push(std::make_unique<platform::Screen>());
    rig.backend.failFetch(0, "timeout");
    rig.run(1);
    EXPECT_EQ(rig.top(), &popup);
    EXPECT_EQ(rig.depth(), 2u);

    // Once uncovered, the page has three frames to act on the failure it kept and give way to the
    // menu.
    rig.engine.screens().pop();
    rig.run(0.1);
    EXPECT_EQ(rig.depth(), 1u);
    EXPECT_NE(dynamic_cast<OptionsState*>(rig.top()), nullptr);
}

TEST(Ranking, ScoresThatArriveWhileCoveredStillMakeTheirRows) {
    ScreenRig rig(800, 480, 1);
    auto& ranking = rig.open<ClasificacionState>();
    rig.engine.screens().push(std::make_unique<platform::Screen>());
    // No frame has run since opening, so the request must already have been made when the page was
    // pushed.
    rig.backend.answerFetch(0, {{"a", 10}});
    EXPECT_EQ(ranking.rows().size(), 1u);
}

// The parameter is true for a late success and false for a late failure.
class LateAnswer : public ::testing::TestWithParam<bool> {};

TEST_P(LateAnswer, AfterLeavingChangesNothing) {
    ScreenRig rig(800, 480, 1);
    rig.open<ClasificacionState>();
    rig.run(0.2);
    rig.tap(76, 451);  // the exit button
    // Kept to compare identity at the end: a second menu of the same type would otherwise go
    // unnoticed.
    platform::Screen* menu = rig.top();
    ASSERT_NE(dynamic_cast<OptionsState*>(menu), nullptr);
    ASSERT_EQ(rig.depth(), 1u);

    if (GetParam()) {
        rig.backend.answerFetch(0, {{"a", 10}, {kOwnId, 5}});
    } else {
        rig.backend.failFetch(0, "late");
    }
    // Gives work queued by the late answer 15 frames in which to show an effect.
    rig.run(0.5);
    EXPECT_EQ(rig.top(), menu);
    EXPECT_EQ(rig.depth(), 1u);
}

INSTANTIATE_TEST_SUITE_P(SuccessOrFailure, LateAnswer, ::testing::Bool());

}  // namespace
