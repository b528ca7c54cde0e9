/*
 * Enters the real level, closes its help picture and checks which townsfolk and props it holds,
 * and where. Objects are looked up by class in one of three places: the depth-sorted group, the
 * items group or the level's own members. Most expected positions are written as a tile number
 * times 32 plus an offset in pixels. The other tests check the carpenter's move to the works and
 * the random choice behind one sound name.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "src/Entities/props/Almacen.h"
#include "src/Entities/townsfolk/Asustado.h"
#include "src/Entities/props/Canyon.h"
#include "src/Entities/townsfolk/Carpintero_item.h"
#include "src/Entities/props/CarroBarriles.h"
#include "src/Entities/props/Fuente.h"
#include "src/Entities/props/Npc.h"
#include "src/Entities/props/Ola.h"
#include "src/Entities/townsfolk/Voluntario.h"
#include "src/Entities/level/sortedGroup.h"
#include "src/KOVL/media/SoundManager.h"
#include "src/States/level/GameState.h"
#include "src/resource/Resource.h"
#include "tests/States/level/LevelRig.h"

namespace {

// Collects the members that are a T or derive from it, in the order the group visits them. The
// pointers are borrowed, so they are good only while those objects live.
template <class T>
std::vector<T*> membersOf(platform::SceneGroup& group) {
    std::vector<T*> found;
    group.forEachMember([&](platform::SceneObject& member) {
        if (auto* object = dynamic_cast<T*>(&member)) {
            found.push_back(object);
        }
    });
    return found;
}

class TownPlacementTest : public ::testing::Test {
  protected:
    level_test::LevelRig rig;
    // Initialised from the rig, so it must stay declared after it. Each test gets a fresh fixture
    // and so enters the level anew.
    GameState& level = rig.enterAndCloseHelp();
};

TEST_F(TownPlacementTest, TheTownsfolkAndPropsStandAtTheirPlaces) {
    sortedGroup& sorted = level.sGroup();
    // Asserted rather than expected, because front() on an empty vector is undefined.
    ASSERT_EQ(membersOf<Voluntario>(sorted).size(), 1u);
    EXPECT_EQ(level.voluntario, membersOf<Voluntario>(sorted).front());
    EXPECT_EQ(level.voluntario->x, 16 * 32);
    EXPECT_EQ(level.voluntario->y, 21 * 32 + 12);

    const auto carpenters = membersOf<Carpintero_item>(sorted);
    ASSERT_EQ(carpenters.size(), 1u);
    EXPECT_EQ(carpenters.front()->y, 10 * 32 + 30);

    const auto runaways = membersOf<Asustado>(sorted);
    ASSERT_EQ(runaways.size(), 2u);
    // Adding the two targets makes the check independent of their order: 0 and 2016 give 2016,
    // while two runs to the same edge would give 0 or 4032.
    EXPECT_EQ(runaways[0]->ToX + runaways[1]->ToX, 63u * 32) << "one runs to each edge";

    // Props, fronts, ox carts, busy townsfolk, barrel stacks, burning barrels, trees, wall, tower, cross.
    EXPECT_EQ(membersOf<Npc>(sorted).size(), 1u + 2 + 2 + 5 + 2 + 5 + 7);
    const auto fountains = membersOf<Fuente>(sorted);
    ASSERT_EQ(fountains.size(), 1u);
    EXPECT_EQ(fountains.front()->x, 20 * 32 - 10);
    const auto carts = membersOf<CarroBarriles>(sorted);
    ASSERT_EQ(carts.size(), 1u);
    EXPECT_EQ(carts.front()->x, 56 * 32 - 32);

    const auto storehouses = membersOf<Almacen>(level.itemsGroup());
    ASSERT_EQ(storehouses.size(), 1u);
    EXPECT_EQ(storehouses.front()->x, 30 * 32 + 10);

    platform::SceneGroup& members = level.members();
    // These five are counted apart from the 24 found in the sorted group.
    EXPECT_EQ(membersOf<Npc>(members).size(), 5u) << "the fallen soldiers lie under the sorted group";
    EXPECT_EQ(membersOf<Canyon>(members).size(), 1u);
    EXPECT_EQ(membersOf<Ola>(members).size(), 2u);
}

TEST_F(TownPlacementTest, TheFoundCarpenterAndTheLevelsVolunteerGoToTheWorks) {
    Carpintero_item& carpenter = *membersOf<Carpintero_item>(level.sGroup()).front();
    // One call moves both: the volunteer, who started at (512, 684), keeps his x and goes down to
    // 768.
    carpenter.goVoluntario();
    EXPECT_EQ(carpenter.x, 480);
    EXPECT_EQ(carpenter.y, 832);
    EXPECT_EQ(level.voluntario->x, 512);
    EXPECT_EQ(level.voluntario->y, 768);
    EXPECT_TRUE(level.voluntario->flipX);
    EXPECT_EQ(level.voluntario->animation(), "move");
}

TEST_F(TownPlacementTest, TheStorehousesMagicSoundsAsTheBlopOrTheMagicAtRandom) {
    std::set<std::string> heard;
    // If the choice is even, forty plays miss one of the two sounds with a chance of about 2 in 2
    // to the power of 40.
    for (int play = 0; play < 40; ++play) {
        const std::size_t before = rig.audio.playbackCount();
        kovl::SoundManager::play("magic");
        ASSERT_EQ(rig.audio.playbackCount(), before + 1);
        heard.insert(rig.audio.lastPlayback().source);
        // The count has just grown by one, so the old count is the index of the new playback;
        // ending it leaves nothing running into the next round.
        rig.audio.end(before);
    }
    // A playback's source is the content of its sound asset, so the expected values are read from
    // the same assets.
    const auto sourceOf = [&](const resource::Asset& sound) {
        const auto bytes = rig.assets.find(sound.packName);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    };
    // Comparing whole sets demands that both sounds were heard and no third one.
    EXPECT_EQ(heard, (std::set<std::string>{sourceOf(resource::Resource::BLOP),
                                            sourceOf(resource::Resource::MAGIC)}));
}

}  // namespace
