/*
 * A compile-time table of handles; including it loads nothing. A screen or entity names a constant
 * and passes it to AssetFetch, which asks the store for packName and uses the other two strings
 * only in its message. Nothing in the table checks that the pack really holds an entry, so a pack
 * name that drifts from the pack shows up at run time as a missing asset. The members are static
 * constexpr and therefore implicitly inline, so many source files can include the header without
 * duplicate definitions.
 */
#pragma once

#include <span>

#include "src/resource/Asset.h"

namespace resource {
// The embedded assets of the screens, the Hud, the characters, the sounds and the town's map. Each
// constant keeps the name of the file it was made from; constants naming the same file share one asset.
class Resource {
  public:
    // No object of this class can exist; the constants are reached through the class name, as in
    // Resource::SPLASH.
    Resource() = delete;

    // Screens and menus
    static constexpr Asset SPLASH{"SPLASH", "splash.jpg", "img/splash.png", AssetKind::Picture};
    // The file string keeps the source extension while the pack name has its own: "nivBG_0001.jpg"
    // is stored as "img/nivBG_0001.png". Every picture in this class has a pack name ending in
    // .png, so the file string cannot stand in for the lookup key.
    static constexpr Asset LEVELS_BACK{"LEVELS_BACK", "nivBG_0001.jpg", "img/nivBG_0001.png",
                                       AssetKind::Picture};
    // Even where both extensions are .png the two strings differ, because only the pack name
    // carries the folder: "char_0026.png" against "img/char_0026.png".
    static constexpr Asset LEVELS_CHARS{"LEVELS_CHARS", "char_0026.png", "img/char_0026.png",
                                        AssetKind::Picture};
    static constexpr Asset WIN_POPUP{"WIN_POPUP", "ganas.png", "img/ganas.png", AssetKind::Picture};
    static constexpr Asset LOST_POPUP{"LOST_POPUP", "pierdes.png", "img/pierdes.png", AssetKind::Picture};
    // The three FINAL_BACK constants name three separate pack entries and compare unequal. Nothing
    // in this class chooses between such variants or derives one from another; the code that uses
    // them has to name the one it wants.
    static constexpr Asset FINAL_BACK_X1{"FINAL_BACK_X1", "final_back_x1.jpg", "img/final_back_x1.png",
                                         AssetKind::Picture};
    static constexpr Asset FINAL_BACK{"FINAL_BACK", "final_back.jpg", "img/final_back.png",
                                      AssetKind::Picture};
    static constexpr Asset FINAL_BACK_X2{"FINAL_BACK_X2", "final_back_x2.jpg", "img/final_back_x2.png",
                                         AssetKind::Picture};
    static constexpr Asset MUSEO_BACK_X1{"MUSEO_BACK_X1", "museo_x1.jpg", "img/museo_x1.png",
                                         AssetKind::Picture};
    // Here the constant without a suffix has a file without a suffix, "museo.jpg", distinct from
    // "museo_x1.jpg". That is not a rule to rely on: SALIR_BTN below has no suffix but names an x1
    // file.
    static constexpr Asset MUSEO_BACK{"MUSEO_BACK", "museo.jpg", "img/museo.png", AssetKind::Picture};
    static constexpr Asset MUSEO_BACK_X2{"MUSEO_BACK_X2", "museo_x2.jpg", "img/museo_x2.png",
                                         AssetKind::Picture};
    // The source is a .gif but the pack name ends in .png. Code that needs the format of the
    // packed bytes must not go by the extension in the file string.
    static constexpr Asset MUSEO_BOCA_X1{"MUSEO_BOCA_X1", "museo_bocadillo_x1.gif",
                                         "img/museo_bocadillo_x1.png", AssetKind::Picture};
    static constexpr Asset MUSEO_BOCA{"MUSEO_BOCA", "museo_bocadillo.gif", "img/museo_bocadillo.png",
                                      AssetKind::Picture};
    static constexpr Asset MUSEO_BOCA_X2{"MUSEO_BOCA_X2", "museo_bocadillo_x2.gif",
                                         "img/museo_bocadillo_x2.png", AssetKind::Picture};
    // Shares its pack entry with SALIR_BTN, so replacing "img/salir_btn_x1.png" in the pack
    // changes what both constants show.
    static constexpr Asset SALIR_BTN_X1{"SALIR_BTN_X1", "salir_btn_x1.png", "img/salir_btn_x1.png",
                                        AssetKind::Picture};
    // Equal to SALIR_BTN_X1, since operator== compares only pack name and kind; no other two
    // constants of this class are equal. The constant string still differs, so a missing file is
    // reported as "asset SALIR_BTN (salir_btn_x1.png, packed as img/salir_btn_x1.png)" and shows
    // which handle was asked for.
    static constexpr Asset SALIR_BTN{"SALIR_BTN", "salir_btn_x1.png", "img/salir_btn_x1.png",
                                     AssetKind::Picture};
    // Has a pack entry of its own, so unlike the two constants above it compares unequal to both
    // of them.
    static constexpr Asset SALIR_BTN_X2{"SALIR_BTN_X2", "salir_btn_x2.png", "img/salir_btn_x2.png",
                                        AssetKind::Picture};
    static constexpr Asset TESOROS_BAN_X1{"TESOROS_BAN_X1", "bannertesoros_x1.gif",
                                          "img/bannertesoros_x1.png", AssetKind::Picture};
    static constexpr Asset TESOROS_BAN{"TESOROS_BAN", "bannertesoros.gif", "img/bannertesoros.png",
                                       AssetKind::Picture};
    static constexpr Asset TESOROS_BAN_X2{"TESOROS_BAN_X2", "bannertesoros_x2.gif",
                                          "img/bannertesoros_x2.png", AssetKind::Picture};
    // This picture has a plain and an X2 constant but no X1. Code that maps a size to a constant
    // needs its own case here, because Resource::PUNTUACION_X1 would not compile.
    static constexpr Asset PUNTUACION{"PUNTUACION", "puntuacion.png", "img/puntuacion.png",
                                      AssetKind::Picture};
    static constexpr Asset PUNTUACION_X2{"PUNTUACION_X2", "puntuacion_x2.png", "img/puntuacion_x2.png",
                                         AssetKind::Picture};
    // The order here is plain, X1, X2, while FINAL_BACK and MUSEO_BACK go X1, plain, X2. As all()
    // follows the order of declaration, a variant cannot be found at a fixed offset from its
    // neighbour in that span.
    static constexpr Asset ITEMS_PUNTOS{"ITEMS_PUNTOS", "items_puntos.png", "img/items_puntos.png",
                                        AssetKind::Picture};
    static constexpr Asset ITEMS_PUNTOS_X1{"ITEMS_PUNTOS_X1", "items_puntos_x1.png",
                                           "img/items_puntos_x1.png", AssetKind::Picture};
    static constexpr Asset ITEMS_PUNTOS_X2{"ITEMS_PUNTOS_X2", "items_puntos_x2.png",
                                           "img/items_puntos_x2.png", AssetKind::Picture};
    static constexpr Asset POPUP{"POPUP", "popup.png", "img/popup.png", AssetKind::Picture};
    static constexpr Asset X_BTN{"X_BTN", "x_btn.png", "img/x_btn.png", AssetKind::Picture};
    static constexpr Asset BAG{"BAG", "bag.jpg", "img/bag.png", AssetKind::Picture};
    // Spelled "bagX2", with a capital X and no underscore. Pack names are compared character by
    // character in operator==, so "img/bag_x2.png" would be a different asset.
    static constexpr Asset BAG_X2{"BAG_X2", "bagX2.jpg", "img/bagX2.png", AssetKind::Picture};
    static constexpr Asset SILUETA_BULLY{"SILUETA_BULLY", "silueta_bully.png", "img/silueta_bully.png",
                                         AssetKind::Picture};
    // Not the same picture as Resource_lv1::BULLY1, which is packed as "img/bully1.png"; this one
    // is "img/bully1_item.png".
    static constexpr Asset BULLY1_ITEM{"BULLY1_ITEM", "bully1_item.png", "img/bully1_item.png",
                                       AssetKind::Picture};
    static constexpr Asset SHARE_BTN{"SHARE_BTN", "share_btn.png", "img/share_btn.png", AssetKind::Picture};
    // The constant says BLACK_BOX and the file "backBox.png". Neither can be worked out from the
    // other, which is why a handle stores both; a log line with the two leads to the code and to
    // the file alike.
    static constexpr Asset BLACK_BOX{"BLACK_BOX", "backBox.png", "img/backBox.png", AssetKind::Picture};
    static constexpr Asset BANNER{"BANNER", "banner.png", "img/banner.png", AssetKind::Picture};
    static constexpr Asset ELLIBRO_BTN{"ELLIBRO_BTN", "ellibro_btn.png", "img/ellibro_btn.png",
                                       AssetKind::Picture};
    static constexpr Asset CLASIFICACION_BTN{"CLASIFICACION_BTN", "clasificacion_btn.png",
                                             "img/clasificacion_btn.png", AssetKind::Picture};
    static constexpr Asset JUGAR_BTN{"JUGAR_BTN", "jugar_btn.png", "img/jugar_btn.png", AssetKind::Picture};
    static constexpr Asset CREDITOS_BTN{"CREDITOS_BTN", "creditos_btn.png", "img/creditos_btn.png",
                                        AssetKind::Picture};
    static constexpr Asset HISTORIA_BTN{"HISTORIA_BTN", "historia_btn.png", "img/historia_btn.png",
                                        AssetKind::Picture};
    static constexpr Asset COFRE_CLASIFICACION{"COFRE_CLASIFICACION", "cofre_icon.png", "img/cofre_icon.png",
                                               AssetKind::Picture};
    // To find where this picture is used, search for the constant; the file name
    // "las10mejores.png" shares nothing with it but the 10.
    static constexpr Asset TOP10_CLASIFICACION{"TOP10_CLASIFICACION", "las10mejores.png",
                                               "img/las10mejores.png", AssetKind::Picture};
    static constexpr Asset TIENDA_LOGO{"TIENDA_LOGO", "tienda_logo.png", "img/tienda_logo.png",
                                       AssetKind::Picture};
    static constexpr Asset GRAFICO_LIBRO{"GRAFICO_LIBRO", "grafico_libro.png", "img/grafico_libro.png",
                                         AssetKind::Picture};
    // The four-digit number in these file names runs against the chapter number, the two always
    // adding up to 7: Cap1 has 0006, Cap3 has 0004 and Cap7 has 0000. Sorting by file name
    // therefore lists the chapters backwards, while the constants are declared from 1 to 7.
    static constexpr Asset H_CAP1_X1{"H_CAP1_X1", "historia__0006_Cap1.jpg",
                                     "img/cap_small/historia__0006_Cap1.png", AssetKind::Picture};
    static constexpr Asset H_CAP2_X1{"H_CAP2_X1", "historia__0005_Cap2.jpg",
                                     "img/cap_small/historia__0005_Cap2.png", AssetKind::Picture};
    static constexpr Asset H_CAP3_X1{"H_CAP3_X1", "historia__0004_Cap3.jpg",
                                     "img/cap_small/historia__0004_Cap3.png", AssetKind::Picture};
    static constexpr Asset H_CAP4_X1{"H_CAP4_X1", "historia__0003_Cap4.jpg",
                                     "img/cap_small/historia__0003_Cap4.png", AssetKind::Picture};
    static constexpr Asset H_CAP5_X1{"H_CAP5_X1", "historia__0002_Cap5.jpg",
                                     "img/cap_small/historia__0002_Cap5.png", AssetKind::Picture};
    static constexpr Asset H_CAP6_X1{"H_CAP6_X1", "historia__0001_Cap6.jpg",
                                     "img/cap_small/historia__0001_Cap6.png", AssetKind::Picture};
    static constexpr Asset H_CAP7_X1{"H_CAP7_X1", "historia__0000_Cap7.jpg",
                                     "img/cap_small/historia__0000_Cap7.png", AssetKind::Picture};
    // The X2 set repeats the file names of the X1 set; only the folder in the pack name, cap_mid
    // instead of cap_small, keeps them apart. H_CAP1_X1 and H_CAP1_X2 are thus two assets although
    // their file strings match, and code that indexed handles by file would merge them.
    static constexpr Asset H_CAP1_X2{"H_CAP1_X2", "historia__0006_Cap1.jpg",
                                     "img/cap_mid/historia__0006_Cap1.png", AssetKind::Picture};
    static constexpr Asset H_CAP2_X2{"H_CAP2_X2", "historia__0005_Cap2.jpg",
                                     "img/cap_mid/historia__0005_Cap2.png", AssetKind::Picture};
    static constexpr Asset H_CAP3_X2{"H_CAP3_X2", "historia__0004_Cap3.jpg",
                                     "img/cap_mid/historia__0004_Cap3.png", AssetKind::Picture};
    static constexpr Asset H_CAP4_X2{"H_CAP4_X2", "historia__0003_Cap4.jpg",
                                     "img/cap_mid/historia__0003_Cap4.png", AssetKind::Picture};
    static constexpr Asset H_CAP5_X2{"H_CAP5_X2", "historia__0002_Cap5.jpg",
                                     "img/cap_mid/historia__0002_Cap5.png", AssetKind::Picture};
    static constexpr Asset H_CAP6_X2{"H_CAP6_X2", "historia__0001_Cap6.jpg",
                                     "img/cap_mid/historia__0001_Cap6.png", AssetKind::Picture};
    static constexpr Asset H_CAP7_X2{"H_CAP7_X2", "historia__0000_Cap7.jpg",
                                     "img/cap_mid/historia__0000_Cap7.png", AssetKind::Picture};
    // The X3 set breaks the pattern of the other two: its files are called "Capa_1" rather than
    // "Cap1", and they sit directly under img/ with no subfolder. A pack name for X3 cannot be
    // formed by swapping the folder of an X1 or X2 name.
    static constexpr Asset H_CAP1_X3{"H_CAP1_X3", "historia__0006_Capa_1.jpg",
                                     "img/historia__0006_Capa_1.png", AssetKind::Picture};
    static constexpr Asset H_CAP2_X3{"H_CAP2_X3", "historia__0005_Capa_2.jpg",
                                     "img/historia__0005_Capa_2.png", AssetKind::Picture};
    static constexpr Asset H_CAP3_X3{"H_CAP3_X3", "historia__0004_Capa_3.jpg",
                                     "img/historia__0004_Capa_3.png", AssetKind::Picture};
    static constexpr Asset H_CAP4_X3{"H_CAP4_X3", "historia__0003_Capa_4.jpg",
                                     "img/historia__0003_Capa_4.png", AssetKind::Picture};
    static constexpr Asset H_CAP5_X3{"H_CAP5_X3", "historia__0002_Capa_5.jpg",
                                     "img/historia__0002_Capa_5.png", AssetKind::Picture};
    static constexpr Asset H_CAP6_X3{"H_CAP6_X3", "historia__0001_Capa_6.jpg",
                                     "img/historia__0001_Capa_6.png", AssetKind::Picture};
    static constexpr Asset H_CAP7_X3{"H_CAP7_X3", "historia__0000_Capa_7.jpg",
                                     "img/historia__0000_Capa_7.png", AssetKind::Picture};

    // Hud and on-screen controls
    static constexpr Asset ICO_ENEMY{"ICO_ENEMY", "ico_enemy.png", "img/ico_enemy.png", AssetKind::Picture};
    // One of three coin pictures, each with its own pack entry: this is "coin_ico.png", COIN is
    // "monedaantigua.png" and COIN_PARTICLE is "particle_circle.png".
    static constexpr Asset ICO_COIN{"ICO_COIN", "coin_ico.png", "img/coin_ico.png", AssetKind::Picture};
    static constexpr Asset ICO_BRUNO{"ICO_BRUNO", "head_bruno.png", "img/head_bruno.png", AssetKind::Picture};
    // Separate from the boss's bar, which is Resource_lv1::BULLY_BAR with the file
    // "bully_energy_bar.png".
    static constexpr Asset ENERGY_BAR{"ENERGY_BAR", "energy_bar.jpg", "img/energy_bar.png",
                                      AssetKind::Picture};
    static constexpr Asset JOY{"JOY", "joystick.png", "img/joystick.png", AssetKind::Picture};
    static constexpr Asset KNOB{"KNOB", "knob.png", "img/knob.png", AssetKind::Picture};
    // This button is declared here, whereas the object's own picture, LEVEL1_PALO, and the BTN_
    // constants of the other objects are in Resource_lv1.
    static constexpr Asset PALO_BTN{"PALO_BTN", "palo_btn.png", "img/palo_btn.png", AssetKind::Picture};
    static constexpr Asset MOCHILA{"MOCHILA", "mochila.png", "img/mochila.png", AssetKind::Picture};
    // Resource_lv1 also has a MAPA_X1, for another picture: "img/mapa_x1.png" there,
    // "img/mapax1.png" here. The two compare unequal. A message from AssetFetch prints the
    // constant without its class, so the file name is what tells which of the two is meant.
    static constexpr Asset MAPA_X1{"MAPA_X1", "mapax1.png", "img/mapax1.png", AssetKind::Picture};
    static constexpr Asset MAPA_X2{"MAPA_X2", "mapax2.png", "img/mapax2.png", AssetKind::Picture};
    // The X2 controls come after the plain ones and not beside them, so JOY and JOY_X2 are not
    // neighbours in all(). Their files end in "x2" without an underscore, unlike
    // "puntuacion_x2.png".
    static constexpr Asset JOY_X2{"JOY_X2", "joystickx2.png", "img/joystickx2.png", AssetKind::Picture};
    static constexpr Asset KNOB_X2{"KNOB_X2", "knobx2.png", "img/knobx2.png", AssetKind::Picture};
    static constexpr Asset PALO_BTN_X2{"PALO_BTN_X2", "palo_btnx2.png", "img/palo_btnx2.png",
                                       AssetKind::Picture};
    static constexpr Asset MOCHILA_X2{"MOCHILA_X2", "mochilax2.png", "img/mochilax2.png", AssetKind::Picture};

    // Characters, creatures and effects
    static constexpr Asset PLAYER{"PLAYER", "bruno_full.png", "img/bruno_full.png", AssetKind::Picture};
    static constexpr Asset PLAYER_HUNDE{"PLAYER_HUNDE", "bruno_hunde.png", "img/bruno_hunde.png",
                                        AssetKind::Picture};
    static constexpr Asset PLAYER_MANCO{"PLAYER_MANCO", "bruno_manco.png", "img/bruno_manco.png",
                                        AssetKind::Picture};
    static constexpr Asset PALO_HIT{"PALO_HIT", "palo_hit.png", "img/palo_hit.png", AssetKind::Picture};
    // A picture, despite the likeness to HIT_BRUNO and HIT_ENEMY, which are sounds. All three have
    // the same C++ type, so the compiler accepts one in place of another; only the kind field
    // tells them apart.
    static constexpr Asset HIT_PLAYER{"HIT_PLAYER", "hit.png", "img/hit.png", AssetKind::Picture};
    static constexpr Asset BRITISH{"BRITISH", "british.png", "img/british.png", AssetKind::Picture};
    static constexpr Asset BRITISH_RALVO{"BRITISH_RALVO", "british_ralvo.png", "img/british_ralvo.png",
                                         AssetKind::Picture};
    static constexpr Asset SPANISH{"SPANISH", "blancos.png", "img/blancos.png", AssetKind::Picture};
    static constexpr Asset RALVO{"RALVO", "ralvo_full.png", "img/ralvo_full.png", AssetKind::Picture};
    static constexpr Asset COIN_PARTICLE{"COIN_PARTICLE", "particle_circle.png", "img/particle_circle.png",
                                         AssetKind::Picture};
    static constexpr Asset COIN{"COIN", "monedaantigua.png", "img/monedaantigua.png", AssetKind::Picture};
    static constexpr Asset PERRACO{"PERRACO", "perraco.png", "img/perraco.png", AssetKind::Picture};
    static constexpr Asset ASUSTADO{"ASUSTADO", "asustado.png", "img/asustado.png", AssetKind::Picture};
    // RATA_V and RATA_H differ in a single capital letter, in the constant as well as in the file,
    // so check both strings when editing either line.
    static constexpr Asset RATA_V{"RATA_V", "rataV.png", "img/rataV.png", AssetKind::Picture};
    static constexpr Asset RATA_H{"RATA_H", "rataH.png", "img/rataH.png", AssetKind::Picture};
    static constexpr Asset ENEMY_AREA{"ENEMY_AREA", "enemy_area.png", "img/enemy_area.png",
                                      AssetKind::Picture};
    static constexpr Asset SPANISH_FIRE{"SPANISH_FIRE", "disparo_es.png", "img/disparo_es.png",
                                        AssetKind::Picture};

    // Level map and decor
    static constexpr Asset LEVEL1_FULL{"LEVEL1_FULL", "level1_full.jpg", "img/level1_full.png",
                                       AssetKind::Picture};
    // The LEVEL1_ prefix does not decide the class: these constants are in Resource, while
    // LEVEL1_FUENTE, LEVEL1_PROPS and others are in Resource_lv1.
    static constexpr Asset LEVEL1_FG{"LEVEL1_FG", "level1_fg.png", "img/level1_fg.png", AssetKind::Picture};
    // This is the picture; the text map is LEVEL1_COLLISION_JSON at the end of the class.
    // AssetFetch::text does not look at the kind, so given this handle it would return the image
    // bytes as if they were text.
    static constexpr Asset LEVEL1_COLLISION{"LEVEL1_COLLISION", "collision_tile.jpg",
                                            "img/collision_tile.png", AssetKind::Picture};
    static constexpr Asset LEVEL1_CRUZ{"LEVEL1_CRUZ", "cruz.png", "img/cruz.png", AssetKind::Picture};
    static constexpr Asset LEVEL1_MURO{"LEVEL1_MURO", "muro.png", "img/muro.png", AssetKind::Picture};
    static constexpr Asset LEVEL1_TORRE{"LEVEL1_TORRE", "torre.png", "img/torre.png", AssetKind::Picture};
    static constexpr Asset LEVEL1_TREES{"LEVEL1_TREES", "trees.png", "img/trees.png", AssetKind::Picture};
    static constexpr Asset LEVEL1_BARRILARDE{"LEVEL1_BARRILARDE", "barril_arde.png", "img/barril_arde.png",
                                             AssetKind::Picture};
    // One letter away from LEVEL1_TREES, which has its own picture, "trees.png"; this one is
    // "tree1.png".
    static constexpr Asset LEVEL1_TREE{"LEVEL1_TREE", "tree1.png", "img/tree1.png", AssetKind::Picture};
    static constexpr Asset OLAS{"OLAS", "olas.png", "img/olas.png", AssetKind::Picture};

    // Sounds
    static constexpr Asset TING_FX{"TING_FX", "Ting.mp3", "snd/Ting.ogg", AssetKind::Sound};
    // Sounds follow the same scheme as the pictures with other endings: an .mp3 file string and a
    // pack name under snd/ ending in .ogg, so "applause.mp3" is looked up as "snd/applause.ogg".
    static constexpr Asset APPLAUSE{"APPLAUSE", "applause.mp3", "snd/applause.ogg", AssetKind::Sound};
    static constexpr Asset AMBIENTE_FX{"AMBIENTE_FX", "ambient.mp3", "snd/ambient.ogg", AssetKind::Sound};
    static constexpr Asset AMBIENTE_DEAD_FX{"AMBIENTE_DEAD_FX", "ambient_dead.mp3", "snd/ambient_dead.ogg",
                                            AssetKind::Sound};
    static constexpr Asset MUSIC_INTRO{"MUSIC_INTRO", "intro.mp3", "snd/intro.ogg", AssetKind::Sound};
    static constexpr Asset MAGIC{"MAGIC", "magic.mp3", "snd/magic.ogg", AssetKind::Sound};
    // The digit is easy to lose: MUSIC is "musica1" and MUSIC_COMPLETE is "musica". Dropping the 1
    // from the pack name would still give a valid entry, only the other track, and no
    // missing-asset message.
    static constexpr Asset MUSIC{"MUSIC", "musica1.mp3", "snd/musica1.ogg", AssetKind::Sound};
    static constexpr Asset MUSIC_COMPLETE{"MUSIC_COMPLETE", "musica.mp3", "snd/musica.ogg", AssetKind::Sound};
    static constexpr Asset LOSE_MUSIC{"LOSE_MUSIC", "final_loseloop.mp3", "snd/final_loseloop.ogg",
                                      AssetKind::Sound};
    static constexpr Asset COIN_GET{"COIN_GET", "cajareg.mp3", "snd/cajareg.ogg", AssetKind::Sound};
    static constexpr Asset OPEN_INVENTARIO{"OPEN_INVENTARIO", "bag_zipper_01.mp3", "snd/bag_zipper_01.ogg",
                                           AssetKind::Sound};
    // The file string and the pack name both spell it "toogleItem". Changing the spelling in the
    // pack name alone would make it a different key from the one used now.
    static constexpr Asset TOGGLE_ITEM{"TOGGLE_ITEM", "toogleItem.mp3", "snd/toogleItem.ogg",
                                       AssetKind::Sound};
    static constexpr Asset BOX_CRASH{"BOX_CRASH", "box_crash.mp3", "snd/box_crash.ogg", AssetKind::Sound};
    static constexpr Asset CARRO_CRASH{"CARRO_CRASH", "carro_crash.mp3", "snd/carro_crash.ogg",
                                       AssetKind::Sound};
    // The capitals belong to the name: "snd/dog_bark.ogg" would not compare equal to this handle's
    // pack name.
    static constexpr Asset LADRIDO{"LADRIDO", "Dog_Bark.mp3", "snd/Dog_Bark.ogg", AssetKind::Sound};
    static constexpr Asset GRUNIDO{"GRUNIDO", "perro_grunie.mp3", "snd/perro_grunie.ogg", AssetKind::Sound};
    static constexpr Asset HIT_BRUNO{"HIT_BRUNO", "bruno_hit.mp3", "snd/bruno_hit.ogg", AssetKind::Sound};
    static constexpr Asset BULLY_HURT{"BULLY_HURT", "ouch.mp3", "snd/ouch.ogg", AssetKind::Sound};
    static constexpr Asset BULLY1_RISA{"BULLY1_RISA", "bully1_risa.mp3", "snd/bully1_risa.ogg",
                                       AssetKind::Sound};
    // The hurt sounds are numbered in their files but not in their constants: Hurt2 goes with
    // DEAD_BRUNO and Hurt3 with HIT_ENEMY. HIT_BRUNO and BULLY_HURT use files outside that
    // numbering.
    static constexpr Asset DEAD_BRUNO{"DEAD_BRUNO", "Hurt2.mp3", "snd/Hurt2.ogg", AssetKind::Sound};
    static constexpr Asset HIT_ENEMY{"HIT_ENEMY", "Hurt3.mp3", "snd/Hurt3.ogg", AssetKind::Sound};
    static constexpr Asset CAPTURE_ENEMY2{"CAPTURE_ENEMY2", "capture_enemy.mp3", "snd/capture_enemy.ogg",
                                          AssetKind::Sound};
    // The pack name contains a non-ASCII letter. Unicode can write ñ as one code point or as n
    // plus a combining tilde, and string_view compares the raw units, so the two forms would not
    // match. Keep the form and the file encoding when editing this line.
    static constexpr Asset CANYON{"CANYON", "cañon_01.mp3", "snd/cañon_01.ogg", AssetKind::Sound};
    static constexpr Asset GOLPE_AIRE{"GOLPE_AIRE", "golpe_aire.mp3", "snd/golpe_aire.ogg", AssetKind::Sound};
    static constexpr Asset MOSQUETON{"MOSQUETON", "gun_shot.mp3", "snd/gun_shot.ogg", AssetKind::Sound};
    static constexpr Asset RATA_DIE{"RATA_DIE", "rat_die.mp3", "snd/rat_die.ogg", AssetKind::Sound};
    static constexpr Asset RATA_SQUEAK{"RATA_SQUEAK", "rat_squeak.mp3", "snd/rat_squeak.ogg",
                                       AssetKind::Sound};
    static constexpr Asset EEEEH{"EEEEH", "Eeeeeh.mp3", "snd/Eeeeeh.ogg", AssetKind::Sound};
    // Its file shares the base name "splash" with the picture SPLASH. The folders img/ and snd/
    // keep the pack names distinct, and the kinds differ too.
    static constexpr Asset WATER{"WATER", "splash.mp3", "snd/splash.ogg", AssetKind::Sound};
    static constexpr Asset BLOP{"BLOP", "blorp.mp3", "snd/blorp.ogg", AssetKind::Sound};
    static constexpr Asset OPEN_DOOR{"OPEN_DOOR", "door_01.mp3", "snd/door_01.ogg", AssetKind::Sound};
    // The last sound. In declaration order the kinds form blocks, first the pictures, then the
    // sounds, then the single text asset, and a constant added elsewhere would break up those
    // runs.
    static constexpr Asset LEVEL_UP{"LEVEL_UP", "levelup.mp3", "snd/levelup.ogg", AssetKind::Sound};

    // Collision map
    static constexpr Asset LEVEL1_COLLISION_JSON{"LEVEL1_COLLISION_JSON", "collision.json",
                                                 "maps/collision.json", AssetKind::Text};

    // Every constant above, in the order of declaration.
    static std::span<const Asset> all();
};

}  // namespace resource
