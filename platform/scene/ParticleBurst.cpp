/*
 * Runs a particle effect from one flat array sized at construction, in which burst b owns the
 * slots from b * particlesPerBurst up to the next burst's first. emit() picks a burst and refills
 * its slots, update() ages and moves the particles, and draw() turns age into colour and alpha. A
 * particle is live while its age is below its lifetime; that test alone decides what is moved,
 * drawn and reused.
 */
#include "platform/scene/ParticleBurst.h"

#include <algorithm>

#include "platform/app/Random.h"
#include "platform/scene/ViewCamera.h"

namespace platform {

ParticleBurst::ParticleBurst(std::string name, const Texture* picture, Settings settings, Random& random)
    : name_(std::move(name)), picture_(picture), settings_(settings), random_(random) {
    // emit() falls back on burst 0, so there must be at least one. A negative particle count would
    // turn into a huge size in the cast below.
    settings_.bursts = std::max(settings_.bursts, 1);
    settings_.particlesPerBurst = std::max(settings_.particlesPerBurst, 0);
    particles_.resize(static_cast<std::size_t>(settings_.bursts * settings_.particlesPerBurst));
    burstStarted_.assign(static_cast<std::size_t>(settings_.bursts), -1.0);
    solid = false;
    moves = false;
}

float ParticleBurst::between(Range range) {
    // Linear between the ends: min 10 and max 30 with a draw of 0.25 give 15.
    return range.min + static_cast<float>(random_.uniform()) * (range.max - range.min);
}

void ParticleBurst::pickColor(const ColorRange& range, float (&channels)[3]) {
    channels[0] = between({range.minRed, range.maxRed});
    channels[1] = between({range.minGreen, range.maxGreen});
    channels[2] = between({range.minBlue, range.maxBlue});
}

void ParticleBurst::emit(float atX, float atY) {
    int count = settings_.particlesPerBurst;
    auto burst = static_cast<std::size_t>(0);
    // The first burst without a live particle wins. Failing that, the smallest start time does:
    // with starts 3.0, 1.0 and 2.0 all in flight, burst 1 is refilled and its live particles
    // vanish.
    for (std::size_t b = 0; b < burstStarted_.size(); ++b) {
        bool free = std::none_of(particles_.begin() + static_cast<std::ptrdiff_t>(b) * count,
                                 particles_.begin() + static_cast<std::ptrdiff_t>(b + 1) * count,
                                 [](const Particle& p) { return p.age < p.lifetime; });
        if (free) {
            burst = b;
            break;
        }
        if (burstStarted_[b] < burstStarted_[burst]) {
            burst = b;
        }
    }
    burstStarted_[burst] = clock_;
    for (int i = 0; i < count; ++i) {
        Particle& particle =
            particles_[burst * static_cast<std::size_t>(count) + static_cast<std::size_t>(i)];
        particle.position = {atX + between(settings_.offset), atY + between(settings_.offset)};
        particle.velocity = {between(settings_.velocity), between(settings_.velocity)};
        particle.age = 0;
        particle.lifetime = between(settings_.lifetime);
        pickColor(settings_.startColor, particle.startColor);
        pickColor(settings_.endColor, particle.endColor);
    }
}

int ParticleBurst::liveParticles() const {
    return static_cast<int>(std::count_if(particles_.begin(), particles_.end(),
                                          [](const Particle& p) { return p.age < p.lifetime; }));
}

void ParticleBurst::update(double elapsed) {
    auto dt = static_cast<float>(elapsed);
    clock_ += elapsed;
    for (Particle& particle : particles_) {
        if (particle.age < particle.lifetime) {
            particle.age += dt;
            particle.position.x += particle.velocity.x * dt;
            particle.position.y += particle.velocity.y * dt;
        }
    }
}

void ParticleBurst::draw(Renderer& renderer, const ViewCamera& camera) {
    if (picture_ == nullptr) {
        return;
    }
    Rect source{0, 0, static_cast<float>(picture_->width()), static_cast<float>(picture_->height())};
    DrawStyle style;
    style.blend = settings_.blend;
    for (const Particle& particle : particles_) {
        if (particle.age >= particle.lifetime) {
            continue;
        }
        float t = particle.lifetime > 0 ? particle.age / particle.lifetime : 1.0f;
        auto channel = [&](int c) {
            // At age 0.5 of a 2 s lifetime t is 0.25, so a channel going from 1 to 0 stands at
            // 0.75; 0.75 * 255 + 0.5 is then cut to 191.
            float value = particle.startColor[c] + (particle.endColor[c] - particle.startColor[c]) * t;
            return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
        };
        style.tint = {channel(0), channel(1), channel(2), 255};
        style.alpha =
            std::clamp(settings_.startAlpha + (settings_.endAlpha - settings_.startAlpha) * t, 0.0f, 1.0f);
        // The particle's position is taken as the world position, so neither the effect's own x
        // and y nor a parent group's shift it.
        Rect world{particle.position.x, particle.position.y, source.w, source.h};
        renderer.drawTexture(*picture_, source, camera.project(world, scrollFactor, zoomed), style);
    }
}

}  // namespace platform
