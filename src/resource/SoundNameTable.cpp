/*
 * Gathers the header's sound constants into spans over static arrays and builds the names that
 * instances make for themselves. The arrays hold copies in the header's order, so a new constant
 * appears in a span only once it is listed here.
 */
#include "src/resource/SoundNameTable.h"

#include <array>
#include <charconv>

namespace resource {

std::span<const SoundRegistration> SoundNameTable::registrations() {
    // The name "magic" occurs twice, in MAGIC and MAGIC_BLOP with different assets, so a name
    // alone does not identify a row.
    static constexpr std::array<SoundRegistration, 27> kAll{
        MUSICA,      MUSICAFINAL1, MUSICAPIERDE, AMBIENTE_FX,     LEVELUP,    TING,         MAGIC,
        BOX_CRASH,   CARRO_CRASH,  MAGIC_BLOP,   OPEN_DOOR,       HIT_BRUNO,  DEAD_BRUNO,   LADRIDO,
        TOGGLE_ITEM, GOLPE_AIRE,   HIT_ENEMY,    BULLY_HURT,      BULLY_RISA, MUSICA_ENEMY, CHAPOTEO,
        GRRR,        MAGIA,        CAPTURA,      OPEN_INVENTARIO, ABUCHEO,    APLAUSOS};
    return kAll;
}

std::span<const InstanceSound> SoundNameTable::instanceSounds() {
    static constexpr std::array<InstanceSound, 5> kAll{ASUSTADO, CANYON, TIRO, RATA_SQUEAK, RATA_DIE};
    return kAll;
}

std::span<const OneShotSoundUse> SoundNameTable::oneShotSounds() {
    static constexpr std::array<OneShotSoundUse, 6> kAll{COIN_GET,   TREASURE_FOUND,  BARREL_FIND,
                                                         BARREL_CRY, DOG_FIGHT_GROWL, DOG_FIGHT_HIT};
    return kAll;
}

std::string SoundNameTable::instanceName(std::string_view prefix, double random) {
    std::array<char, 32> digits{};
    // Without a precision, to_chars writes the shortest text that reads back as the same double.
    // That takes at most 24 characters, so the buffer of 32 cannot run out.
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), random).ptr;
    std::string name(prefix);
    name.append(digits.data(), end);
    return name;
}

}  // namespace resource
