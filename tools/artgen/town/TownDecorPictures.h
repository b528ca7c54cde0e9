#pragma once

#include "tools/artgen/ArtRegistry.h"

namespace artgen::town {

// The town's decor sprites: the cross, the low wall, the tower, the trees, the burning barrel, the waves,
// the tree-lined walk, the town hall's arcade, the flag, the fountain and the two boats.
void addTownDecorPictures(ArtRegistry& registry);

}  // namespace artgen::town
