// A local HTTP server for tests: endpoints with a status, a delay, a garbage body or a hang; counts requests.
#pragma once

// Listens on 127.0.0.1 at an ephemeral port in a thread of its own. Unknown paths answer 404.
// WriteServices puts a "services.json" into a data folder that points every service at this server.

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

class HttpTestServer {
public:
    struct Endpoint {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        double delaySeconds = 0;
        bool garbage = false;  // a body of bytes that is no format at all
        bool hang = false;     // never answers (until the server stops)
        std::string location;  // a redirect target, sent with a 3xx status
    };

    // keepAlive: connections may serve several requests (otherwise each is closed after one).
    explicit HttpTestServer(bool keepAlive = false);
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    int port() const { return port_; }
    std::string Url(const std::string& path) const;
    void Set(const std::string& path, Endpoint endpoint);
    int Count(const std::string& path) const;
    int Total() const;
    std::string LastQuery(const std::string& path) const;

    // The paths the kit uses, for an app id.
    static constexpr const char* kWatchdog = "/watch/cat.php";
    static constexpr const char* kSettings = "/settings.json";
    static std::string FallbackPath(const std::string& appId) {
        return "/vantor/unity_remote_config/" + appId + ".csv";
    }
    static constexpr const char* kAppId = "com.example.test";

    // Writes the data folder's services file; extra members replace the defaults.
    void WriteServices(const std::filesystem::path& dataDir,
                       const nlohmann::json& extra = nlohmann::json::object()) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
};
