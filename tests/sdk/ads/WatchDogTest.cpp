// The watchdog's reply and request, and its verdicts against a local server.
#include <gtest/gtest.h>

#include "sdk/ads/WatchDog.h"
#include "tests/sdk/promo/KitFixture.h"
#include "tests/support/LogCapture.h"

namespace VantorSDK {
namespace {

// Checks the watchdog from the inside out. The static parser and the address builder are tried
// alone on literal input, then CheckDog runs against the fixture's local server, and its flags,
// callbacks, log and request count are compared for each reply. A run without an address is the
// one case in which no request may leave.
TEST(WatchDogReply, OnlyAnObjectWithAnIntegerIsHitIsAnAnswer) {
    struct Case {
        const char* text;
        bool answer, hit, teu;
    };
    // A 2 in is_hit is still an answer but not a hit. A missing is_teu reads as false, while one
    // of the wrong type spoils the whole reply.
    const Case cases[] = {
        {R"({"is_hit":0,"is_teu":0})", true, false, false},
        {R"({"is_hit":1,"is_teu":0})", true, true, false},
        {R"({"is_hit":0,"is_teu":1})", true, false, true},
        {R"({"is_hit":2})", true, false, false},
        {R"({"is_teu":1})", false, false, false},
        {R"({"is_hit":"0"})", false, false, false},
        {R"({"is_hit":0.5})", false, false, false},
        {R"({"is_hit":0,"is_teu":"1"})", false, false, false},
        {"<html><body>ok</body></html>", false, false, false},
        {"[1,0]", false, false, false},
        {"", false, false, false},
    };
    for (const auto& c : cases) {
        // Both start as true, so a parser that accepts a reply but leaves an output untouched
        // fails wherever false is expected.
        bool hit = true, teu = true;
        ASSERT_EQ(WatchDog::ParseReply(c.text, hit, teu), c.answer) << c.text;
        // After a refused reply the outputs carry no promise, so they are not compared.
        if (!c.answer) continue;
        EXPECT_EQ(hit, c.hit) << c.text;
        EXPECT_EQ(teu, c.teu) << c.text;
    }
    EXPECT_EQ(WatchDog::RequestUrl("http://h/watch/cat.php", "com.a b", 4102444800),
              "http://h/watch/cat.php?req=com.a%20b&t=4102444800");
}

class WatchDogTest : public KitFixture {};

TEST_F(WatchDogTest, VerdictsFromTheServer) {
    struct Case {
        HttpTestServer::Endpoint reply;
        bool answered, isDog, isTeu;
        const char* log;
    };
    const Case cases[] = {
        {{200, R"({"is_hit":0,"is_teu":0})"}, true, false, false, "WatchDog answered: is_hit = 0, is_teu = 0"},
        {{200, R"({"is_hit":1,"is_teu":0})"}, true, true, false, "is_hit = 1"},
        {{200, R"({"is_hit":0,"is_teu":1})"}, true, false, true, "is_teu = 1"},
        {{200, "", "text/html", 0, true}, false, true, false, "WatchDog no answer (the reply is not JSON)"},
        {{500, "oops"}, false, true, false, "WatchDog no answer (HTTP status 500)"},
    };
    for (const auto& c : cases) {
        // The framework has already called SetUp once and will call TearDown once more at the end,
        // so this order keeps the pairs balanced while every case gets a fresh run.
        TearDown();
        SetUp();
        server_.Set(HttpTestServer::kWatchdog, c.reply);
        LogCapture log;
        const int before = server_.Count(HttpTestServer::kWatchdog);
        int calls = 0;
        WatchDog* dog = WatchDog::Instance();
        dog->CheckDog("", [&] { ++calls; });
        dog->CheckDog("", [&] { ++calls; });  // asked once per run
        // Without an answer no callback runs, so the end of asking has to stop the wait too.
        RunUntil([&] { return calls > 0 || !dog->asking(); }, 30);
        EXPECT_EQ(dog->isInit, c.answered) << c.log;
        EXPECT_EQ(dog->isDog, c.isDog) << c.log;
        EXPECT_EQ(dog->isTeu, c.isTeu) << c.log;
        // Both callers are called back although one request served them; without an answer neither
        // is, and isDog stays true.
        EXPECT_EQ(calls, c.answered ? 2 : 0) << c.log;
        EXPECT_TRUE(log.Has(c.log)) << log.Text();
        // An HTTP 500 is tried four times in all, whereas a reply that arrives but cannot be
        // parsed is not asked for again.
        EXPECT_EQ(server_.Count(HttpTestServer::kWatchdog) - before, c.reply.status == 500 ? 4 : 1) << c.log;
        EXPECT_NE(server_.LastQuery(HttpTestServer::kWatchdog).find("req=com.example.test&t="), std::string::npos);
    }
}

TEST_F(WatchDogTest, NoAddressConfiguredClearsTheRun) {
    UseServices({{"watchdogUrl", ""}});
    LogCapture log;
    bool called = false;
    WatchDog::Instance()->CheckDog("", [&] { called = true; });
    // Nothing pumps frames between the call and this check, so the callback has to run inside
    // CheckDog itself.
    EXPECT_TRUE(called);
    EXPECT_FALSE(WatchDog::Instance()->isDog);
    EXPECT_TRUE(log.Has("no watchdog address is configured"));
    EXPECT_EQ(server_.Total(), 0);
}

}  // namespace
}  // namespace VantorSDK
