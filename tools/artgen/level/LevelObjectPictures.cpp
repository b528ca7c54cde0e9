/*
 * Gathers the registration of the level's pictures behind one call, which passes the caller's
 * registry to each group of pictures in turn.
 */
#include "tools/artgen/Families.h"
#include "tools/artgen/level/LevelPictures.h"

namespace artgen {

void addLevelObjectPictures(ArtRegistry& registry) {
    level::addOverlayPictures(registry);
    level::addTreasurePictures(registry);
    level::addBarrelPictures(registry);
    level::addTownsfolkPictures(registry);
    level::addFindPictures(registry);
    level::addPropPictures(registry);
    level::addBossPictures(registry);
}

}  // namespace artgen
