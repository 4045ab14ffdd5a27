// The effect pools: ready copies handed out, new copies once they run out, and lent copies coming back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <vector>

#include <filesystem>
#include <fstream>
#include <list>
#include <set>

#include "engine/core/Application.h"
#include "engine/storage/Resources.h"
#include "engine/storage/ScreenTemplate.h"
#include "presentation/EffectPool.h"
#include "presentation/WidgetPool.h"
#include "tests/support/TempFolder.h"

namespace VantorGame {
namespace {

// A resource folder holding the two effect templates (or none), restored afterwards.
class EffectPoolTest : public ::testing::Test {
protected:
    void UseTemplates(bool present) {
        // One folder per test process: CTest runs the cases at once, and a shared file being
        // rewritten by one of them reads as empty in another.
        const std::filesystem::path& dir = folders_.emplace_back(present ? "pools" : "pools-empty").path();
        std::filesystem::create_directories(dir / "Prefabs");
        if (present) {
            std::ofstream(dir / "Prefabs" / "UIExp.json") << R"({"name": "UIExp", "rect": true})";
            std::ofstream(dir / "Prefabs" / "EfToColor.json") << R"({"name": "EfToColor", "rect": true})";
        }
        engine::Resources::SetRoot(dir);
        engine::ScreenTemplate::ClearCache();
    }
    void TearDown() override {
        engine::Resources::SetRoot(saved_);
        engine::ScreenTemplate::ClearCache();
    }
    std::list<fhtest::TempFolder> folders_;

    engine::Application app;

private:
    std::filesystem::path saved_ = engine::Resources::Root();
};

TEST_F(EffectPoolTest, TenReadyCopiesThenANewOneForEveryFurtherRequest) {
    UseTemplates(true);
    EffectPool* pool = EffectPool::Instance();
    pool->Init();
    ASSERT_EQ(pool->IdleCount(EffectPool::STAR), 10u);
    std::set<engine::GameObject*> ready;
    for (size_t i = 0; i < pool->gameObject()->childCount(); ++i) {
        EXPECT_FALSE(pool->gameObject()->child(i)->activeSelf());
        ready.insert(pool->gameObject()->child(i));
    }

    for (int i = 0; i < 10; ++i) {
        engine::GameObject* copy = pool->PopEffect("UIExp");
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->activeSelf());
        EXPECT_TRUE(ready.count(copy));
    }
    engine::GameObject* extra = pool->PopEffect("UIExp");
    ASSERT_NE(extra, nullptr);
    EXPECT_FALSE(ready.count(extra));
    EXPECT_TRUE(extra->activeSelf());
    EXPECT_EQ(pool->IdleCount("UIExp"), 0u);
    EXPECT_EQ(pool->PopEffect("Sparkle"), nullptr);
}

TEST_F(EffectPoolTest, ACopyDestroyedWhileIdleIsPassedOver) {
    UseTemplates(true);
    EffectPool* pool = EffectPool::Instance();
    pool->Init();
    engine::GameObject* first = pool->gameObject()->child(0);
    engine::GameObject::Destroy(first);
    app.Frame(0.1f);
    engine::GameObject* copy = pool->PopEffect("UIExp");
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->destroyed());
    EXPECT_EQ(pool->IdleCount("UIExp"), 8u);
}

TEST_F(EffectPoolTest, WidgetsAreLentForThreeSecondsAndComeBackInactive) {
    UseTemplates(true);
    WidgetPool* pool = WidgetPool::Instance();
    pool->Init();
    ASSERT_EQ(pool->IdleCount(), 30u);
    engine::GameObject* lent = pool->PopEffect();
    ASSERT_NE(lent, nullptr);
    EXPECT_TRUE(lent->activeSelf());
    EXPECT_EQ(pool->IdleCount(), 29u);

    for (int i = 0; i < 29; ++i) app.Frame(0.1f);
    EXPECT_TRUE(lent->activeSelf());
    app.Frame(0.1f);
    EXPECT_FALSE(lent->activeSelf());
    EXPECT_EQ(pool->IdleCount(), 30u);

    // It went to the back of the line: the next pop is another copy.
    EXPECT_NE(pool->PopEffect(), lent);

    // A lent copy destroyed before its time is simply forgotten.
    engine::GameObject* doomed = pool->PopEffect();
    engine::GameObject::Destroy(doomed);
    for (int i = 0; i < 31; ++i) app.Frame(0.1f);
    EXPECT_EQ(pool->IdleCount(), 29u);
}

TEST_F(EffectPoolTest, MissingTemplatesGiveNoCopiesAndNoCrash) {
    UseTemplates(false);
    EffectPool::Instance()->Init();
    EXPECT_EQ(EffectPool::Instance()->IdleCount("UIExp"), 0u);
    EXPECT_EQ(EffectPool::Instance()->PopEffect("UIExp"), nullptr);
    WidgetPool::Instance()->Init();
    EXPECT_EQ(WidgetPool::Instance()->PopEffect(), nullptr);
    app.Frame(0.1f);
}

}  // namespace
}  // namespace VantorGame
