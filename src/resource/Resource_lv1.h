/*
 * Ties each constant to a source file and to an entry of the asset pack, all at compile time; the
 * asset bytes themselves are not held here. Each handle repeats its constant's name as text, and
 * its pack name is the file name under img/, or under maps/ for the collision map. AssetFetch
 * takes such a handle to read the store and names the constant and the file when it reports a
 * problem. SizeFamilies keeps pointers to the HR, MAPA and HELP handles. A new handle also needs a
 * row in the list inside all(), because nothing collects the constants by itself.
 */
#pragma once

#include <span>

#include "src/items/Treasures.h"
#include "src/resource/Asset.h"

namespace resource {
// The embedded assets that belong to level 1 only: its objects and their buttons, decor, townsfolk and
// boss, the boss stage's map, the town map and the help picture. The treasures' pictures on the map
// and their buttons of the bag and the museum view come from the treasure table, under their names.
class Resource_lv1 : public items::Treasures::Pictures {
  public:
    // The class is a scope for names, never an object. Public inheritance lets a treasure picture
    // be written as Resource_lv1::NAME, just like the constants below.
    Resource_lv1() = delete;

    // Collision map
    static constexpr Asset LEVEL1_COLLISION_JSON_FINAL{"LEVEL1_COLLISION_JSON_FINAL",
                                                       "collision_finalBoss.json",
                                                       "maps/collision_finalBoss.json", AssetKind::Text};

    // Barrels that hide a find
    static constexpr Asset BARRIL_FULANO{"BARRIL_FULANO", "barril_fulano.png", "img/barril_fulano.png",
                                         AssetKind::Picture};
    static constexpr Asset BARRIL_LLAVES{"BARRIL_LLAVES", "barril_llaves.png", "img/barril_llaves.png",
                                         AssetKind::Picture};
    static constexpr Asset BARRIL_MAPA{"BARRIL_MAPA", "barril_mapa.png", "img/barril_mapa.png",
                                       AssetKind::Picture};

    // The stick on the map
    static constexpr Asset LEVEL1_PALO{"LEVEL1_PALO", "palo.png", "img/palo.png", AssetKind::Picture};

    // Results screen
    static constexpr Asset HR_X2{"HR_X2", "hr_x2.png", "img/hr_x2.png", AssetKind::Picture};
    // Declared after HR_X2, and all() keeps that order, so a place in the list says nothing about
    // size. SizeFamilies::HR takes this one at SCALE_FACTOR 1 and HR_X2 at 2 and 3.
    static constexpr Asset HR_X1{"HR_X1", "hr_x1.png", "img/hr_x1.png", AssetKind::Picture};

    // Decor, townsfolk and props
    static constexpr Asset ALAMEDA{"ALAMEDA", "alameda.png", "img/alameda.png", AssetKind::Picture};
    static constexpr Asset FRONTAL{"FRONTAL", "frontal.png", "img/frontal.png", AssetKind::Picture};
    // The file name has the two words the other way round, so it can't be derived from the
    // constant's name.
    static constexpr Asset REHENES_ALMACEN{"REHENES_ALMACEN", "almacen_rehenes.png",
                                           "img/almacen_rehenes.png", AssetKind::Picture};
    static constexpr Asset CARRO_BARRILES{"CARRO_BARRILES", "carro_1x.png", "img/carro_1x.png",
                                          AssetKind::Picture};
    static constexpr Asset BANDERA{"BANDERA", "bandera.png", "img/bandera.png", AssetKind::Picture};
    // The LEVEL1_ prefix belongs to the constant only; the file and the pack entry go without it,
    // here and in the other constants that carry it.
    static constexpr Asset LEVEL1_FUENTE{"LEVEL1_FUENTE", "fuente.png", "img/fuente.png", AssetKind::Picture};
    static constexpr Asset LEVEL1_ARTILLEROS{"LEVEL1_ARTILLEROS", "artilleros.png", "img/artilleros.png",
                                             AssetKind::Picture};
    static constexpr Asset VOLUNTARIO{"VOLUNTARIO", "voluntario.png", "img/voluntario.png",
                                      AssetKind::Picture};
    static constexpr Asset CARPINTERO{"CARPINTERO", "carpintero.png", "img/carpintero.png",
                                      AssetKind::Picture};
    static constexpr Asset LEVEL1_COFRE{"LEVEL1_COFRE", "cofre.png", "img/cofre.png", AssetKind::Picture};
    static constexpr Asset BARRILES1{"BARRILES1", "cajas_barriles01.png", "img/cajas_barriles01.png",
                                     AssetKind::Picture};
    // The numbers of constant and file differ: BARRILES3 is barriles01.png, while BARRILES1 and
    // BARRILES2 are cajas_barriles01.png and cajas_barriles02.png.
    static constexpr Asset BARRILES3{"BARRILES3", "barriles01.png", "img/barriles01.png", AssetKind::Picture};
    static constexpr Asset BARRILES2{"BARRILES2", "cajas_barriles02.png", "img/cajas_barriles02.png",
                                     AssetKind::Picture};
    // The ending _1 is not a size mark (those are _X1, _X2 and _X3): this and INGLES_MUERTO_2 are
    // two pictures, not two sizes of one.
    static constexpr Asset INGLES_MUERTO_1{"INGLES_MUERTO_1", "muertoingles01.png", "img/muertoingles01.png",
                                           AssetKind::Picture};
    static constexpr Asset INGLES_MUERTO_2{"INGLES_MUERTO_2", "muertoingles02.png", "img/muertoingles02.png",
                                           AssetKind::Picture};
    static constexpr Asset BUEYES1{"BUEYES1", "bueyes1.png", "img/bueyes1.png", AssetKind::Picture};
    static constexpr Asset LEVEL1_BOTE{"LEVEL1_BOTE", "bote.png", "img/bote.png", AssetKind::Picture};
    static constexpr Asset LEVEL1_BOTE2{"LEVEL1_BOTE2", "bote_2.png", "img/bote_2.png", AssetKind::Picture};
    static constexpr Asset LEVEL1_ROZADORES{"LEVEL1_ROZADORES", "rozadores.png", "img/rozadores.png",
                                            AssetKind::Picture};
    static constexpr Asset LEVEL1_BARRILROTO{"LEVEL1_BARRILROTO", "barril_roto.png", "img/barril_roto.png",
                                             AssetKind::Picture};
    // Has its own pack entry, as do LEVEL1_ROZADOR2, LEVEL1_ROZADORPAIR and LEVEL1_ROZADORES, so
    // the four compare as different assets.
    static constexpr Asset LEVEL1_ROZADOR1{"LEVEL1_ROZADOR1", "rozador_1.png", "img/rozador_1.png",
                                           AssetKind::Picture};
    static constexpr Asset LEVEL1_ROZADOR2{"LEVEL1_ROZADOR2", "rozador_2.png", "img/rozador_2.png",
                                           AssetKind::Picture};
    static constexpr Asset LEVEL1_ROZADORPAIR{"LEVEL1_ROZADORPAIR", "rozador_pair.png",
                                              "img/rozador_pair.png", AssetKind::Picture};
    static constexpr Asset LEVEL1_PROPS{"LEVEL1_PROPS", "props_level1.png", "img/props_level1.png",
                                        AssetKind::Picture};

    // Boss
    static constexpr Asset BULLY_BAR{"BULLY_BAR", "bully_energy_bar.png", "img/bully_energy_bar.png",
                                     AssetKind::Picture};
    // The capitals must match in file and pack name, since handles compare pack names character by
    // character.
    static constexpr Asset BULLY_ICO{"BULLY_ICO", "BULLYLV1_icon.png", "img/BULLYLV1_icon.png",
                                     AssetKind::Picture};
    static constexpr Asset BULLY1{"BULLY1", "bully1.png", "img/bully1.png", AssetKind::Picture};

    // Overlays
    static constexpr Asset MAPA_X1{"MAPA_X1", "mapa_x1.png", "img/mapa_x1.png", AssetKind::Picture};
    // Resource has a MAPA_X2 too, which SizeFamilies::MAPA_BUTTON uses; this one goes into
    // MAPA_TOWN, at SCALE_FACTOR 2.
    static constexpr Asset MAPA_X2{"MAPA_X2", "mapa_x2.png", "img/mapa_x2.png", AssetKind::Picture};
    // Gives MAPA_TOWN a picture of its own at SCALE_FACTOR 3, where HR and HELP use their _X2
    // again.
    static constexpr Asset MAPA_X3{"MAPA_X3", "mapa_x3.png", "img/mapa_x3.png", AssetKind::Picture};
    static constexpr Asset HELP_X1{"HELP_X1", "help_x1.png", "img/help_x1.png", AssetKind::Picture};
    // Serves SCALE_FACTOR 2 and 3 in SizeFamilies::HELP. The family stores this constant's
    // address, which works at compile time because the handle has static storage.
    static constexpr Asset HELP_X2{"HELP_X2", "help_x2.png", "img/help_x2.png", AssetKind::Picture};
    // The last own row of all(); the treasures' pictures start right after it, so a constant added
    // below it belongs before them in the list.
    static constexpr Asset FADE{"FADE", "fade.png", "img/fade.png", AssetKind::Picture};

    // Every constant above, in the order of declaration, then the treasures' pictures.
    static std::span<const Asset> all();
};

}  // namespace resource
