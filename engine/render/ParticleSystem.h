// A small particle effect: bursts and a steady rate of sprites that fly, fall, fade and shrink.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

// Particles live in the object's local space (layout units on a canvas) and draw where the
// object sits in the drawing order. Angles are degrees counter-clockwise from +x.
class ParticleSystem : public Graphic {
public:
    struct Range {
        float min = 0;
        float max = 0;
    };
    struct Settings {
        float duration = 1;  // seconds of one cycle
        bool looping = false;
        bool playOnAwake = true;
        int burst = 20;  // emitted at the start of each cycle
        float rate = 0;  // emitted per second during a cycle
        int maxParticles = 500;
        Range lifetime{0.8f, 1.2f};
        Range speed{150, 300};     // layout units a second
        Range size{12, 20};        // layout units
        float direction = 90;      // the middle of the emission cone
        float spread = 360;        // the cone's full angle
        float radius = 0;          // particles start inside this circle
        Vector2 gravity{0, -500};  // layout units a second squared
        Color startColor = Color::White();
        Color endColor = Color::White().WithAlpha(0);  // colour at the end of life (lerped)
        float endSize = 1;                             // size factor at the end of life
        std::shared_ptr<Sprite> sprite;                // nullptr: a square of the colour
        uint64_t seed = 1;
    };

    struct Particle {
        Vector2 position;  // local space
        Vector2 velocity;
        float age;
        float life;
        float size;
    };

    ParticleSystem();

    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }

    void Play();
    // Stops emitting; the particles in flight finish unless cleared.
    void Stop(bool clear = false);
    void Clear();
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Advances the effect (Update calls it with the frame's time).
    void Simulate(float seconds);

    bool HitTest(Vector2) const override { return false; }
    void Start() override;
    void Update() override;
    void OnDraw(DrawContext& context) override;

private:
    Settings settings_;
    std::vector<Particle> particles_;
    Random random_;
    float cycleTime_ = 0;
    float emitCarry_ = 0;
    bool playing_ = false;
    bool seeded_ = false;
};

}  // namespace engine
