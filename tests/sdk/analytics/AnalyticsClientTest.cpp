// The local analytics client: whole lines only, even across a kill; its account settings stay secret.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/ServicesConfig.h"
#include "tests/sdk/analytics/AnalyticsRun.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::AnalyticsClient;

// Drives the analytics client and then reads the file it left on disk, which is the evidence for
// nearly every check here. The cases cover a line cut off earlier, a writer killed while writing,
// a path that cannot be written, and account keys that must reach neither the log nor the file.
// File resolves the path anew on each call, so it follows the current run's data folder.
class AnalyticsClientTest : public fhtest::AnalyticsRun {
protected:
    static std::filesystem::path File() { return *engine::DataFolder::Current().Resolve(AnalyticsClient::kFile); }
};

TEST_F(AnalyticsClientTest, ALineCutOffByAKillIsEndedBeforeTheNextRunWrites) {
    {
        // The inner block closes the stream, so the half line is on disk before the client first
        // writes.
        std::ofstream out(File(), std::ios::binary);
        out << R"({"utc":1,"type":"design","eventId":"A"})"
            << "\n"
            << R"({"utc":2,"type":"des)";
    }
    client_.DesignEvent("B");
    client_.DesignEvent("C", 2);
    const auto lines = Lines();
    // The cut line is kept and merely ended: two old lines plus two new ones. Without the added
    // newline, event B would be glued to the broken text and lost with it.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], R"({"utc":1,"type":"design","eventId":"A"})");
    EXPECT_EQ(lines[1], R"({"utc":2,"type":"des)");
    EXPECT_EQ(lines[2], Head() + R"("type":"design","eventId":"B"})");
    // A value given as 2 is recorded as 2.0, while an event sent without one has no value member.
    EXPECT_EQ(lines[3], Head() + R"("type":"design","eventId":"C","value":2.0})");
}

// A writer killed at a random moment leaves only whole JSON lines, apart from none at all.
TEST_F(AnalyticsClientTest, AKilledWriterLeavesOnlyWholeLines) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child uses a client of its own and loops until it is killed, so it never returns
        // into the test framework.
        AnalyticsClient writer;
        // The padding makes each line longer than 300 bytes, so the 200000 bytes waited for below
        // are reached in fewer than 700 events.
        const std::string padding(300, 'x');
        for (int i = 0;; ++i) writer.ResourceEvent(AnalyticsClient::FlowType::Source, padding, i, "kill", "test");
    }
    while (!std::filesystem::exists(File()) || std::filesystem::file_size(File()) < 200000) usleep(1000);
    kill(child, SIGKILL);
    int status = 0;
    // Waiting for the child's end ensures that nothing is still being written when the file is
    // read.
    waitpid(child, &status, 0);

    // Lines drops the newlines, so the raw text is read to see that the last line was ended as
    // well.
    std::ifstream in(File(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    size_t count = 0;
    for (const auto& line : Lines()) {
        const auto j = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << line;
        // The child used its loop index as the amount, so the sixth line must hold 5.0; a lost,
        // doubled or reordered line breaks the match.
        EXPECT_EQ(j.at("amount").get<double>(), static_cast<double>(count++));
    }
}

TEST_F(AnalyticsClientTest, AFileThatCannotBeWrittenIsLoggedOnceAndPlayGoesOn) {
    std::filesystem::create_directories(File());  // a folder where the file should be
    LogCapture log;
    client_.DesignEvent("A");
    client_.DesignEvent("B");
    EXPECT_EQ(client_.linesWritten(), 0);
    const std::string text = log.Text();
    const auto first = text.find("could not be written");
    ASSERT_NE(first, std::string::npos);
    // Searching on from just past the first match shows that the second event failed without a
    // second log line.
    EXPECT_EQ(text.find("could not be written", first + 1), std::string::npos);
}

TEST_F(AnalyticsClientTest, AccountSettingsComeFromTheServicesSettingsAndStaySecret) {
    engine::ServicesSettings services;
    services.analyticsUrl = "http://127.0.0.1:9/collect";
    services.appVersion = "2.3.4";
    services.keys = {{AnalyticsClient::kGameKeyName, "gk-7f3a91c2"}, {AnalyticsClient::kSecretKeyName, "sk-d41d8cd9"}};
    const auto settings = AnalyticsClient::SettingsFrom(services);
    EXPECT_EQ(settings.collectorUrl, services.analyticsUrl);
    EXPECT_EQ(settings.gameKey, "gk-7f3a91c2");
    EXPECT_EQ(settings.secretKey, "sk-d41d8cd9");
    EXPECT_EQ(settings.build, "2.3.4");

    LogCapture log;
    client_.Initialize(settings);
    client_.DesignEvent("A");
    EXPECT_TRUE(client_.initialized());
    EXPECT_TRUE(log.Has("game key set, secret key set"));
    std::ifstream in(File());
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Fragments of the keys are searched for too, so a log that shows only the beginning of a key
    // fails as well.
    for (const char* secret : {"gk-7f3a91c2", "sk-d41d8cd9", "7f3a", "d41d"}) {
        EXPECT_FALSE(log.Has(secret)) << secret;
        EXPECT_EQ(file.find(secret), std::string::npos) << secret;
    }
    EXPECT_NE(file.find(R"("build":"2.3.4")"), std::string::npos);
}

}  // namespace
