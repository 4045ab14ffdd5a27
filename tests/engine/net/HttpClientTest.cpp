// The HTTP client against a local server: bodies, errors, caps, redirects, time-outs, parallel transfers.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/net/HttpClient.h"
#include "tests/support/HttpTestServer.h"

namespace engine {
namespace {

class HttpClientTest : public ::testing::Test {
protected:
    HttpClientTest() {
        HttpPolicy p;
        p.allowedHosts = {"127.0.0.1"};
        p.totalTimeoutSeconds = 1.5;
        p.maxTextBytes = 1000;
        client.SetPolicy(p);
    }
    // Pumps until every given response has arrived (or 10 s passed).
    void PumpUntil(std::initializer_list<std::optional<HttpResponse>*> waits) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        auto done = [&] {
            for (auto* w : waits)
                if (!w->has_value()) return false;
            return true;
        };
        while (!done() && std::chrono::steady_clock::now() < end) {
            client.Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(done());
    }
    std::optional<HttpResponse> Fetch(const std::string& url, HttpPolicy::BodyKind kind = HttpPolicy::BodyKind::Text) {
        std::optional<HttpResponse> r;
        client.Get({url, kind}, [&](const HttpResponse& got) { r = got; });
        PumpUntil({&r});
        return r;
    }

    HttpTestServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, EveryRequestEndsWithItsBodyOrAnError) {
    server.Set("/ok", {200, "hello"});
    server.Set("/missing", {404, "no"});
    server.Set("/big", {200, std::string(5000, 'x')});
    server.Set("/hop1", {302, "", "text/plain", 0, false, false, server.Url("/hop2")});
    server.Set("/hop2", {301, "", "text/plain", 0, false, false, server.Url("/ok")});
    server.Set("/away", {302, "", "text/plain", 0, false, false, "https://elsewhere.example.com/"});
    server.Set("/loop", {302, "", "text/plain", 0, false, false, server.Url("/loop")});
    struct Case {
        std::string path;
        bool ok;
        const char* body;
        const char* error;
    };
    const Case cases[] = {
        {"/ok", true, "hello", ""},
        {"/missing", false, "", "HTTP status 404"},
        {"/big", false, "", "larger than the cap"},
        {"/hop1", true, "hello", ""},
        {"/away", false, "", "redirect refused: host not allowed"},
        {"/loop", false, "", "too many redirects"},
    };
    for (const auto& c : cases) {
        auto r = Fetch(server.Url(c.path));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->ok, c.ok) << c.path;
        EXPECT_EQ(r->body, c.body) << c.path;
        EXPECT_NE(r->error.find(c.error), std::string::npos) << c.path << ": " << r->error;
    }
    EXPECT_EQ(server.Count("/loop"), 4);  // the first request and three redirects
    EXPECT_EQ(Fetch(server.Url("/big"), HttpPolicy::BodyKind::File)->body.size(), 5000u);
}

TEST_F(HttpClientTest, RefusedAddressesNeverLeaveAndAnswerOnALaterPump) {
    bool called = false;
    client.Get({"https://not-allowed.example.com/"}, [&](const HttpResponse& r) {
        called = true;
        EXPECT_NE(r.error.find("host not allowed"), std::string::npos);
    });
    EXPECT_FALSE(called);
    client.Pump();
    EXPECT_TRUE(called);
}

TEST_F(HttpClientTest, AHangingRequestTimesOutWithoutHoldingUpOthers) {
    server.Set("/hang", {200, "", "text/plain", 0, false, true});
    server.Set("/ok", {200, "fine"});
    std::optional<HttpResponse> hung, quick;
    client.Get({server.Url("/hang")}, [&](const HttpResponse& r) { hung = r; });
    client.Get({server.Url("/ok")}, [&](const HttpResponse& r) { quick = r; });
    PumpUntil({&quick});
    EXPECT_FALSE(hung.has_value());
    EXPECT_TRUE(quick->ok);
    PumpUntil({&hung});
    EXPECT_FALSE(hung->ok);
    EXPECT_NE(hung->error.find("imeout"), std::string::npos) << hung->error;
}

}  // namespace
}  // namespace engine
