#include <gtest/gtest.h>

#include <vector>

#include "src/Entities/level/sortedGroup.h"
#include "src/Entities/player/Bruno.h"
#include "src/Entities/townsfolk/Carpintero_item.h"
#include "src/Entities/townsfolk/Voluntario.h"
#include "src/States/level/GameState.h"
#include "src/States/PopupState.h"
#include "tests/States/level/LevelRig.h"

namespace {

// The carpenter quest in the real town, with its walls: the jump to the square must not be taken for
// a walk through the houses.
class CarpenterInTownTest : public ::testing::Test {
  protected:
    CarpenterInTownTest() { level_test::leaveTheDogOut(level); }

    Carpintero_item* carpenter() {
        Carpintero_item* found = nullptr;
        level.sGroup().forEachMember([&](platform::SceneObject& member) {
            if (auto* one = dynamic_cast<Carpintero_item*>(&member)) {
                found = one;
            }
        });
        return found;
    }
    void meet(const platform::SceneObject& someone) {
        Bruno& player = *rig.data->PLAYER();
        player.placeAt(someone.centre().x - player.width / 2, someone.centre().y - player.height / 2);
        rig.frame();
        ASSERT_NE(dynamic_cast<PopupState*>(rig.top()), nullptr);
        rig.closePopups();
    }

    level_test::LevelRig rig;
    GameState& level = rig.enterAndCloseHelp();
};

TEST_F(CarpenterInTownTest, TheCarpenterAndTheVolunteerStayAtTheSquareOnceTheyJumpedThere) {
    ASSERT_NE(carpenter(), nullptr);
    Carpintero_item& found = *carpenter();
    meet(*level.voluntario);
    meet(found);
    // Away from both, so the walk back to the square is theirs alone.
    rig.data->PLAYER()->placeAt(29 * 32, 40 * 32);

    for (int second = 0; second < 3; ++second) {
        rig.frames(60);
        EXPECT_FLOAT_EQ(found.x, 480) << "after " << second + 1 << " s";
        EXPECT_FLOAT_EQ(found.y, 832);
        EXPECT_FLOAT_EQ(level.voluntario->x, 512);
        EXPECT_FLOAT_EQ(level.voluntario->y, 768);
    }
    EXPECT_TRUE(level.voluntario->flipX);
    EXPECT_EQ(level.voluntario->animation(), "move");
    EXPECT_EQ(found.frame(), 0);
}

}  // namespace
