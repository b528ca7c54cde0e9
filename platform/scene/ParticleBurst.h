#pragma once

#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace platform {

class Random;
class Texture;

// A named particle effect emitted at a point: a fixed pool of bursts, each of a fixed number of
// particles, made once. Emitting takes a free burst, or the oldest one when all are in flight.
// Each particle draws its offset, velocity, lifetime and start and end colours from the ranges of
// its settings, and fades from the start to the end alpha.
class ParticleBurst : public SceneObject {
  public:
    struct Range {
        float min = 0;
        float max = 0;
    };
    struct ColorRange {  // channels from 0 to 1
        float minRed = 1, minGreen = 1, minBlue = 1;
        float maxRed = 1, maxGreen = 1, maxBlue = 1;
    };
    struct Settings {
        int bursts = 1;
        int particlesPerBurst = 10;
        Range offset;    // added to the emit point on each axis
        Range velocity;  // pixels per second, on each axis
        Range lifetime{1, 1};
        ColorRange startColor;
        ColorRange endColor;
        float startAlpha = 1;
        float endAlpha = 0;
        BlendMode blend = BlendMode::Additive;
    };

    ParticleBurst(std::string name, const Texture* picture, Settings settings, Random& random);

    const std::string& name() const { return name_; }
    void emit(float atX, float atY);
    // Particles still in flight.
    int liveParticles() const;

    void update(double elapsed) override;
    void draw(Renderer& renderer, const ViewCamera& camera) override;

  private:
    struct Particle {
        Point position;
        Point velocity;
        float age = 0;
        float lifetime = 0;
        float startColor[3] = {1, 1, 1};
        float endColor[3] = {1, 1, 1};
    };
    float between(Range range);
    void pickColor(const ColorRange& range, float (&channels)[3]);

    std::string name_;
    const Texture* picture_;
    Settings settings_;
    Random& random_;
    std::vector<Particle> particles_;
    std::vector<double> burstStarted_;  // when each burst was last emitted
    double clock_ = 0;
};

}  // namespace platform
