#pragma once

#include <memory>
#include <string>

#include "src/Entities/Entity.h"
#include "src/resource/PositionalSound.h"

class Bruno;
namespace resource {
struct Asset;
}

// A rat walking to and fro along its row, squeaking within 80 pixels of the boy. Once the boy steps on
// it, it leaps on him: it clings to his centre for one second, striking him whenever his grace has
// run out, gives its death cry and is gone.
class RataH : public Entity {
  public:
    static constexpr const char* kWaiting = "IDLE";
    static constexpr const char* kWalking = "idle";
    static constexpr const char* kAttacking = "ATTACK";
    static constexpr int kToEnd = 1;
    static constexpr int kBack = 2;

    // Walks from its tile to the given end column and back.
    RataH(unsigned tileX, unsigned tileY, unsigned endTileX);
    ~RataH() override;

    std::string STATE = kWaiting;
    // The start position in pixels.
    unsigned FromX;
    unsigned FromY;
    // The end of its walk in pixels: the end tile times 32.
    unsigned Target;
    // Pixels a second.
    unsigned speed = 25;
    // The leap's time left, and its length, in seconds.
    double count = 1;
    double timer = 1;
    int flip = kToEnd;

    void update(double elapsed) override;

    const resource::PositionalSound* squeak() const { return squeak_.get(); }

  protected:
    RataH(unsigned tileX, unsigned tileY, unsigned target, const resource::Asset& picture);
    // One walking frame, toward the end or back.
    virtual void walk();

  private:
    // False once the rat is gone.
    bool leap(Bruno& player, double elapsed);

    std::unique_ptr<resource::PositionalSound> squeak_;
    std::string deathCry_;
    bool cried_ = false;
};
