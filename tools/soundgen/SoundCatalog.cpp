/*
 * Holds the table that ties each sound's file stem to its loop flag, its peak level and the
 * function that synthesises it. The table is built on the first request and then handed out by
 * reference. Lookups by stem search that same table, so the pointers they return stay valid until
 * static objects are destroyed at exit.
 */
#include "tools/soundgen/SoundCatalog.h"

#include "tools/soundgen/sounds/SoundFamilies.h"

namespace soundgen {
namespace {

constexpr float kEffectPeakDb = -1.0f;
constexpr float kMusicPeakDb = -1.0f;
// The ambience sits under everything else, so it is kept a little below the rest.
constexpr float kAmbiencePeakDb = -3.0f;

SoundRecipe effect(std::string stem, Signal (*make)(Random&)) {
    return {std::move(stem), false, kEffectPeakDb, make};
}
SoundRecipe loopedEffect(std::string stem, Signal (*make)(Random&)) {
    return {std::move(stem), true, kEffectPeakDb, make};
}

std::vector<SoundRecipe> makeCatalog() {
    using namespace sounds;
    // The stem also seeds the random generator in SoundMastering, so renaming an entry changes its
    // noise as well as its file name. Of the entries written out in full only "musica1" is not
    // looped, so it is the one whose ends get faded.
    return {
        {"intro", true, kMusicPeakDb, menuMusic},
        {"musica", true, kMusicPeakDb, victoryMusic},
        {"final_loseloop", true, kMusicPeakDb, defeatMusic},
        {"musica1", false, kMusicPeakDb, bossMusic},
        {"ambient", true, kAmbiencePeakDb, townAmbience},
        effect("ambient_dead", crowdBooing),
        effect("applause", crowdApplause),
        effect("Ting", ting),
        effect("magic", magicSparkle),
        effect("blorp", blorp),
        effect("cajareg", coinRegister),
        effect("bag_zipper_01", bagZipper),
        effect("toogleItem", itemToggle),
        effect("box_crash", barrelCrash),
        effect("carro_crash", cartCrash),
        effect("capture_enemy", enemyCaptured),
        effect("cañon_01", cannonShot),
        effect("golpe_aire", stickSwing),
        effect("gun_shot", musketShot),
        effect("splash", waterSplash),
        effect("door_01", doorOpening),
        effect("levelup", levelUp),
        effect("bruno_hit", boyHurt),
        effect("Hurt2", boyDeath),
        effect("ouch", officerHurt),
        effect("bully1_risa", officerLaugh),
        effect("Hurt3", soldierDefeated),
        loopedEffect("Eeeeeh", scaredCry),
        effect("Dog_Bark", dogBark),
        effect("perro_grunie", dogGrowl),
        loopedEffect("rat_squeak", ratSqueak),
        effect("rat_die", ratDeath),
    };
}

}  // namespace

const std::vector<SoundRecipe>& soundCatalog() {
    // A function-local static is initialised once even when several threads arrive together.
    static const std::vector<SoundRecipe> catalog = makeCatalog();
    return catalog;
}

// Compares stems byte by byte, case included, and gives nullptr when none matches.
const SoundRecipe* findRecipe(const std::string& stem) {
    for (const SoundRecipe& recipe : soundCatalog()) {
        if (recipe.stem == stem) {
            return &recipe;
        }
    }
    return nullptr;
}

}  // namespace soundgen
