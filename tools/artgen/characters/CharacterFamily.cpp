/*
 * Gathers the character picture groups behind one call, passing the same registry to each group's
 * function in turn.
 */
#include "tools/artgen/Families.h"
#include "tools/artgen/characters/CharacterPictures.h"

namespace artgen {

void addCharacterPictures(ArtRegistry& registry) {
    characters::addBoyPictures(registry);
    characters::addSoldierPictures(registry);
    characters::addAnimalPictures(registry);
    characters::addTownsmanPictures(registry);
    characters::addEffectPictures(registry);
}

}  // namespace artgen
