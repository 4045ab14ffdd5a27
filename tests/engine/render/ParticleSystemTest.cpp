// Particle effects: bursts, rate, lifetime, gravity, looping, the cap and repeatability.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
namespace {

// Steps particle effects by hand with chosen time steps and compares counts, velocities and
// positions, with no window or drawing involved. Make stops an effect from starting by itself and
// fixes the lifetime at one second, so a test can adjust its settings, call Play and then advance
// with Simulate. The last test skips Make because it needs the automatic start, and lets an
// application frame drive the effect.
class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystem* Make() {
        auto* ps = GameObject::CreateRect("fx")->AddComponent<ParticleSystem>();
        ps->settings().playOnAwake = false;
        ps->settings().lifetime = {1, 1};
        return ps;
    }
    Application app;
};

TEST_F(ParticleSystemTest, BurstLivesItsLifetimeAndTheEffectEnds) {
    ParticleSystem* ps = Make();
    ps->settings().burst = 30;
    ps->Play();
    // The burst appears within Play itself, before any time has passed.
    EXPECT_EQ(ps->particleCount(), 30);
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 30);
    EXPECT_TRUE(ps->isPlaying());  // the cycle lasts a second
    // The total is now 1.1 seconds, past both the cycle and the one-second lifetime, so emission
    // and particles have both ended.
    ps->Simulate(0.6f);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isAlive());
}

TEST_F(ParticleSystemTest, RateEmitsDuringTheCycleAndLoopingRepeats) {
    ParticleSystem* ps = Make();
    ps->settings().burst = 0;
    ps->settings().rate = 100;
    ps->settings().duration = 0.5f;
    // Ten seconds is longer than the whole test, so nothing dies and the count equals the number
    // emitted.
    ps->settings().lifetime = {10, 10};
    ps->Play();
    for (int i = 0; i < 100; ++i) ps->Simulate(0.01f);  // a second: emits only in the first half
    // 100 a second for half a second is 50; the margin of one allows for rounding in the summed
    // steps.
    EXPECT_NEAR(ps->particleCount(), 50, 1);

    ParticleSystem* loop = Make();
    loop->settings().burst = 5;
    loop->settings().duration = 0.25f;
    loop->settings().looping = true;
    loop->settings().lifetime = {10, 10};
    loop->Play();
    // Steps of 0.1 do not line up with a cycle of 0.25, so a restart may fall in the middle of a
    // step and must still be counted.
    for (int i = 0; i < 10; ++i) loop->Simulate(0.1f);
    EXPECT_EQ(loop->particleCount(), 5 * 5);  // the first burst and four repeats in a second
    loop->settings().maxParticles = 26;
    for (int i = 0; i < 10; ++i) loop->Simulate(0.1f);
    // 25 are alive already, so the cap lets in just one of the next burst of five, and later
    // bursts add none.
    EXPECT_EQ(loop->particleCount(), 26);
}

TEST_F(ParticleSystemTest, GravityPullsAndTheSeedRepeatsTheEffect) {
    auto run = [&](uint64_t seed) {
        ParticleSystem* ps = Make();
        ps->settings().seed = seed;
        ps->settings().burst = 10;
        ps->settings().direction = 90;  // straight up, 100 units a second
        ps->settings().spread = 0;
        ps->settings().speed = {100, 100};
        ps->settings().gravity = {0, -200};
        // With one direction and one speed, the starting point within this radius is what lets the
        // seed change the positions.
        ps->settings().radius = 20;
        ps->Play();
        ps->Simulate(0.5f);
        // The lambda returns the particles by value, so each run keeps its own snapshot to
        // compare.
        return ps->particles();
    };
    const auto a = run(7), b = run(7), c = run(8);
    ASSERT_EQ(a.size(), 10u);
    for (const auto& p : a) EXPECT_NEAR(p.velocity.y, 0, 1e-3f);  // 100 - 200 × 0.5
    ASSERT_EQ(b.size(), a.size());
    bool sameAsOther = true;
    for (size_t i = 0; i < a.size(); ++i) {
        // Equality is exact, since the same seed and the same step must repeat the same
        // arithmetic.
        EXPECT_EQ(a[i].position, b[i].position);
        // A single particle that differs is enough to tell the seeds apart.
        sameAsOther = sameAsOther && a[i].position == c[i].position;
    }
    EXPECT_FALSE(sameAsOther);
}

TEST_F(ParticleSystemTest, PlaysOnItsFirstFrameWhenAsked) {
    auto* ps = GameObject::CreateRect("fx")->AddComponent<ParticleSystem>();
    // The burst is set after the component is added, and the count of 3 shows that the effect
    // reads it when the first frame starts it.
    ps->settings().burst = 3;
    app.Frame(0.016f);
    EXPECT_TRUE(ps->isAlive());
    EXPECT_EQ(ps->particleCount(), 3);
}

}  // namespace
}  // namespace engine
