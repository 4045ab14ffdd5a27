/*
 * Answers GET requests in a background thread from a table of endpoints that a test can change
 * while the server runs. One handler catches each path: under a lock it counts the request, notes
 * its query and copies the endpoint, then it waits and replies from the copy. The test's thread
 * reads the same maps through the query methods, under the same lock. The destructor raises a stop
 * flag that cuts the waits short, then stops the server and joins its thread.
 */
#include "tests/support/HttpTestServer.h"

#include <httplib.h>

#include <chrono>
#include <fstream>

struct HttpTestServer::Impl {
    httplib::Server server;
    std::thread thread;
    std::atomic<bool> stopping{false};
    mutable std::mutex lock;
    std::map<std::string, Endpoint> endpoints;
    std::map<std::string, int> counts;
    std::map<std::string, std::string> queries;

    // Sleeps up to seconds, ending early when the server stops.
    void Sleep(double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The short naps let a waiting handler notice stopping within about 5 ms, so a long wait
        // never holds up the shutdown.
        while (!stopping && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
};

HttpTestServer::HttpTestServer(bool keepAlive) : impl_(std::make_unique<Impl>()) {
    Impl* impl = impl_.get();
    if (!keepAlive) impl->server.set_keep_alive_max_count(1);
    impl->server.Get(".*", [impl](const httplib::Request& req, httplib::Response& res) {
        Endpoint e;
        bool known = false;
        {
            // The lock covers only the bookkeeping and the copy. Holding it through the waits
            // below would block Set, Count and other requests while one endpoint hangs. A Set
            // during a wait changes later replies, not this one.
            std::lock_guard<std::mutex> g(impl->lock);
            // Counted before the lookup, so paths answered with 404 show up in Count and Total
            // too.
            ++impl->counts[req.path];
            std::string query;
            for (const auto& [k, v] : req.params) query += (query.empty() ? "" : "&") + k + "=" + v;
            impl->queries[req.path] = query;
            if (auto it = impl->endpoints.find(req.path); it != impl->endpoints.end()) {
                e = it->second;
                known = true;
            }
        }
        if (!known) {
            res.status = 404;
            res.set_content("not found", "text/plain");
            return;
        }
        if (e.hang) impl->Sleep(3600);
        if (e.delaySeconds > 0) impl->Sleep(e.delaySeconds);
        res.status = e.status;
        if (!e.location.empty()) res.set_header("Location", e.location);
        if (e.garbage) {
            std::string junk = "<html>\x01\x02\xff\xfe not json {{{";
            // The bytes are the same on each run: 0, 37, 74 and so on, wrapping at 256, so i = 7
            // gives 259 - 256 = 3.
            for (int i = 0; i < 64; ++i) junk += static_cast<char>((i * 37) & 0xff);
            res.set_content(junk, "application/octet-stream");
        } else {
            res.set_content(e.body, e.contentType.c_str());
        }
    });
    // Binding before the thread starts means port_ is known, and Url usable, once the constructor
    // returns.
    port_ = impl->server.bind_to_any_port("127.0.0.1");
    impl->thread = std::thread([impl] { impl->server.listen_after_bind(); });
    while (!impl->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

HttpTestServer::~HttpTestServer() {
    // Must come before the join, which would otherwise wait for a hanging handler to sleep out its
    // hour.
    impl_->stopping = true;
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

std::string HttpTestServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void HttpTestServer::Set(const std::string& path, Endpoint endpoint) {
    std::lock_guard<std::mutex> g(impl_->lock);
    impl_->endpoints[path] = std::move(endpoint);
}

int HttpTestServer::Count(const std::string& path) const {
    std::lock_guard<std::mutex> g(impl_->lock);
    auto it = impl_->counts.find(path);
    return it == impl_->counts.end() ? 0 : it->second;
}

int HttpTestServer::Total() const {
    std::lock_guard<std::mutex> g(impl_->lock);
    int total = 0;
    for (const auto& [path, n] : impl_->counts) total += n;
    return total;
}

std::string HttpTestServer::LastQuery(const std::string& path) const {
    std::lock_guard<std::mutex> g(impl_->lock);
    auto it = impl_->queries.find(path);
    return it == impl_->queries.end() ? "" : it->second;
}

void HttpTestServer::WriteServices(const std::filesystem::path& dataDir, const nlohmann::json& extra) const {
    nlohmann::json j = {{"appId", kAppId},
                        {"watchdogUrl", Url(kWatchdog)},
                        {"remoteSettingsUrl", Url(kSettings)},
                        {"assetServerUrl", Url("")},
                        {"contentServerUrl", Url("/content")},
                        {"allowedHosts", {"127.0.0.1"}},
                        {"connectTimeoutSeconds", 2},
                        {"requestTimeoutSeconds", 3}};
    // Replaces whole top-level members without merging: an allowedHosts in extra drops the default
    // list.
    for (const auto& [k, v] : extra.items()) j[k] = v;
    std::filesystem::create_directories(dataDir);
    std::ofstream(dataDir / "services.json") << j.dump(2);
}
