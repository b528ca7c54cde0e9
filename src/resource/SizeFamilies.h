#pragma once

#include <span>

#include "src/items/Treasures.h"
#include "src/resource/Resource.h"
#include "src/resource/Resource_lv1.h"
#include "src/resource/SizeFamily.h"

namespace resource {

// Every picture family made in several sizes, with the variant chosen at each SCALE_FACTOR. The object
// buttons of the bag and the museum view come from the treasure table, under their names.
class SizeFamilies : public items::Treasures::Buttons {
  public:
    SizeFamilies() = delete;

    using R = Resource;
    using L = Resource_lv1;

    // The results screen; the menu frame takes FINAL_BACK_X1 at every size and scales it itself.
    static constexpr SizeFamily FINAL_BACK{
        "FINAL_BACK", {&R::FINAL_BACK_X1, &R::FINAL_BACK_X2, &R::FINAL_BACK_X2}, &R::FINAL_BACK};
    static constexpr SizeFamily MUSEO_BACK{"MUSEO_BACK",
                                           {&R::MUSEO_BACK_X1, &R::MUSEO_BACK, &R::MUSEO_BACK_X2}};
    static constexpr SizeFamily TESOROS_BAN{"TESOROS_BAN",
                                            {&R::TESOROS_BAN_X1, &R::TESOROS_BAN, &R::TESOROS_BAN_X2}};
    static constexpr SizeFamily ITEMS_PUNTOS{"ITEMS_PUNTOS",
                                             {&R::ITEMS_PUNTOS_X1, &R::ITEMS_PUNTOS, &R::ITEMS_PUNTOS_X2}};
    static constexpr SizeFamily MUSEO_BOCA{"MUSEO_BOCA",
                                           {&R::MUSEO_BOCA_X1, &R::MUSEO_BOCA, &R::MUSEO_BOCA_X2}};
    static constexpr SizeFamily PUNTUACION{
        "PUNTUACION", {&R::PUNTUACION, &R::PUNTUACION_X2, &R::PUNTUACION_X2}, &R::PUNTUACION};
    static constexpr SizeFamily SALIR_BTN{"SALIR_BTN", {&R::SALIR_BTN_X1, &R::SALIR_BTN, &R::SALIR_BTN_X2}};
    static constexpr SizeFamily BAG{"BAG", {&R::BAG, &R::BAG, &R::BAG_X2}};
    static constexpr SizeFamily JOY{"JOY", {&R::JOY, &R::JOY_X2, &R::JOY_X2}};
    static constexpr SizeFamily KNOB{"KNOB", {&R::KNOB, &R::KNOB_X2, &R::KNOB_X2}};
    static constexpr SizeFamily MOCHILA{"MOCHILA", {&R::MOCHILA, &R::MOCHILA_X2, &R::MOCHILA_X2}};
    static constexpr SizeFamily PALO_BTN{"PALO_BTN", {&R::PALO_BTN, &R::PALO_BTN_X2, &R::PALO_BTN_X2}};
    // The Hud's map button.
    static constexpr SizeFamily MAPA_BUTTON{"MAPA", {&R::MAPA_X1, &R::MAPA_X2, &R::MAPA_X2}};
    static constexpr SizeFamily H_CAP1{"H_CAP1", {&R::H_CAP1_X1, &R::H_CAP1_X2, &R::H_CAP1_X3}};
    static constexpr SizeFamily H_CAP2{"H_CAP2", {&R::H_CAP2_X1, &R::H_CAP2_X2, &R::H_CAP2_X3}};
    static constexpr SizeFamily H_CAP3{"H_CAP3", {&R::H_CAP3_X1, &R::H_CAP3_X2, &R::H_CAP3_X3}};
    static constexpr SizeFamily H_CAP4{"H_CAP4", {&R::H_CAP4_X1, &R::H_CAP4_X2, &R::H_CAP4_X3}};
    static constexpr SizeFamily H_CAP5{"H_CAP5", {&R::H_CAP5_X1, &R::H_CAP5_X2, &R::H_CAP5_X3}};
    static constexpr SizeFamily H_CAP6{"H_CAP6", {&R::H_CAP6_X1, &R::H_CAP6_X2, &R::H_CAP6_X3}};
    static constexpr SizeFamily H_CAP7{"H_CAP7", {&R::H_CAP7_X1, &R::H_CAP7_X2, &R::H_CAP7_X3}};
    static constexpr SizeFamily HR{"HR", {&L::HR_X1, &L::HR_X2, &L::HR_X2}};
    // The town map overlay.
    static constexpr SizeFamily MAPA_TOWN{"MAPA", {&L::MAPA_X1, &L::MAPA_X2, &L::MAPA_X3}};
    // Scale 3 reuses HELP_X2, so at(2) and at(3) return the same asset.
    static constexpr SizeFamily HELP{"HELP", {&L::HELP_X1, &L::HELP_X2, &L::HELP_X2}};

    // The story's chapter 1..7 (clamped).
    static const SizeFamily& storyChapter(int chapter);
    // Every family above, then the treasures' buttons.
    static std::span<const SizeFamily* const> all();
};

}  // namespace resource
