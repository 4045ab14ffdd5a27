/*
 * Runs a particle effect on the frame clock. Update hands the frame time to Simulate, which emits
 * for the running cycle and then ages, moves and removes particles; OnDraw turns the survivors
 * into tinted rectangles. Play restarts the cycle, and new particles come through Emit, which
 * holds the maxParticles cap.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/render/DrawContext.h"

namespace engine {

ParticleSystem::ParticleSystem() { SetRaycastTarget(false); }

void ParticleSystem::Start() {
    if (settings_.playOnAwake && !playing_ && particles_.empty()) Play();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Play() {
    // Seeding happens on the first Play alone, so a replay continues the random sequence instead
    // of repeating it.
    if (!seeded_) {
        random_.Seed(settings_.seed);
        seeded_ = true;
    }
    playing_ = true;
    cycleTime_ = 0;
    emitCarry_ = 0;
    Emit(settings_.burst);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    const Settings& s = settings_;
    // An empty or reversed range gives its min and uses up no random number.
    auto pick = [&](Range r) { return r.max > r.min ? random_.Range(r.min, r.max) : r.min; };
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < s.maxParticles; ++i) {
        const float angle =
            (s.direction + (random_.Range(0.0f, 1.0f) - 0.5f) * s.spread) * std::numbers::pi_v<float> / 180;
        const Vector2 dir{std::cos(angle), std::sin(angle)};
        // The square root spreads the start points evenly over the circle's area; without it they
        // would crowd at the centre.
        const float at = s.radius > 0 ? s.radius * std::sqrt(random_.Range(0.0f, 1.0f)) : 0;
        const float atAngle = random_.Range(0.0f, 2 * std::numbers::pi_v<float>);
        Particle p;
        p.position = {std::cos(atAngle) * at, std::sin(atAngle) * at};
        p.velocity = dir * pick(s.speed);
        p.age = 0;
        // The floor keeps the division by life in OnDraw defined.
        p.life = std::max(0.01f, pick(s.lifetime));
        p.size = pick(s.size);
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (!(dt > 0)) return;
    if (playing_) {
        cycleTime_ += dt;
        if (settings_.rate > 0) {
            // The fraction of a particle is carried over: rate 30 at 1/60 s adds 0.5, so one
            // appears every second frame. The min counts just the time left in the cycle: with
            // duration 1, going from 0.9 by 0.25 counts 0.1 s.
            emitCarry_ += settings_.rate * std::min(dt, std::max(0.0f, settings_.duration - (cycleTime_ - dt)));
            const int n = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(n);
            Emit(n);
        }
        if (cycleTime_ >= settings_.duration) {
            if (settings_.looping) {
                // Keeps the overshoot, so 1.05 in a cycle of 1 goes on from 0.05.
                cycleTime_ = std::fmod(cycleTime_, std::max(0.001f, settings_.duration));
                Emit(settings_.burst);
            } else {
                playing_ = false;
            }
        }
    }
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += settings_.gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleSystem::OnDraw(DrawContext& ctx) {
    const Settings& s = settings_;
    const Color own = drawColor();
    const Texture* tex = s.sprite && s.sprite->texture() ? s.sprite->texture().get() : nullptr;
    const float aspect = tex && s.sprite->rect().width > 0 ? s.sprite->rect().height / s.sprite->rect().width : 1;
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        Color c = Color::Lerp(s.startColor, s.endColor, t);
        c = {c.r * own.r, c.g * own.g, c.b * own.b, c.a * own.a};
        const float size = p.size * (1 + (s.endSize - 1) * t);
        const Rect local{p.position.x - size / 2, p.position.y - size * aspect / 2, size, size * aspect};
        if (tex)
            ctx.DrawTexture(*tex, s.sprite->rect(), local, c);
        else
            ctx.FillRect(local, c);
    }
}

}  // namespace engine
