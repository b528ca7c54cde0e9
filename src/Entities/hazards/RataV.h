#pragma once

#include "src/Entities/hazards/RataH.h"

// A rat walking to and fro along its column: head first down toward its end row, turned round on the
// way back up.
class RataV : public RataH {
  public:
    // Walks from its tile to the given end row and back.
    RataV(unsigned tileX, unsigned tileY, unsigned endTileY);

    // Pixels a second along its column.
    unsigned speedY = 40;
    // Whether it is heading up, back toward its start.
    bool sube;

  protected:
    void walk() override;
};
