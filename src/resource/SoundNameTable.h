#pragma once

#include <span>
#include <string>
#include <string_view>

#include "src/resource/Asset.h"
#include "src/resource/Resource.h"

namespace resource {

// One registration of a sound name with the sound library: the name, the asset and its settings.
struct SoundRegistration {
    std::string_view name;
    const Asset* asset;
    double volume = 1;
    bool loop = false;
    bool overlap = true;
    bool overwrite = false;
};

// A sound whose name each entity makes for itself: the prefix followed by the text of a random real.
struct InstanceSound {
    SoundRegistration registration;  // its name is the prefix
    bool positional;
    std::string_view categoryLabel;  // the positional sound's own category label
    bool categoryGetsRandom;         // the label is followed by a random number too
};

// A sound played once outside the registry.
struct OneShotSoundUse {
    const Asset* asset;
    double volume;
};

// Every sound name the game registers, the per-instance names and the one-shot sounds.
class SoundNameTable {
  public:
    SoundNameTable() = delete;

    using R = Resource;

    // Music, registered by the splash screen.
    static constexpr SoundRegistration MUSICA{"musica", &R::MUSIC_INTRO, 0.75, true, true, false};
    static constexpr SoundRegistration MUSICAFINAL1{"musicafinal1", &R::MUSIC_COMPLETE, 2, true, true, false};
    static constexpr SoundRegistration MUSICAPIERDE{"musicapierde", &R::LOSE_MUSIC, 2, true, true, false};
    // Registered by the level.
    static constexpr SoundRegistration AMBIENTE_FX{"AMBIENTE_FX", &R::AMBIENTE_FX, 2, true, true, false};
    static constexpr SoundRegistration LEVELUP{"levelup", &R::LEVEL_UP, 1, false, true, false};
    static constexpr SoundRegistration TING{"ting", &R::TING_FX, 1, false, false, false};
    static constexpr SoundRegistration MAGIC{"magic", &R::MAGIC, 1, false, false, false};
    static constexpr SoundRegistration BOX_CRASH{"BOX_CRASH", &R::BOX_CRASH, 1, false, false, false};
    static constexpr SoundRegistration CARRO_CRASH{"CARRO_CRASH", &R::CARRO_CRASH, 1, false, false, false};
    // Registered by the storehouse: the second variant of "magic".
    static constexpr SoundRegistration MAGIC_BLOP{"magic", &R::BLOP, 1, false, false, false};
    static constexpr SoundRegistration OPEN_DOOR{"open_door", &R::OPEN_DOOR, 1, false, false, false};
    // Registered by the player, the dog, the stick and the carpenter.
    static constexpr SoundRegistration HIT_BRUNO{"HIT_BRUNO", &R::HIT_BRUNO, 1, false, false, false};
    static constexpr SoundRegistration DEAD_BRUNO{"DEAD_BRUNO", &R::DEAD_BRUNO, 1, false, false, false};
    static constexpr SoundRegistration LADRIDO{"LADRIDO", &R::LADRIDO, 0.5, false, false, false};
    static constexpr SoundRegistration TOGGLE_ITEM{"toggleItem", &R::TOGGLE_ITEM, 1, false, false, false};
    static constexpr SoundRegistration GOLPE_AIRE{"golpeAire", &R::GOLPE_AIRE, 1, false, true, false};
    // Registered by the soldiers and the boss.
    static constexpr SoundRegistration HIT_ENEMY{"HIT_ENEMY", &R::HIT_ENEMY, 1, false, false, false};
    static constexpr SoundRegistration BULLY_HURT{"BULLY_HURT", &R::BULLY_HURT, 1, false, false, true};
    static constexpr SoundRegistration BULLY_RISA{"BULLY_RISA", &R::BULLY1_RISA, 1, false, false, false};
    static constexpr SoundRegistration MUSICA_ENEMY{"musica_enemy", &R::MUSIC, 1, false, true, false};
    // Registered by the hazards, the fountain and the allies.
    static constexpr SoundRegistration CHAPOTEO{"chapoteo", &R::WATER, 1, false, false, false};
    static constexpr SoundRegistration GRRR{"grrr", &R::GRUNIDO, 1, false, false, false};
    static constexpr SoundRegistration MAGIA{"magia", &R::MAGIC, 1, false, false, false};
    static constexpr SoundRegistration CAPTURA{"captura", &R::CAPTURE_ENEMY2, 1, false, true, false};
    // Registered by the bag and the results screen.
    static constexpr SoundRegistration OPEN_INVENTARIO{
        "open_inventario", &R::OPEN_INVENTARIO, 2, false, true, false};
    static constexpr SoundRegistration ABUCHEO{"abucheo", &R::AMBIENTE_DEAD_FX, 0.5, false, true, false};
    static constexpr SoundRegistration APLAUSOS{"aplausos", &R::APPLAUSE, 1, false, true, false};

    // Per-instance names.
    static constexpr InstanceSound ASUSTADO{
        {"asustado_", &R::EEEEH, 0.25, true, true, false}, true, "gritoCat", false};
    static constexpr InstanceSound CANYON{
        {"canyon", &R::CANYON, 2, false, true, false}, true, "canyon", true};
    static constexpr InstanceSound TIRO{
        {"tiro_", &R::MOSQUETON, 1, false, true, false}, true, "tiroCat", true};
    static constexpr InstanceSound RATA_SQUEAK{
        {"rata1_", &R::RATA_SQUEAK, 0.2, true, true, false}, true, "ratCat", true};
    static constexpr InstanceSound RATA_DIE{
        {"rata2_", &R::RATA_DIE, 1, false, true, false}, false, "", false};

    // One-shot sounds.
    static constexpr OneShotSoundUse COIN_GET{&R::COIN_GET, 1};           // a coin picked up, a chest opened
    static constexpr OneShotSoundUse TREASURE_FOUND{&R::TOGGLE_ITEM, 1};  // each treasure picked up
    static constexpr OneShotSoundUse BARREL_FIND{&R::BLOP, 1};  // the keys and the map in their barrels
    static constexpr OneShotSoundUse BARREL_CRY{&R::EEEEH, 1};  // the runaway man in his barrel
    static constexpr OneShotSoundUse DOG_FIGHT_GROWL{&R::GRUNIDO, 1};  // the dog's fight with a soldier
    static constexpr OneShotSoundUse DOG_FIGHT_HIT{&R::HIT_ENEMY, 0.35};

    static std::span<const SoundRegistration> registrations();
    static std::span<const InstanceSound> instanceSounds();
    static std::span<const OneShotSoundUse> oneShotSounds();

    // prefix + the shortest text that reads back as the random real ("rata1_0.318").
    static std::string instanceName(std::string_view prefix, double random);
};

}  // namespace resource
