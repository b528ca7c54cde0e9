#pragma once

#include "tools/artgen/ArtRegistry.h"

// The characters, creatures and effects of the level, one function per group of pictures.
namespace artgen::characters {

void addBoyPictures(ArtRegistry& registry);       // the boy's two sheets, the drowning boy, stick, hit
void addSoldierPictures(ArtRegistry& registry);   // redcoats, allies, musketeers, the dog's fight, the square
void addAnimalPictures(ArtRegistry& registry);    // the boy's dog, the stray dog, the rats
void addTownsmanPictures(ArtRegistry& registry);  // the runaway townsman
void addEffectPictures(ArtRegistry& registry);    // the old coin and the coin burst's particle

}  // namespace artgen::characters
