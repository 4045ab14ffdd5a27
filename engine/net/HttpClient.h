// Asynchronous HTTP GETs on libcurl's multi interface, pumped once per frame on the main thread.
#pragma once

// Pump() never blocks: it moves the transfers on and calls back the finished ones, so every
// callback runs on the thread that pumps (the main thread), on a later call than the request.
// Every request ends exactly once, with its body or an error. At most maxParallel transfers run at
// once; later requests wait their turn in order. Redirects are followed by the client itself, so
// each hop passes the policy (HttpPolicy) again. As an application service the client pumps
// itself early in each frame's update phase.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpPolicy.h"

namespace engine {

class Application;

struct HttpRequest {
    std::string url;
    HttpPolicy::BodyKind kind = HttpPolicy::BodyKind::Text;
    bool noExpectContinue = false;  // sends "Expect:" empty
    double timeoutSeconds = 0;      // 0: the policy's total time-out
};

struct HttpResponse {
    bool ok = false;  // a 2xx reply whose body arrived whole
    int status = 0;   // the last HTTP status, 0 when no reply came
    std::string body;
    std::string error;  // why it failed, for logs
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    explicit HttpClient(HttpPolicy policy = {});
    explicit HttpClient(Application& app);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void SetPolicy(HttpPolicy policy) { policy_ = std::move(policy); }
    const HttpPolicy& policy() const { return policy_; }
    void SetMaxParallel(std::size_t n) { maxParallel_ = n == 0 ? 1 : n; }

    // Starts a GET; the callback runs from a later Pump. Returns the request's number.
    uint64_t Get(HttpRequest request, Callback callback);
    // Moves every transfer on without waiting and delivers the finished ones.
    void Pump();
    // Waits up to the given time for network activity on the running transfers (never from a
    // frame: for tools and tests that want the next Pump to find work done).
    void Wait(int milliseconds);

    std::size_t running() const { return running_.size(); }
    std::size_t waiting() const { return waiting_.size(); }
    // Requests made since the client was created (each redirect hop is not counted again).
    uint64_t requestCount() const { return nextId_ - 1; }

private:
    struct Transfer;
    void Start(std::unique_ptr<Transfer> transfer);
    void Finish(Transfer& transfer, int curlCode);
    void Complete(std::unique_ptr<Transfer> transfer, HttpResponse response);
    void StartWaiting();

    HttpPolicy policy_;
    void* multi_ = nullptr;
    std::size_t maxParallel_ = 4;
    uint64_t nextId_ = 1;
    std::vector<std::unique_ptr<Transfer>> running_;
    std::deque<std::unique_ptr<Transfer>> waiting_;
    std::vector<std::pair<Callback, HttpResponse>> done_;
    Application* app_ = nullptr;
    int systemId_ = 0;
};

}  // namespace engine
