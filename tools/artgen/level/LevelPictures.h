#pragma once

#include "tools/artgen/ArtRegistry.h"

// The level's objects and props, one function per group of pictures.
namespace artgen::level {

void addOverlayPictures(ArtRegistry& registry);    // the veil behind the help picture
void addTreasurePictures(ArtRegistry& registry);   // the objects on the map and their bag buttons
void addBarrelPictures(ArtRegistry& registry);     // breakable barrel, chest, barrel stacks, props
void addTownsfolkPictures(ArtRegistry& registry);  // volunteer, carpenter, townsfolk at work, fallen soldiers
void addFindPictures(ArtRegistry& registry);       // the plan, the keys and the man that come out of barrels
void addPropPictures(ArtRegistry& registry);       // storehouse, barrel cart, ox cart, artillery crew
void addBossPictures(ArtRegistry& registry);  // the boss, his Hud icon and bar, the results' highlight mark

}  // namespace artgen::level
