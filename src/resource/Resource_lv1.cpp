/*
 * Builds the level 1 asset list at compile time and hands out a read-only view of it.
 */
#include "src/resource/Resource_lv1.h"

#include <array>

#include "src/resource/joinTables.h"

namespace resource {

std::span<const Asset> Resource_lv1::all() {
    // The array takes its length from the rows, so a row can be added without touching a count.
    static constexpr std::array kOwn{
        LEVEL1_COLLISION_JSON_FINAL,
        BARRIL_FULANO,
        BARRIL_LLAVES,
        BARRIL_MAPA,
        LEVEL1_PALO,
        HR_X2,
        HR_X1,
        ALAMEDA,
        FRONTAL,
        REHENES_ALMACEN,
        CARRO_BARRILES,
        BANDERA,
        LEVEL1_FUENTE,
        LEVEL1_ARTILLEROS,
        VOLUNTARIO,
        CARPINTERO,
        LEVEL1_COFRE,
        BARRILES1,
        BARRILES3,
        BARRILES2,
        INGLES_MUERTO_1,
        INGLES_MUERTO_2,
        BUEYES1,
        LEVEL1_BOTE,
        LEVEL1_BOTE2,
        LEVEL1_ROZADORES,
        LEVEL1_BARRILROTO,
        LEVEL1_ROZADOR1,
        LEVEL1_ROZADOR2,
        LEVEL1_ROZADORPAIR,
        LEVEL1_PROPS,
        BULLY_BAR,
        BULLY_ICO,
        BULLY1,
        MAPA_X1,
        MAPA_X2,
        MAPA_X3,
        HELP_X1,
        HELP_X2,
        FADE,
    };
    // There are 40 own rows, so the first treasure picture lands at index 40. Static storage keeps
    // the returned span valid after the call; a plain local would leave it dangling.
    static constexpr auto kAll = joinTables(kOwn, items::Treasures::pictures());
    return kAll;
}

}  // namespace resource
