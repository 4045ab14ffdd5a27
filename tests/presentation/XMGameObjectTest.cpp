// A screen object's remembered listeners leave the game bus with it.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "presentation/XMGameObject.h"
#include "sdk/bus/Messenger.h"

namespace VantorGame {
namespace {

TEST(XMGameObjectTest, ListenersLeaveTheBusWithTheObject) {
    engine::Application app;
    int heard = 0;
    auto* screen = engine::GameObject::Create("Screen")->AddComponent<XMGameObject>();
    EXPECT_TRUE(screen->AddListener("theme_changed", [&] { ++heard; }));
    EXPECT_FALSE(screen->AddListener("theme_changed", [&] { heard += 100; }));
    screen->AddListener("language_changed", [&] { ++heard; });

    Messenger::Broadcast("theme_changed");
    EXPECT_EQ(heard, 1);

    screen->RemoveListener("language_changed");
    Messenger::Broadcast("language_changed");
    EXPECT_EQ(heard, 1);

    engine::GameObject::Destroy(screen->gameObject());
    app.Frame(0.01f);
    Messenger::Broadcast("theme_changed");
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(Messenger::table().HasName("theme_changed"));
}

}  // namespace
}  // namespace VantorGame
