/*
 * Finds a story chapter's size family and lists the families by pointer, so callers share the
 * header's constants instead of copies.
 */
#include "src/resource/SizeFamilies.h"

#include <algorithm>
#include <array>

#include "src/resource/joinTables.h"

namespace resource {

const SizeFamily& SizeFamilies::storyChapter(int chapter) {
    static constexpr std::array<const SizeFamily*, 7> kChapters{&H_CAP1, &H_CAP2, &H_CAP3, &H_CAP4,
                                                                &H_CAP5, &H_CAP6, &H_CAP7};
    // Clamping before the subtraction keeps the index in 0..6: chapter 0 gives H_CAP1 and chapter
    // 9 gives H_CAP7.
    return *kChapters[static_cast<std::size_t>(std::clamp(chapter, 1, 7) - 1)];
}

std::span<const SizeFamily* const> SizeFamilies::all() {
    static constexpr std::array kOwn{
        &FINAL_BACK, &MUSEO_BACK, &TESOROS_BAN, &ITEMS_PUNTOS, &MUSEO_BOCA,  &PUNTUACION, &SALIR_BTN, &BAG,
        &JOY,        &KNOB,       &MOCHILA,     &PALO_BTN,     &MAPA_BUTTON, &H_CAP1,     &H_CAP2,    &H_CAP3,
        &H_CAP4,     &H_CAP5,     &H_CAP6,      &H_CAP7,       &HR,          &MAPA_TOWN,  &HELP};
    // joinTables needs one element type for both arrays, so the lambda must yield pointers to
    // const SizeFamily, as kOwn holds.
    static constexpr auto kAll =
        joinTables(kOwn, items::Treasures::each([](const items::Treasure& row) { return row.button; }));
    return kAll;
}

}  // namespace resource
