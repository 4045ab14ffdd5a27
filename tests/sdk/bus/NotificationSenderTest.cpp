// The reminder's sender over a recording scheduler: a Send before Init is kept, Init cancels what an
// earlier run left, and only the unfinished-game reminder is ever scheduled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/platform/NotificationScheduler.h"
#include "engine/platform/Platform.h"
#include "sdk/bus/NotificationSender.h"

namespace {

using VantorGame::NotificationSender;

// The recorder stands in for the platform's scheduler and turns the calls it receives into one
// ordered list of texts, so a test can compare the whole sequence at once. The fixture installs
// it, together with a localizer that wraps keys in angle brackets, before the sender is used. The
// tests then play Send and Cancel against Init.
class Recorder final : public engine::NotificationScheduler {
public:
    void Initialize(const std::vector<engine::NotificationChannel>& channels) override {
        calls.push_back("init " + channels.at(0).id);
        initialized = true;
    }
    bool IsInitialized() const override { return initialized; }
    // The title parameter is left unnamed and unrecorded; only the id, the delay and the body are
    // compared.
    void Schedule(int id, int64_t delay, const std::string&, const std::string& body) override {
        calls.push_back("schedule " + std::to_string(id) + " in " + std::to_string(delay) + ": " + body);
    }
    void Cancel(int id) override { calls.push_back("cancel " + std::to_string(id)); }
    void CancelAll() override { calls.push_back("cancel all"); }
    void DismissAll() override {}

    std::vector<std::string> calls;
    bool initialized = false;
};

class NotificationSenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Platform::Install(&recorder);
        // The brackets show in the expected text that the body went through the localizer.
        NotificationSender::localize = [](const std::string& key) { return "<" + key + ">"; };
    }
    void TearDown() override {
        // The recorder is withdrawn here, before the fixture's members are destroyed, so the
        // platform does not keep a pointer to it.
        engine::Platform::Install(static_cast<engine::NotificationScheduler*>(nullptr));
        NotificationSender::localize = nullptr;
    }
    engine::Application app;
    Recorder recorder;
};

TEST_F(NotificationSenderTest, ASendBeforeInitIsScheduledByInitAfterTheOldReminderIsCancelled) {
    NotificationSender* sender = NotificationSender::Instance();
    sender->Send(NotificationSender::UNFINISHED_GAME);
    EXPECT_TRUE(recorder.calls.empty());
    sender->Init();
    sender->Send(7);  // not a reminder of this game
    const std::vector<std::string> expected = {"init Brambleport", "cancel 10002",
                                               "schedule 10002 in 10800: <An unfinished game>"};
    EXPECT_EQ(recorder.calls, expected);
}

// The single cancel in the list comes after init, so it is Init's own; the early Cancel only drops
// the kept request.
TEST_F(NotificationSenderTest, ACancelBeforeInitDropsTheKeptSend) {
    NotificationSender* sender = NotificationSender::Instance();
    sender->Send(NotificationSender::UNFINISHED_GAME);
    sender->Cancel(NotificationSender::UNFINISHED_GAME);
    sender->Init();
    const std::vector<std::string> expected = {"init Brambleport", "cancel 10002"};
    EXPECT_EQ(recorder.calls, expected);
}

}  // namespace
