/*
 * Holds the treasure table and the compile-time views that other code takes from it. Pictures feed
 * the button families, and the rows of ROWS point at both, at the item classes and at the
 * functions that lay the pick-ups. The views are derived from ROWS: inOrderOf sorts the rows for
 * one screen, each projects one value per row, and pictures collects the assets. Mistakes in the
 * places or in a key passed to of stop the build when they are met in a constant expression.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string_view>

#include "src/items/Botella.h"
#include "src/items/Espadin.h"
#include "src/items/Hacha.h"
#include "src/items/Jarron.h"
#include "src/items/Llave.h"
#include "src/items/Mapa.h"
#include "src/items/Movil.h"
#include "src/items/Pistolon.h"
#include "src/items/Reloj.h"
#include "src/items/Sable.h"
#include "src/items/Treasure.h"
#include "src/resource/Asset.h"
#include "src/resource/SizeFamily.h"

// The pick-up classes stay incomplete here and live outside the items namespace. The table needs
// only the address of layPickup for each, so their headers need not be included by those who read
// the table.
class Botella_item;
class Espadin_item;
class Hacha_item;
class Jarron_item;
class Pistolon_item;
class Reloj_item;
class Sable_item;

namespace items {

// Each instantiated by the pick-up's own source, where its class is complete.
extern template std::unique_ptr<platform::SheetSprite> layPickup<Botella_item>(unsigned, unsigned);
// The extern declarations keep includers from instantiating layPickup, whose make_unique needs the
// complete class. Each one needs a matching explicit instantiation in one source file, or the
// address taken in ROWS has nothing to link to.
extern template std::unique_ptr<platform::SheetSprite> layPickup<Espadin_item>(unsigned, unsigned);
extern template std::unique_ptr<platform::SheetSprite> layPickup<Hacha_item>(unsigned, unsigned);
extern template std::unique_ptr<platform::SheetSprite> layPickup<Jarron_item>(unsigned, unsigned);
extern template std::unique_ptr<platform::SheetSprite> layPickup<Pistolon_item>(unsigned, unsigned);
extern template std::unique_ptr<platform::SheetSprite> layPickup<Reloj_item>(unsigned, unsigned);
extern template std::unique_ptr<platform::SheetSprite> layPickup<Sable_item>(unsigned, unsigned);

// The treasure table: every object that the bag or the museum shows, one row each. The level lays
// the pick-ups from it, the bag and the museum take their buttons and words from it, and the asset
// tables and the item classes take in its pictures and classes. A new treasure is its item class and
// its pick-up, each in its own files and listed in the build, and here its pictures, its button, its
// pick-up's instantiation above and its row (the art tools then draw its pictures).
class Treasures {
  public:
    Treasures() = delete;

    // The pictures, under the names of the level's asset table (Resource_lv1), which takes them in.
    struct Pictures {
        using Asset = resource::Asset;
        static constexpr auto kPicture = resource::AssetKind::Picture;

        // A picture declared here reaches pictures() only through a row's pick-up or button, since
        // that function walks ROWS and not this list. The constant's name and the file name may
        // differ: LEVEL1_RELOJ uses relojbolsillo.png.
        static constexpr Asset LEVEL1_HACHA{"LEVEL1_HACHA", "hacha.png", "img/hacha.png", kPicture};
        static constexpr Asset LEVEL1_ESPADIN{"LEVEL1_ESPADIN", "espadin.png", "img/espadin.png", kPicture};
        static constexpr Asset LEVEL1_PISTOLON{"LEVEL1_PISTOLON", "pistolon.png", "img/pistolon.png",
                                               kPicture};
        static constexpr Asset LEVEL1_RELOJ{"LEVEL1_RELOJ", "relojbolsillo.png", "img/relojbolsillo.png",
                                            kPicture};
        static constexpr Asset LEVEL1_SABLE{"LEVEL1_SABLE", "sable.png", "img/sable.png", kPicture};
        static constexpr Asset LEVEL1_BOTELLA{"LEVEL1_BOTELLA", "botella.png", "img/botella.png", kPicture};
        static constexpr Asset LEVEL1_JARRON{"LEVEL1_JARRON", "jarron.png", "img/jarron.png", kPicture};

        // The button pictures come in pairs, the small one and the large one with the _X2 ending.
        // Both must be named in a family of Buttons to be used by a row.
        static constexpr Asset BTN_HACHA{"BTN_HACHA", "hacha_btn.png", "img/hacha_btn.png", kPicture};
        static constexpr Asset BTN_HACHA_X2{"BTN_HACHA_X2", "hacha_btn_x2.png", "img/hacha_btn_x2.png",
                                            kPicture};
        static constexpr Asset BTN_ESPADIN{"BTN_ESPADIN", "espadin_btn.png", "img/espadin_btn.png", kPicture};
        static constexpr Asset BTN_ESPADIN_X2{"BTN_ESPADIN_X2", "espadin_btn_x2.png",
                                              "img/espadin_btn_x2.png", kPicture};
        static constexpr Asset BTN_LLAVE{"BTN_LLAVE", "llave_btn.png", "img/llave_btn.png", kPicture};
        static constexpr Asset BTN_LLAVE_X2{"BTN_LLAVE_X2", "llave_btn_x2.png", "img/llave_btn_x2.png",
                                            kPicture};
        static constexpr Asset BTN_MOVIL{"BTN_MOVIL", "movil_btn.png", "img/movil_btn.png", kPicture};
        static constexpr Asset BTN_MOVIL_X2{"BTN_MOVIL_X2", "movil_btn_x2.png", "img/movil_btn_x2.png",
                                            kPicture};
        static constexpr Asset BTN_PISTOLON{"BTN_PISTOLON", "pistolon_btn.png", "img/pistolon_btn.png",
                                            kPicture};
        static constexpr Asset BTN_PISTOLON_X2{"BTN_PISTOLON_X2", "pistolon_btn_x2.png",
                                               "img/pistolon_btn_x2.png", kPicture};
        static constexpr Asset BTN_PLANO{"BTN_PLANO", "plano_btn.png", "img/plano_btn.png", kPicture};
        static constexpr Asset BTN_PLANO_X2{"BTN_PLANO_X2", "plano_btn_x2.png", "img/plano_btn_x2.png",
                                            kPicture};
        static constexpr Asset BTN_RELOJ{"BTN_RELOJ", "relojbolsillo_btn.png", "img/relojbolsillo_btn.png",
                                         kPicture};
        static constexpr Asset BTN_RELOJ_X2{"BTN_RELOJ_X2", "relojbolsillo_btn_x2.png",
                                            "img/relojbolsillo_btn_x2.png", kPicture};
        static constexpr Asset BTN_SABLE{"BTN_SABLE", "sable_btn.png", "img/sable_btn.png", kPicture};
        static constexpr Asset BTN_SABLE_X2{"BTN_SABLE_X2", "sable_btn_x2.png", "img/sable_btn_x2.png",
                                            kPicture};
        // For the bottle and the vase the small picture ends in _X1, while their families are
        // still called BTN_BOTELLA and BTN_JARRON. So a family's name is not always the name of
        // one of its pictures.
        static constexpr Asset BTN_BOTELLA_X1{"BTN_BOTELLA_X1", "botella_btn_x1.png",
                                              "img/botella_btn_x1.png", kPicture};
        static constexpr Asset BTN_BOTELLA_X2{"BTN_BOTELLA_X2", "botella_btn_x2.png",
                                              "img/botella_btn_x2.png", kPicture};
        static constexpr Asset BTN_JARRON_X1{"BTN_JARRON_X1", "jarron_btn_x1.png", "img/jarron_btn_x1.png",
                                             kPicture};
        static constexpr Asset BTN_JARRON_X2{"BTN_JARRON_X2", "jarron_btn_x2.png", "img/jarron_btn_x2.png",
                                             kPicture};
    };

    // The buttons' size families (SizeFamilies takes them in): small at SCALE_FACTOR 1, large above.
    struct Buttons {
        using P = Pictures;
        using Family = resource::SizeFamily;

        // The three entries are small, large, large. pictures() reads only the first and the last,
        // so a different picture in the middle entry would not be collected. The pointers lead to
        // static constants and stay valid for the whole run.
        static constexpr Family BTN_HACHA{"BTN_HACHA", {&P::BTN_HACHA, &P::BTN_HACHA_X2, &P::BTN_HACHA_X2}};
        static constexpr Family BTN_ESPADIN{"BTN_ESPADIN",
                                            {&P::BTN_ESPADIN, &P::BTN_ESPADIN_X2, &P::BTN_ESPADIN_X2}};
        static constexpr Family BTN_LLAVE{"BTN_LLAVE", {&P::BTN_LLAVE, &P::BTN_LLAVE_X2, &P::BTN_LLAVE_X2}};
        static constexpr Family BTN_MOVIL{"BTN_MOVIL", {&P::BTN_MOVIL, &P::BTN_MOVIL_X2, &P::BTN_MOVIL_X2}};
        static constexpr Family BTN_PISTOLON{"BTN_PISTOLON",
                                             {&P::BTN_PISTOLON, &P::BTN_PISTOLON_X2, &P::BTN_PISTOLON_X2}};
        // This is the button of the Mapa row: the item class is called Mapa, its button and
        // pictures PLANO.
        static constexpr Family BTN_PLANO{"BTN_PLANO", {&P::BTN_PLANO, &P::BTN_PLANO_X2, &P::BTN_PLANO_X2}};
        static constexpr Family BTN_RELOJ{"BTN_RELOJ", {&P::BTN_RELOJ, &P::BTN_RELOJ_X2, &P::BTN_RELOJ_X2}};
        static constexpr Family BTN_SABLE{"BTN_SABLE", {&P::BTN_SABLE, &P::BTN_SABLE_X2, &P::BTN_SABLE_X2}};
        static constexpr Family BTN_BOTELLA{"BTN_BOTELLA",
                                            {&P::BTN_BOTELLA_X1, &P::BTN_BOTELLA_X2, &P::BTN_BOTELLA_X2}};
        static constexpr Family BTN_JARRON{"BTN_JARRON",
                                           {&P::BTN_JARRON_X1, &P::BTN_JARRON_X2, &P::BTN_JARRON_X2}};
    };

    // In the order in which the level builds them: the pick-ups each take the next drawn spot, the
    // phone is given right after the first of them, and the plan and the keys come with their barrels.
    static constexpr auto ROWS = std::to_array<Treasure>({
        {.item = Treasure::ItemClass::of<Hacha>(),
         .pickup = Treasure::Pickup{&layPickup<Hacha_item>, &Pictures::LEVEL1_HACHA, 0.8f, false},
         .ownedFromStart = false,
         .button = &Buttons::BTN_HACHA,
         .bag = {0, "Un hacha."},
         .museum = {0,
                    "¡Vaya, un hacha de abordaje! Los marineros la usaban para cortar cabos y echar abajo "
                    "puertas. El mango es de roble y el filo aún corta… ¿Dónde la has encontrado?"}},
        {.item = Treasure::ItemClass::of<Movil>(),
         .pickup = std::nullopt,
         .ownedFromStart = true,
         .button = &Buttons::BTN_MOVIL,
         .bag = {3,
                 "Es mi teléfono móvil, pero no puedo usarlo para llamar… ¡no hay cobertura en el pasado!."},
         .museum = {Treasure::kNoPlace, {}}},
        {.item = Treasure::ItemClass::of<Espadin>(),
         .pickup = Treasure::Pickup{&layPickup<Espadin_item>, &Pictures::LEVEL1_ESPADIN, 0.8f, false},
         .ownedFromStart = false,
         .button = &Buttons::BTN_ESPADIN,
         .bag = {9, "Una especie de espada pequeña… ¡está manchada de sangre!."},
         .museum = {1,
                    "Es un espadín de oficial, del siglo XVIII. Ligero y elegante, más de adorno que de "
                    "batalla. Esas manchas de la hoja… prefiero no preguntar."}},
        {.item = Treasure::ItemClass::of<Pistolon>(),
         .pickup = Treasure::Pickup{&layPickup<Pistolon_item>, &Pictures::LEVEL1_PISTOLON, 0.6f, false},
         .ownedFromStart = false,
         .button = &Buttons::BTN_PISTOLON,
         .bag = {4, "¡Un pistolón pirata!."},
         .museum = {6,
                    "Un pistolón de chispa inglés, de cañón largo y culata de nogal. Lo llevaban los "
                    "oficiales del desembarco. Está descargado, ¿verdad?"}},
        {.item = Treasure::ItemClass::of<Reloj>(),
         .pickup = Treasure::Pickup{&layPickup<Reloj_item>, &Pictures::LEVEL1_RELOJ, 0.8f, true},
         .ownedFromStart = false,
         .button = &Buttons::BTN_RELOJ,
         .bag = {5, "Un reloj de bolsillo. Se parece a uno que tenía mi bisabuelo."},
         .museum = {7,
                    "Un reloj de bolsillo de plata, con la tapa grabada. La maquinaria es suiza y, "
                    "¡increíble!, todavía funciona. Alguien lo perdió con mucha prisa…"}},
        {.item = Treasure::ItemClass::of<Sable>(),
         .pickup = Treasure::Pickup{&layPickup<Sable_item>, &Pictures::LEVEL1_SABLE, 0.8f, false},
         .ownedFromStart = false,
         .button = &Buttons::BTN_SABLE,
         .bag = {6, "¡Un sable! Como los de las películas."},
         .museum = {8,
                    "Un sable de caballería con empuñadura de latón y hoja curva. Por el escudo de la "
                    "guarda, fue de un oficial inglés. ¿Cómo ha llegado a tus manos?"}},
        {.item = Treasure::ItemClass::of<Botella>(),
         .pickup = Treasure::Pickup{&layPickup<Botella_item>, &Pictures::LEVEL1_BOTELLA, 0.8f, false},
         .ownedFromStart = false,
         .button = &Buttons::BTN_BOTELLA,
         .bag = {7, "Una botella de cristal. Y parece que está llena."},
         .museum = {4,
                    "Una botella de vidrio soplado, de las que traían ron de las Antillas. Todavía "
                    "conserva el corcho y el lacre… ¡y algo de líquido dentro!"}},
        {.item = Treasure::ItemClass::of<Jarron>(),
         .pickup = Treasure::Pickup{&layPickup<Jarron_item>, &Pictures::LEVEL1_JARRON, 0.8f, false},
         .ownedFromStart = false,
         .button = &Buttons::BTN_JARRON,
         .bag = {8, "Un jarrón de porcelana precioso. Debe costar mucho dinero."},
         .museum = {5,
                    "Porcelana de China, llegada en el galeón de Manila. Fíjate en el azul de las "
                    "flores: no tiene ni una grieta. Una pieza así vale una fortuna."}},
        {.item = Treasure::ItemClass::of<Llave>(),
         .pickup = std::nullopt,
         .ownedFromStart = false,
         .button = &Buttons::BTN_LLAVE,
         .bag = {1, "Parecen las llaves de una casa. ¿Qué puerta abrirán?."},
         .museum = {2,
                    "Un manojo de llaves de hierro forjado por un herrero de la villa. Abrían el "
                    "almacén del puerto. ¡Qué raro que hayan llegado enteras hasta hoy!"}},
        {.item = Treasure::ItemClass::of<Mapa>(),
         .pickup = std::nullopt,
         .ownedFromStart = false,
         .button = &Buttons::BTN_PLANO,
         .bag = {2, "Es un plano de Velmora. Quizás sirva para orientarme."},
         .museum = {3,
                    "¡Un plano de Velmora de la época del asedio! Se ven las murallas, las baterías y "
                    "el puerto tal como eran. No tiene precio. ¿Me dejarías estudiarlo?"}},
    });

    // The span looks at the static array itself, so it may be kept and its rows compared by
    // address.
    static constexpr std::span<const Treasure> all() { return ROWS; }

    // The row of the item class with this key; a key without a row does not compile.
    static consteval const Treasure& of(std::string_view key) {
        // Keys are compared with their package, so of("items.Llave") finds the row and of("Llave")
        // does not. The reference returned is to the row inside ROWS, not to a copy.
        for (const Treasure& row : ROWS) {
            if (row.key() == key) {
                return row;
            }
        }
        // The function is consteval, so reaching this throw makes the call no constant expression
        // and the build stops; nothing is thrown at run time.
        throw std::logic_error("no treasure has this key");
    }

    // The rows that one screen shows, in the order of their places there (Treasure::bag or
    // Treasure::museum). The places must be 0, 1, 2... without a gap.
    template <Treasure::Place Treasure::*Place>
    static constexpr auto inOrderOf();

    // What the projection gives for each row, in the rows' order.
    template <class Projection>
    static constexpr auto each(Projection projection);

    // Every picture of the rows, once each: the pick-up's, then the button's small and large ones.
    static constexpr auto pictures();
};

// Place is here a pointer to a member, &Treasure::bag or &Treasure::museum, and row.*Place reads
// that column of a row. As the return type is deduced, the definition must be seen before a call,
// so it has to stay in the header.
template <Treasure::Place Treasure::*Place>
constexpr auto Treasures::inOrderOf() {
    // The count must be a constant because it sizes the array below. With the present rows it is
    // 10 for the bag and 9 for the museum, where the phone has no place.
    constexpr auto shown = std::ranges::count_if(
        ROWS, [](const Treasure& row) { return (row.*Place).index != Treasure::kNoPlace; });
    // The slots start as null, which the loop uses as the mark of a place not yet taken.
    std::array<const Treasure*, static_cast<std::size_t>(shown)> ordered{};
    for (const Treasure& row : ROWS) {
        const int index = (row.*Place).index;
        // This test must come before the range check, since kNoPlace is -1 and would be refused
        // there as a negative index.
        if (index == Treasure::kNoPlace) {
            continue;
        }
        // The two range tests come first so that the slot is read only inside the array. A gap is
        // caught by the upper bound: with 10 rows shown, places 0 to 8 and then 10 fail because 10
        // >= 10. A repeated place fails because its slot is no longer null.
        if (index < 0 || index >= shown || ordered[static_cast<std::size_t>(index)] != nullptr) {
            throw std::logic_error("two treasures share a place, or a place is out of order");
        }
        // The loop variable is a reference, so this is the address of the row in ROWS; with a copy
        // the pointer would dangle after the step.
        ordered[static_cast<std::size_t>(index)] = &row;
    }
    // No slot is null here: as many rows as slots were placed, each in range and in a slot of its
    // own.
    return ordered;
}

// The projection is called with a const Treasure& and must return a value, not a reference,
// because an array cannot hold references. To be used in a constant, it must also be callable at
// compile time, as the lambda in ItemClasses.cpp is.
template <class Projection>
constexpr auto Treasures::each(Projection projection) {
    // The elements are value-initialised before they are assigned, so the projected type needs a
    // default constructor.
    std::array<decltype(projection(ROWS.front())), ROWS.size()> projected{};
    // Result i belongs to ROWS[i], so arrays from two projections can be read side by side by
    // index.
    std::ranges::transform(ROWS, projected.begin(), projection);
    return projected;
}

// Nothing here drops duplicates: each picture comes once only as long as no two rows share a
// pick-up picture or a button family.
constexpr auto Treasures::pictures() {
    // Seven of the ten rows have a pick-up; the phone, the keys and the plan have none.
    constexpr auto laid =
        std::ranges::count_if(ROWS, [](const Treasure& row) { return row.pickup.has_value(); });
    // One asset for each pick-up and two for each row's button: 7 + 2 * 10 = 27. The two loops
    // below must write exactly that many, so a change in what they take needs the same change in
    // this sum.
    std::array<resource::Asset, static_cast<std::size_t>(laid) + 2 * ROWS.size()> all{};
    std::size_t next = 0;
    // The pick-ups fill the front of the array without holes. The axe goes to 0 and the small
    // sword to 1, though the phone's row lies between them.
    for (const Treasure& row : ROWS) {
        if (row.pickup) {
            all[next++] = *row.pickup->picture;
        }
    }
    // A second pass keeps the button pictures behind all the pick-ups, from index 7 on: the axe's
    // small and large ones go to 7 and 8, the phone's to 9 and 10.
    for (const Treasure& row : ROWS) {
        all[next++] = *row.button->byScale.front();
        // The last entry is the large picture; taking the middle one as well would list it twice.
        all[next++] = *row.button->byScale.back();
    }
    return all;
}

}  // namespace items
