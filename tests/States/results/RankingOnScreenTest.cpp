#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/app/Services.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ScreenStack.h"
#include "platform/scene/SheetSprite.h"
#include "platform/testing/RecordingGameBackend.h"
#include "platform/text/GlyphText.h"
#include "src/GlobalData.h"
#include "src/States/pages/ClasificacionState.h"
#include "src/States/menus/MenuFrame.h"
#include "tests/States/results/RenderedGame.h"
#include "tests/States/results/ScreenSize.h"

namespace results_test {
namespace {

class RankingOnScreen : public ::testing::TestWithParam<ScreenSize> {};

// Any client may post the largest 32-bit score. With the game's own faces, ten rows of ten digits
// stay inside the black box they stand on, the tenth and longest too, in the face's proportions.
TEST_P(RankingOnScreen, RowsOfTheLargestScoreStayInsideTheBox) {
    const ScreenSize size = GetParam();
    RenderedGame game(size.width, size.height);
    game.frame();  // the splash builds the fonts
    platform::Engine& engine = *GlobalData::GetInstance()->engine();
    auto& ranking =
        static_cast<ClasificacionState&>(engine.screens().replace(std::make_unique<ClasificacionState>()));
    game.frame();
    auto& backend = dynamic_cast<platform::testing::RecordingGameBackend&>(engine.services().backend);
    ASSERT_EQ(backend.fetches.size(), 1u);
    backend.answerFetch(0, std::vector<platform::ScoreEntry>(10, platform::ScoreEntry{"a", 2147483647}));
    game.run(4);

    const platform::SheetSprite& box = *ranking.frame().blackBox();
    const float boxLeft = box.x;
    const float boxRight = box.x + static_cast<float>(box.frameWidth()) * box.scale.x;
    ASSERT_EQ(ranking.rows().size(), 10u);
    for (const platform::GlyphText* row : ranking.rows()) {
        SCOPED_TRACE(row->text());
        EXPECT_GE(row->x, boxLeft);
        EXPECT_LE(row->x + row->width * row->scale.x, boxRight);
        EXPECT_FLOAT_EQ(row->scale.y, row->scale.x);
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, RankingOnScreen,
                         ::testing::Values(ScreenSize{800, 480}, ScreenSize{1136, 640},
                                           ScreenSize{1920, 1080}, ScreenSize{2048, 1536}),
                         sizeName);

}  // namespace
}  // namespace results_test
