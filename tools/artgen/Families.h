#pragma once

#include "tools/artgen/ArtRegistry.h"

namespace artgen {

// Each family of pictures lives in its own folder of tools/artgen and adds its pictures here.
void addLevelObjectPictures(ArtRegistry& registry);  // level/: objects, buttons, props, barrels, boss
void addScreenPictures(ArtRegistry& registry);       // screens/: menus, story, results, Hud, overlays
void addTownPictures(ArtRegistry& registry);         // town/: the town's pictures, decor and the town map
void addCharacterPictures(ArtRegistry& registry);    // characters/: the boy, soldiers, animals, effects

}  // namespace artgen
