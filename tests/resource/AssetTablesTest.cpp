/*
 * Checks the asset tables and the lookups built on them against expectations written out here.
 * Pack names are recomputed from each asset's file and constant, then compared with the tables;
 * kinds and shared files are counted across both tables together. Further cases pin down how a
 * size mark is read from a constant, which variant a family picks for a scale and device, and
 * which sounds are registered under which names and settings. The last ones check the exact error
 * lines for assets that cannot be used, and that the level buttons stay out of the tables.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testing/MemoryAssets.h"
#include "src/resource/AssetFetch.h"
#include "src/resource/LevelsStatePictures.h"
#include "src/resource/Resource.h"
#include "src/resource/Resource_lv1.h"
#include "src/resource/SizeFamilies.h"
#include "src/resource/SizeSuffix.h"
#include "src/resource/SoundNameTable.h"

namespace {

using resource::Asset;
using resource::AssetKind;
using resource::Resource;
using resource::Resource_lv1;
using resource::SizeFamilies;
using resource::SizeSuffix;
using resource::SoundNameTable;

// Works out the pack name from the rules alone, so that a wrong table entry cannot confirm itself.
// The extension is tested first: Ting.mp3 becomes snd/Ting.ogg, and collision.json becomes
// maps/collision.json. What remains is a picture, whose folder depends on its constant.
std::string expectedPackName(const Asset& asset) {
    const std::string file(asset.file);
    // Cutting at the last dot keeps earlier dots in the stem.
    const std::string stem = file.substr(0, file.rfind('.'));
    const std::string extension = file.substr(file.rfind('.') + 1);
    if (extension == "mp3") return "snd/" + stem + ".ogg";
    if (extension == "json") return "maps/" + file;
    const std::string constant(asset.constant);
    // Only the X1 and X2 sizes of the H_CAP constants get a folder of their own. They can share
    // one file name, so without the folders both would claim the same pack name. An X3 constant
    // falls through to the plain img folder.
    if (constant.starts_with("H_CAP") && constant.ends_with("_X1")) return "img/cap_small/" + stem + ".png";
    if (constant.starts_with("H_CAP") && constant.ends_with("_X2")) return "img/cap_mid/" + stem + ".png";
    return "img/" + stem + ".png";
}

TEST(AssetTables, EveryConstantIsListedOnceWithItsPackName) {
    for (const auto& [table, expectedCount] :
         {std::pair{Resource::all(), 138u}, {Resource_lv1::all(), 67u}}) {
        EXPECT_EQ(table.size(), expectedCount);
        // The set starts afresh for each table, because a constant may appear in both: MAPA_X1
        // does, with a different asset in each.
        std::set<std::string_view> constants;
        for (const Asset& asset : table) {
            // The second member of insert's result is false when the constant was already there.
            EXPECT_TRUE(constants.insert(asset.constant).second) << "listed twice: " << asset.constant;
            EXPECT_EQ(asset.packName, expectedPackName(asset)) << asset.constant;
        }
    }
}

TEST(AssetTables, KindsFollowTheFiles) {
    // Counts add up over both tables; a kind that has not been seen yet starts at zero.
    std::map<AssetKind, int> counts;
    for (const auto& table : {Resource::all(), Resource_lv1::all()}) {
        for (const Asset& asset : table) ++counts[asset.kind];
    }
    EXPECT_EQ(counts[AssetKind::Sound], 32);
    EXPECT_EQ(counts[AssetKind::Text], 2);
    // The tables hold 138 + 67 = 205 rows; taking away 32 sounds and 2 texts leaves 171 pictures.
    EXPECT_EQ(counts[AssetKind::Picture], 138 + 67 - 34);
    EXPECT_EQ(Resource::LEVEL1_COLLISION_JSON.packName, "maps/collision.json");
    EXPECT_EQ(Resource_lv1::LEVEL1_COLLISION_JSON_FINAL.packName, "maps/collision_finalBoss.json");
    EXPECT_EQ(Resource::CANYON.packName, "snd/cañon_01.ogg");
}

TEST(AssetTables, OneFileIsOneAssetExceptTheTwoSmallerStorySizes) {
    EXPECT_EQ(Resource::SALIR_BTN_X1, Resource::SALIR_BTN);
    EXPECT_NE(Resource::H_CAP1_X1, Resource::H_CAP1_X2);
    EXPECT_NE(Resource::MAPA_X1, Resource_lv1::MAPA_X1);

    // Across both tables, constants sharing a file share the asset, but for the story's chapters.
    std::map<std::string_view, std::set<std::string_view>> packNamesByFile;
    for (const auto& table : {Resource::all(), Resource_lv1::all()}) {
        for (const Asset& asset : table) packNamesByFile[asset.file].insert(asset.packName);
    }
    for (const auto& [file, packNames] : packNamesByFile) {
        // Files with Capa_ in their name also start with historia__ but follow the ordinary rule
        // of one pack name per file. The other story files must have exactly two.
        const bool storyChapter =
            file.starts_with("historia__") && file.find("Capa_") == std::string_view::npos;
        EXPECT_EQ(packNames.size(), storyChapter ? 2u : 1u) << file;
    }
}

TEST(SizeSuffix, ReadsTheMarkAndTheStem) {
    // The last case is a name that is nothing but a mark. Removing it would leave an empty stem,
    // so it counts as unmarked and stays whole.
    const std::vector<std::tuple<std::string_view, SizeSuffix::Mark, std::string_view>> cases{
        {"FINAL_BACK_X1", SizeSuffix::Mark::X1, "FINAL_BACK"},
        {"FINAL_BACK", SizeSuffix::Mark::None, "FINAL_BACK"},
        {"BTN_HACHA_X2", SizeSuffix::Mark::X2, "BTN_HACHA"},
        {"H_CAP7_X3", SizeSuffix::Mark::X3, "H_CAP7"},
        {"_X2", SizeSuffix::Mark::None, "_X2"},
    };
    for (const auto& [name, mark, stem] : cases) {
        EXPECT_EQ(SizeSuffix::of(name), mark) << name;
        EXPECT_EQ(SizeSuffix::stem(name), stem) << name;
    }
}

TEST(SizeFamilies, EveryVariantBelongsToItsFamily) {
    for (const auto* family : SizeFamilies::all()) {
        // Each scale is asked for with and without a device, since the device can change the
        // choice; whichever variant comes back, its constant without the size mark must be the
        // family's stem.
        for (int scale = 1; scale <= 3; ++scale) {
            EXPECT_EQ(SizeSuffix::stem(family->at(scale, "iphone5").constant), family->stem);
            EXPECT_EQ(SizeSuffix::stem(family->at(scale).constant), family->stem);
        }
    }
}

TEST(SizeFamilies, ChoicesByScaleAndDevice) {
    // The device matters in some rows: FINAL_BACK at scale 2 gives the X2 picture for iphone4 but
    // the unmarked one for iphone5. Scales outside 1 to 3 still give a picture: HELP at 0 gives
    // X1, and at 7 the same X2 as at 3. MAPA_BUTTON and MAPA_TOWN share constant names but draw on
    // different tables.
    const std::vector<std::tuple<const resource::SizeFamily*, int, std::string_view, const Asset*>> cases{
        {&SizeFamilies::FINAL_BACK, 1, "", &Resource::FINAL_BACK_X1},
        {&SizeFamilies::FINAL_BACK, 2, "iphone4", &Resource::FINAL_BACK_X2},
        {&SizeFamilies::FINAL_BACK, 2, "iphone5", &Resource::FINAL_BACK},
        {&SizeFamilies::FINAL_BACK, 3, "iphone5", &Resource::FINAL_BACK_X2},
        {&SizeFamilies::PUNTUACION, 1, "", &Resource::PUNTUACION},
        {&SizeFamilies::PUNTUACION, 2, "iphone5", &Resource::PUNTUACION},
        {&SizeFamilies::PUNTUACION, 2, "", &Resource::PUNTUACION_X2},
        {&SizeFamilies::MUSEO_BOCA, 2, "iphone5", &Resource::MUSEO_BOCA},
        {&SizeFamilies::BAG, 2, "", &Resource::BAG},
        {&SizeFamilies::BAG, 3, "", &Resource::BAG_X2},
        {&SizeFamilies::MAPA_BUTTON, 1, "", &Resource::MAPA_X1},
        {&SizeFamilies::MAPA_TOWN, 3, "", &Resource_lv1::MAPA_X3},
        {&SizeFamilies::BTN_JARRON, 1, "", &Resource_lv1::BTN_JARRON_X1},
        {&SizeFamilies::BTN_SABLE, 1, "", &Resource_lv1::BTN_SABLE},
        {&SizeFamilies::HELP, 3, "", &Resource_lv1::HELP_X2},
        {&SizeFamilies::HELP, 0, "", &Resource_lv1::HELP_X1},
        {&SizeFamilies::HELP, 7, "", &Resource_lv1::HELP_X2},
    };
    for (const auto& [family, scale, device, expected] : cases) {
        // Constants are compared rather than assets, because two constants for one file can be
        // equal as assets, as SALIR_BTN_X1 and SALIR_BTN are, and a wrong choice would then pass.
        EXPECT_EQ(family->at(scale, device).constant, expected->constant) << family->stem << " at " << scale;
    }
    // The chapter number is the one in the constant, so counting starts at 1 and not at 0.
    EXPECT_EQ(SizeFamilies::storyChapter(5).at(3).constant, "H_CAP5_X3");
    EXPECT_EQ(SizeFamilies::storyChapter(1).at(2).packName, "img/cap_mid/historia__0006_Cap1.png");
}

// name, asset, volume, loop, overlap, overwrite
struct ExpectedRow {
    const char* name;
    // The constant of the asset, which often differs from the name the sound is registered under.
    const char* asset;
    double volume;
    bool loop, overlap, overwrite;
};

TEST(SoundNameTable, RegistrationsAreTheGamesNames) {
    // Order counts, since rows are compared by position. The name magic is listed twice, first
    // with MAGIC and later with BLOP, and both rows have to stay in these places.
    const std::vector<ExpectedRow> expected{
        {"musica", "MUSIC_INTRO", 0.75, true, true, false},
        {"musicafinal1", "MUSIC_COMPLETE", 2, true, true, false},
        {"musicapierde", "LOSE_MUSIC", 2, true, true, false},
        {"AMBIENTE_FX", "AMBIENTE_FX", 2, true, true, false},
        {"levelup", "LEVEL_UP", 1, false, true, false},
        {"ting", "TING_FX", 1, false, false, false},
        {"magic", "MAGIC", 1, false, false, false},
        {"BOX_CRASH", "BOX_CRASH", 1, false, false, false},
        {"CARRO_CRASH", "CARRO_CRASH", 1, false, false, false},
        {"magic", "BLOP", 1, false, false, false},
        {"open_door", "OPEN_DOOR", 1, false, false, false},
        {"HIT_BRUNO", "HIT_BRUNO", 1, false, false, false},
        {"DEAD_BRUNO", "DEAD_BRUNO", 1, false, false, false},
        {"LADRIDO", "LADRIDO", 0.5, false, false, false},
        {"toggleItem", "TOGGLE_ITEM", 1, false, false, false},
        {"golpeAire", "GOLPE_AIRE", 1, false, true, false},
        {"HIT_ENEMY", "HIT_ENEMY", 1, false, false, false},
        {"BULLY_HURT", "BULLY_HURT", 1, false, false, true},
        {"BULLY_RISA", "BULLY1_RISA", 1, false, false, false},
        {"musica_enemy", "MUSIC", 1, false, true, false},
        {"chapoteo", "WATER", 1, false, false, false},
        {"grrr", "GRUNIDO", 1, false, false, false},
        {"magia", "MAGIC", 1, false, false, false},
        {"captura", "CAPTURE_ENEMY2", 1, false, true, false},
        {"open_inventario", "OPEN_INVENTARIO", 2, false, true, false},
        {"abucheo", "AMBIENTE_DEAD_FX", 0.5, false, true, false},
        {"aplausos", "APPLAUSE", 1, false, true, false},
    };
    const auto rows = SoundNameTable::registrations();
    // Stops the test on a length mismatch, because the loop below indexes both lists by the same
    // number.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Adds the expected name to every failure in this pass, which would otherwise show only
        // the differing values.
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(rows[i].name, expected[i].name);
        EXPECT_EQ(rows[i].asset->constant, expected[i].asset);
        EXPECT_EQ(rows[i].asset->kind, AssetKind::Sound);
        EXPECT_DOUBLE_EQ(rows[i].volume, expected[i].volume);
        EXPECT_EQ(rows[i].loop, expected[i].loop);
        EXPECT_EQ(rows[i].overlap, expected[i].overlap);
        EXPECT_EQ(rows[i].overwrite, expected[i].overwrite);
    }
}

TEST(SoundNameTable, PerInstanceNamesAndOneShots) {
    const std::vector<ExpectedRow> expected{
        {"asustado_", "EEEEH", 0.25, true, true, false}, {"canyon", "CANYON", 2, false, true, false},
        {"tiro_", "MOSQUETON", 1, false, true, false},   {"rata1_", "RATA_SQUEAK", 0.2, true, true, false},
        {"rata2_", "RATA_DIE", 1, false, true, false},
    };
    // These names are mostly prefixes that get a number appended for each instance, so they are
    // kept apart from the fixed registrations.
    const auto rows = SoundNameTable::instanceSounds();
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        const auto& row = rows[i].registration;
        EXPECT_EQ(row.name, expected[i].name);
        EXPECT_EQ(row.asset->constant, expected[i].asset);
        EXPECT_DOUBLE_EQ(row.volume, expected[i].volume);
        EXPECT_EQ(row.loop, expected[i].loop);
        EXPECT_EQ(row.overlap, expected[i].overlap);
        // Every row is positional except the last one, rata2_.
        EXPECT_EQ(rows[i].positional, i != 4);
    }

    // A multiset ignores the order of the uses but still counts repeats, so a second use of the
    // same sound would make the comparison fail.
    std::multiset<std::string_view> oneShots;
    for (const auto& use : SoundNameTable::oneShotSounds()) oneShots.insert(use.asset->constant);
    EXPECT_EQ(oneShots, (std::multiset<std::string_view>{"COIN_GET", "TOGGLE_ITEM", "BLOP", "EEEEH",
                                                         "GRUNIDO", "HIT_ENEMY"}));
    EXPECT_DOUBLE_EQ(SoundNameTable::DOG_FIGHT_HIT.volume, 0.35);
}

TEST(SoundNameTable, InstanceNamesReadBackAsTheirNumber) {
    EXPECT_EQ(SoundNameTable::instanceName("rata1_", 0.5), "rata1_0.5");
    EXPECT_EQ(SoundNameTable::instanceName("canyon", 0.318), "canyon0.318");
    // These two numbers differ only in the seventh decimal. Printed with six significant digits
    // both would read 0.123457, and two instances would end up sharing one name.
    EXPECT_NE(SoundNameTable::instanceName("tiro_", 0.1234567),
              SoundNameTable::instanceName("tiro_", 0.1234568));
    // Zero is written without a decimal point.
    EXPECT_EQ(SoundNameTable::instanceName("tiro_", 0), "tiro_0");
}

TEST(AssetFetch, MissingAndUndecodableAssetsAreReportedOnOneLineEach) {
    platform::testing::MemoryAssets store;
    // This is the only entry in the store, so the request for PLAYER below must fail.
    store.addText("maps/collision.json", "{}");
    std::ostringstream errors;
    EXPECT_EQ(resource::AssetFetch::text(store, Resource::LEVEL1_COLLISION_JSON, errors), "{}");
    EXPECT_EQ(errors.str(), "");

    // A missing asset gives a result that tests false and adds one line to the stream; nothing is
    // thrown.
    EXPECT_FALSE(resource::AssetFetch::bytes(store, Resource::PLAYER, errors));
    EXPECT_EQ(errors.str(),
              "Ralvoria: asset PLAYER (bruno_full.png, packed as img/bruno_full.png) is missing; going on "
              "without it\n");

    // Empties the stream, so that the next comparison does not see the earlier message as well.
    errors.str("");
    resource::AssetFetch::reportUndecodable(Resource::TING_FX, "not an Ogg stream", errors);
    EXPECT_EQ(errors.str(),
              "Ralvoria: asset TING_FX (Ting.mp3, packed as snd/Ting.ogg) cannot be decoded: not an Ogg "
              "stream; going on "
              "without it\n");
}

TEST(LevelsStatePictures, AreApartFromTheTables) {
    // Pack names from both tables go into one set, because a button must not share a name with
    // either of them.
    std::set<std::string_view> tablePackNames;
    for (const auto& table : {Resource::all(), Resource_lv1::all()}) {
        for (const Asset& asset : table) tablePackNames.insert(asset.packName);
    }
    for (const Asset* button : {&resource::LevelsStatePictures::Lv1, &resource::LevelsStatePictures::Lv2,
                                &resource::LevelsStatePictures::Lv3}) {
        EXPECT_FALSE(tablePackNames.contains(button->packName)) << button->constant;
    }
}

}  // namespace
