// Both buses: signatures fixed by the first listener, the exact error texts, and broadcasts that
// survive listeners changing the chain.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "sdk/bus/Messenger.h"
#include "sdk/bus/PubSub.h"

namespace {

using VantorGame::Messenger;
using VantorSDK::BusListener;
using VantorSDK::PubSub;

// Exercises two static message buses with free functions and lambdas that append words to one
// shared list, so its content and order show which listeners ran. The buses keep their listeners
// in static tables, so the fixture empties both tables and the list before each of its tests. The
// tests register, broadcast and remove under a name and check that a refused call disturbs nothing
// already registered. The shutdown test stands outside the fixture because it has to end the
// application itself.
std::vector<std::string> heard;
void OnPlain() { heard.push_back("plain"); }
void OnPlainAgain() { heard.push_back("again"); }
void OnInt(int v) { heard.push_back("int " + std::to_string(v)); }

class BusTest : public ::testing::Test {
protected:
    void SetUp() override {
        heard.clear();
        Messenger::Cleanup();
        PubSub::Cleanup();
    }
    // As a member it is built before SetUp and destroyed after the test body, so an application is
    // alive during the cleanup above.
    engine::Application app;
};

TEST_F(BusTest, BroadcastOfAnUnknownNameDoesNothing) {
    EXPECT_NO_THROW(Messenger::Broadcast("nobody_listens"));
    EXPECT_NO_THROW(PubSub::Broadcast<int>("nobody_listens", 3));
    EXPECT_TRUE(heard.empty());
}

TEST_F(BusTest, WrongListenerSignatureIsRefusedWithTheFullMessage) {
    Messenger::AddListener<>("start_game", &OnPlain);
    // A try block instead of EXPECT_THROW, because the text must be compared too; FAIL ends the
    // test if nothing is thrown.
    try {
        Messenger::AddListener<int>("start_game", &OnInt);
        FAIL() << "expected a ListenerException";
    } catch (const Messenger::ListenerException& e) {
        EXPECT_STREQ(e.what(),
                     "Attempting to add listener with inconsistent signature for event type start_game. Current "
                     "listeners have type Callback and listener being added has type Callback<int>");
    }
    // The refused listener must leave the name usable: the first one still hears a broadcast
    // without arguments.
    Messenger::Broadcast("start_game");
    EXPECT_EQ(heard, (std::vector<std::string>{"plain"}));

    PubSub::AddListener<int>("ad_config_inited", &OnInt);
    EXPECT_THROW(PubSub::AddListener<>("ad_config_inited", &OnPlain), PubSub::ListenerException);
}

TEST_F(BusTest, WrongBroadcastSignatureCallsNoListener) {
    struct Adapter {};
    PubSub::AddListener<Adapter*, int>("MESSAGE_ADSDK_EVENT",
                                       BusListener<Adapter*, int>(this, [](Adapter*, int) { heard.push_back("two"); }));
    try {
        // The listener takes an Adapter pointer and an int, the broadcast carries only an int, so
        // it must throw before anyone is called.
        PubSub::Broadcast<int>("MESSAGE_ADSDK_EVENT", 1);
        FAIL() << "expected a BroadcastException";
    } catch (const PubSub::BroadcastException& e) {
        EXPECT_STREQ(e.what(),
                     "Broadcasting message \"MESSAGE_ADSDK_EVENT\" but listeners have a different signature than the "
                     "broadcaster.");
    }
    EXPECT_TRUE(heard.empty());
}

TEST_F(BusTest, RemovalErrorsNameTheSignatures) {
    Messenger::AddListener<int>("ui_layout_changed", &OnInt);
    try {
        Messenger::RemoveListener<>("ui_layout_changed", &OnPlain);
        FAIL() << "expected a ListenerException";
    } catch (const Messenger::ListenerException& e) {
        EXPECT_STREQ(e.what(),
                     "Attempting to remove listener with inconsistent signature for event type ui_layout_changed. "
                     "Current listeners have type Callback<int> and listener being removed has type Callback");
    }
    // Removing from a name nobody registered is no error, unlike removing with the wrong
    // signature.
    EXPECT_NO_THROW(Messenger::RemoveListener<>("never_added", &OnPlain));
}

TEST_F(BusTest, SameListenerTwiceIsCalledTwiceAndRemovedOnce) {
    Messenger::AddListener<>("finish_game", &OnPlain);
    Messenger::AddListener<>("finish_game", &OnPlain);
    Messenger::Broadcast("finish_game");
    EXPECT_EQ(heard.size(), 2u);

    // One removal takes out one registration: two entries become one here, and the second removal
    // below empties the name.
    Messenger::RemoveListener<>("finish_game", &OnPlain);
    heard.clear();
    Messenger::Broadcast("finish_game");
    EXPECT_EQ(heard.size(), 1u);

    Messenger::RemoveListener<>("finish_game", &OnPlain);
    EXPECT_FALSE(Messenger::table().HasName("finish_game"));
    // With the name gone, any signature may register again.
    Messenger::AddListener<int>("finish_game", &OnInt);
    Messenger::Broadcast<int>("finish_game", 7);
    EXPECT_EQ(heard.back(), "int 7");
}

TEST_F(BusTest, MemberListenersAreRemovedByObjectAndMethod) {
    struct Screen {
        std::string name;
        void OnTheme() { heard.push_back(name); }
    };
    Screen a{"a"}, b{"b"};
    Messenger::AddListener<>("theme_changed", BusListener<>::Bind(&a, &Screen::OnTheme));
    Messenger::AddListener<>("theme_changed", BusListener<>::Bind(&b, &Screen::OnTheme));
    // A freshly bound listener matches the stored one by object and method, so callers need not
    // keep the original. The entry for b, bound to the same method, stays.
    Messenger::RemoveListener<>("theme_changed", BusListener<>::Bind(&a, &Screen::OnTheme));
    Messenger::Broadcast("theme_changed");
    EXPECT_EQ(heard, (std::vector<std::string>{"b"}));
}

TEST_F(BusTest, ListenersChangedDuringABroadcastTakeEffectNextTime) {
    // The first listener removes the second and adds a third; this broadcast still reaches the
    // second and not the third.
    static bool added = false;
    // The static keeps its value if the test is repeated in one process, so it has to be reset.
    added = false;
    Messenger::AddListener<>("language_changed", BusListener<>(this, [] {
                                 heard.push_back("first");
                                 // In the second broadcast OnPlain is already gone; this removal
                                 // must then neither throw nor take out another entry.
                                 Messenger::RemoveListener<>("language_changed", &OnPlain);
                                 if (!added) Messenger::AddListener<>("language_changed", &OnPlainAgain);
                                 added = true;
                             }));
    Messenger::AddListener<>("language_changed", &OnPlain);
    Messenger::Broadcast("language_changed");
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "plain"}));
    heard.clear();
    Messenger::Broadcast("language_changed");
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "again"}));
}

TEST_F(BusTest, AFailingListenerStopsTheBroadcast) {
    Messenger::AddListener<>("quit_game", BusListener<>(this, [] { throw std::runtime_error("boom"); }));
    Messenger::AddListener<>("quit_game", &OnPlain);
    // The exception passes through Broadcast to its caller, and the listener registered after the
    // throwing one is not reached.
    EXPECT_THROW(Messenger::Broadcast("quit_game"), std::runtime_error);
    EXPECT_TRUE(heard.empty());
}

TEST_F(BusTest, BusesShareNoStateAndCleanupForgetsEverything) {
    Messenger::AddListener<>("shared_name", &OnPlain);
    // On one bus the second signature would be refused; it passes here because each bus has its
    // own table.
    EXPECT_NO_THROW(PubSub::AddListener<int>("shared_name", &OnInt));
    Messenger::Cleanup();
    EXPECT_FALSE(Messenger::table().HasName("shared_name"));
    EXPECT_TRUE(PubSub::table().HasName("shared_name"));
    // Cleanup drops the signature along with the listeners, so a name that carried no argument now
    // accepts an int.
    Messenger::AddListener<int>("shared_name", &OnInt);
    Messenger::Broadcast<int>("shared_name", 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"int 1"}));
}

TEST(BusHelperTest, HelperObjectCleansTheBusAtShutdown) {
    {
        engine::Application app;
        Messenger::AddListener<>("layout_ready", &OnPlain);
        engine::GameObject* helper = engine::GameObject::Find("MessengerHelper");
        ASSERT_NE(helper, nullptr);
        EXPECT_EQ(helper->scene(), &app.persistentScene());
    }
    // No Cleanup is called here: destroying the application at the end of the block must have
    // emptied the table.
    EXPECT_FALSE(Messenger::table().HasName("layout_ready"));
}

}  // namespace
