#include "src/Entities/level/LevelServices.h"

#include "src/States/CollisionMap.h"

CollisionMap& LevelServices::levelMap() {
    static CollisionMap map;
    return map;
}

std::unique_ptr<platform::PathFinder> LevelServices::getCurrentStar() {
    return levelMap().getCurrentStar();
}
