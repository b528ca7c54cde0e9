/*
 * Gives entities access to the running level through GlobalData, and to one shared map from which
 * their path finders are made.
 */
#include "src/Entities/level/LevelServices.h"

#include "src/GlobalData.h"
#include "src/Entities/grid/CollisionMap.h"

LevelServices* LevelServices::running() {
    const GlobalData* data = GlobalData::GetInstance();
    return data != nullptr ? data->level() : nullptr;
}

CollisionMap& LevelServices::levelMap() {
    // Built on the first call and kept until the program ends, so successive levels share it.
    static CollisionMap map;
    return map;
}

std::unique_ptr<platform::PathFinder> LevelServices::getCurrentStar() {
    return levelMap().getCurrentStar();
}
