// A screen object's remembered listeners leave the game bus with it.
#include <gtest/gtest.h>

#include <string>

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
    // A second listener for a name the object already holds is refused. Had it been added, the
    // broadcast below would bring heard to 101 instead of 1.
    EXPECT_FALSE(screen->AddListener("theme_changed", [&] { heard += 100; }));
    screen->AddListener("language_changed", [&] { ++heard; });

    Messenger::Broadcast("theme_changed");
    EXPECT_EQ(heard, 1);

    // The name alone is enough to remove a listener, because the object remembers what it
    // registered.
    screen->RemoveListener("language_changed");
    Messenger::Broadcast("language_changed");
    EXPECT_EQ(heard, 1);

    engine::GameObject::Destroy(screen->gameObject());
    // Destroy is followed by a frame before the bus is checked, so that the destruction has been
    // carried out by then.
    app.Frame(0.01f);
    Messenger::Broadcast("theme_changed");
    EXPECT_EQ(heard, 1);
    // The name itself must be gone from the table, not merely left there with no listeners.
    EXPECT_FALSE(Messenger::table().HasName("theme_changed"));
}

// Listeners of messages that carry arguments ("ui_layout_changed" carries the orientation) are
// recorded and removed like those without.
TEST(XMGameObjectTest, ListenersTakeTheArgumentsTheirMessagesCarry) {
    engine::Application app;
    auto* screen = engine::GameObject::Create("Screen")->AddComponent<XMGameObject>();
    int orientation = -1;
    std::string pair;
    EXPECT_TRUE(screen->AddListener<int>("ui_layout_changed", [&](int o) { orientation = o; }));
    // The call is made outside the macro because the preprocessor would split its arguments at the
    // comma between the template arguments.
    const bool added = screen->AddListener<std::string, std::string>(
        "two_texts", [&](std::string a, std::string b) { pair = a + "+" + b; });
    EXPECT_TRUE(added);
    Messenger::Broadcast("ui_layout_changed", 1);
    // The types are spelled out because string literals would be deduced as character pointers and
    // not match the listener's std::string signature.
    Messenger::Broadcast<std::string, std::string>("two_texts", "a", "b");
    EXPECT_EQ(orientation, 1);
    EXPECT_EQ(pair, "a+b");

    // A listener of another signature is refused by the bus and not recorded.
    auto* other = engine::GameObject::Create("Other")->AddComponent<XMGameObject>();
    // The name already has a listener that takes an int, so one without arguments does not fit.
    EXPECT_THROW(other->AddListener("ui_layout_changed", [] {}), Messenger::ListenerException);
    EXPECT_FALSE(other->HasListener("ui_layout_changed"));

    screen->RemoveListener("ui_layout_changed");
    // The value 0 differs from the 1 heard earlier, so a listener that was still attached would
    // show.
    Messenger::Broadcast("ui_layout_changed", 0);
    EXPECT_EQ(orientation, 1);
    engine::GameObject::Destroy(screen->gameObject());
    app.Frame(0.01f);
    // "two_texts" was never removed by hand; its listener goes with the object.
    EXPECT_FALSE(Messenger::table().HasName("two_texts"));
}

}  // namespace
}  // namespace VantorGame
