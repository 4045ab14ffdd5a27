// Single instances: made once on first access, found when already in the scene, none after destruction.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

namespace engine {
namespace {

// The smallest possible singleton; its class name appears in the object name and log messages
// checked below.
class Holder : public Singleton<Holder> {
public:
    int value = 0;
};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The level must let informational messages through, or the texts about creating and
        // finding an instance would never reach the capture. TearDown ends the capture for the
        // next test.
        engine::Log::SetLevel(spdlog::level::info);
        engine::Log::CaptureStart();
    }
    void TearDown() override { engine::Log::CaptureStop(); }
    engine::Application app;
};

TEST_F(SingletonTest, FirstAccessMakesOnePersistentInstance) {
    Holder* first = Holder::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "(singleton) Holder");
    // The instance lives in the persistent scene, and that is why the scene load below leaves it
    // in place and the same pointer comes back.
    EXPECT_EQ(first->gameObject()->scene(), &app.persistentScene());
    EXPECT_NE(engine::Log::Captured().find("[Singleton] An instance of Holder"), std::string::npos);
    app.LoadScene("Other");
    EXPECT_EQ(Holder::Instance(), first);
}

TEST_F(SingletonTest, TakesAnInstanceAlreadyInTheScene) {
    engine::GameObject* go = engine::GameObject::Create("Placed");
    Holder* placed = go->AddComponent<Holder>();
    EXPECT_EQ(Holder::Instance(), placed);
    EXPECT_NE(engine::Log::Captured().find("[Singleton] Using instance already created: Placed"), std::string::npos);
}

TEST_F(SingletonTest, MoreThanOneInTheSceneIsAnError) {
    engine::GameObject::Create("One")->AddComponent<Holder>();
    engine::GameObject::Create("Two")->AddComponent<Holder>();
    // Two instances are reported in the log, yet the caller still gets an instance rather than
    // null.
    EXPECT_NE(Holder::Instance(), nullptr);
    EXPECT_NE(engine::Log::Captured().find("[Singleton] Something went really wrong  - there should never be more "
                                           "than 1 singleton! Reopenning the scene might fix it."),
              std::string::npos);
}

TEST_F(SingletonTest, NoneAfterDestructionAndAWarningEachTime) {
    Holder* made = Holder::Instance();
    // The destruction takes effect during the frame that follows. From then on access returns null
    // instead of making a new instance.
    engine::GameObject::Destroy(made->gameObject());
    app.Frame(0.01f);
    EXPECT_EQ(Holder::Instance(), nullptr);
    EXPECT_EQ(Holder::Instance(), nullptr);
    const std::string warning =
        "[Singleton] Instance 'Holder' already destroyed on application quit. Won't create "
        "again - returning null.";
    const std::string& log = engine::Log::Captured();
    const size_t first = log.find(warning);
    ASSERT_NE(first, std::string::npos);
    // Starting one character past the first hit finds a second copy, so each of the two accesses
    // above wrote its own warning.
    EXPECT_NE(log.find(warning, first + 1), std::string::npos);
}

}  // namespace
}  // namespace engine
