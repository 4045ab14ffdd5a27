/*
 * Runs HTTP GETs side by side on one curl multi handle and hands the results to callbacks. Get
 * checks the policy and either starts a transfer or queues it. Pump drives curl, passes finished
 * transfers to Finish, fills free slots and then delivers what Complete has put in done_. A
 * redirect goes from Finish back to Start instead. The queues have no lock, so calls must come
 * from one thread, and nothing is delivered unless Pump keeps being called.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

#include "engine/core/Application.h"

namespace engine {

namespace {

void GlobalInit() {
    static std::once_flag once;
    // curl's global set-up must come before any handle is made and is done once per process,
    // however many clients exist.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Other 3xx replies, such as 304, are not followed and end as a failed status in Finish.
bool IsRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

// One request across all its hops. curl keeps raw pointers to this object, which stay valid while
// the unique_ptr moves between containers because the object itself does not move.
struct HttpClient::Transfer {
    uint64_t id = 0;
    HttpRequest request;
    Callback callback;
    std::string url;  // the current hop
    CURL* easy = nullptr;
    // curl does not copy this list, so it must live as long as the easy handle uses it; the
    // destructor therefore frees it last.
    curl_slist* headers = nullptr;
    std::string body;
    std::size_t cap = 0;
    bool tooLarge = false;
    int redirects = 0;

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }

    static size_t Write(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const size_t n = size * count;
        // A body may reach the cap exactly. With a cap of 10 and 8 bytes held, 2 more are taken
        // but 3 are refused. This also covers replies that announce no length.
        if (t->body.size() + n > t->cap) {
            t->tooLarge = true;
            return 0;  // makes curl stop with a write error
        }
        t->body.append(data, n);
        return n;
    }
};

HttpClient::HttpClient(HttpPolicy policy) : policy_(std::move(policy)) {
    GlobalInit();
    multi_ = curl_multi_init();
}

// Delegating first means the multi handle exists before the application can call Pump. The
// application must outlive the client, as the destructor calls back into it.
HttpClient::HttpClient(Application& app) : HttpClient(HttpPolicy{}) {
    app_ = &app;
    systemId_ = app.AddSystem(
        FramePhase::Update, [this] { Pump(); }, -1000);
}

// The system goes first so that no Pump can follow. Each easy handle then leaves the multi handle
// before clear() frees it, and the multi handle goes last. Requests still unfinished or
// undelivered are dropped without a callback.
HttpClient::~HttpClient() {
    if (app_) app_->RemoveSystem(systemId_);
    for (auto& t : running_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    running_.clear();
    waiting_.clear();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

uint64_t HttpClient::Get(HttpRequest request, Callback callback) {
    auto t = std::make_unique<Transfer>();
    t->id = nextId_++;
    t->url = request.url;
    t->request = std::move(request);
    t->callback = std::move(callback);
    const uint64_t id = t->id;
    std::string why;
    if (!policy_.Allows(t->url, &why)) {
        spdlog::warn("http: refused {} ({})", HttpPolicy::Redact(t->url), why);
        HttpResponse r;
        r.error = "refused: " + why;
        // Even a refusal goes through done_, so the callback never runs inside Get and the caller
        // has the number first.
        Complete(std::move(t), std::move(r));
        return id;
    }
    if (running_.size() >= maxParallel_)
        waiting_.push_back(std::move(t));
    else
        Start(std::move(t));
    return id;
}

// Used for the first hop and for every redirect. The easy handle is reused with its options, so
// only the state of the single hop is reset.
void HttpClient::Start(std::unique_ptr<Transfer> t) {
    if (!t->easy) t->easy = curl_easy_init();
    CURL* e = t->easy;
    if (!e) {
        HttpResponse r;
        r.error = "no transfer handle";
        Complete(std::move(t), std::move(r));
        return;
    }
    t->body.clear();
    t->tooLarge = false;
    t->cap = policy_.MaxBytes(t->request.kind);
    curl_easy_setopt(e, CURLOPT_URL, t->url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // curl must not follow redirects itself; a 3xx then arrives as a finished reply and Finish can
    // check the next address.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(policy_.connectTimeoutSeconds * 1000));
    // The time-out counts per hop: at 30 seconds and 3 redirects a request may run for 4 transfers
    // of up to 30 seconds each.
    const double total = t->request.timeoutSeconds > 0 ? t->request.timeoutSeconds : policy_.totalTimeoutSeconds;
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(total * 1000));
    // Ends the transfer early when the server announces too large a size; Write handles the rest.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->cap));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    if (t->request.noExpectContinue && !t->headers) {
        // A name with nothing after the colon makes curl leave that header out.
        t->headers = curl_slist_append(nullptr, "Expect:");
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    }
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
        HttpResponse r;
        r.error = "the transfer could not be started";
        Complete(std::move(t), std::move(r));
        return;
    }
    spdlog::debug("http: GET {}", HttpPolicy::Redact(t->url));
    // Ownership passes to running_ only once curl has accepted the handle; on the failure paths
    // above, Complete frees the transfer.
    running_.push_back(std::move(t));
}

void HttpClient::Pump() {
    int still = 0;
    curl_multi_perform(static_cast<CURLM*>(multi_), &still);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* raw = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
        // The result is copied first because removing the handle invalidates msg. The removal must
        // in turn precede Finish, which may free the handle or add it again.
        const int code = msg->data.result;
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), msg->easy_handle);
        if (raw) Finish(*raw, code);
    }
    StartWaiting();
    // The finished list is moved out before the callbacks run. A callback may call Get, and a
    // refusal then lands in the fresh done_ for the next Pump instead of changing the list being
    // walked.
    auto ready = std::move(done_);
    done_.clear();
    for (auto& [callback, response] : ready)
        if (callback) callback(response);
}

void HttpClient::Wait(int milliseconds) {
    if (running_.empty()) return;
    int events = 0;
    // Lets newly added transfers open their connections, so the wait below has sockets to watch.
    // Finished transfers stay queued in curl for the next Pump.
    curl_multi_perform(static_cast<CURLM*>(multi_), &events);
    curl_multi_wait(static_cast<CURLM*>(multi_), nullptr, 0, milliseconds, &events);
}

void HttpClient::StartWaiting() {
    // The loop tests the slots again each time because a Start that fails takes none, and the next
    // request can then use it.
    while (!waiting_.empty() && running_.size() < maxParallel_) {
        auto t = std::move(waiting_.front());
        waiting_.pop_front();
        Start(std::move(t));
    }
}

void HttpClient::Finish(Transfer& raw, int code) {
    auto it = std::find_if(running_.begin(), running_.end(), [&](const auto& p) { return p.get() == &raw; });
    if (it == running_.end()) return;
    std::unique_ptr<Transfer> t = std::move(*it);
    running_.erase(it);

    HttpResponse r;
    long status = 0;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    r.status = static_cast<int>(status);
    if (code != CURLE_OK) {
        // The cap shows up in two ways: Write's refusal is a general write error told apart by
        // tooLarge, while an announced size has its own curl code.
        r.error = t->tooLarge ? "the body is larger than the cap" : curl_easy_strerror(static_cast<CURLcode>(code));
        if (code == CURLE_FILESIZE_EXCEEDED) r.error = "the body is larger than the cap";
        Complete(std::move(t), std::move(r));
        return;
    }
    if (IsRedirect(status)) {
        char* location = nullptr;
        // curl returns the target as an absolute address held by the easy handle, so it is copied
        // into url before Start reuses that handle.
        curl_easy_getinfo(t->easy, CURLINFO_REDIRECT_URL, &location);
        std::string why;
        if (!location) {
            r.error = "a redirect without a location";
        } else if (t->redirects >= policy_.maxRedirects) {
            r.error = "too many redirects";
        } else if (!policy_.Allows(location, &why)) {
            r.error = "redirect refused: " + why;
        } else {
            // With maxRedirects at 3, the counts 0, 1 and 2 pass and a fourth redirect ends the
            // request. Start puts the transfer back into running_ before StartWaiting runs, so it
            // keeps its slot ahead of queued requests.
            ++t->redirects;
            t->url = location;
            Start(std::move(t));
            return;
        }
        Complete(std::move(t), std::move(r));
        return;
    }
    if (status < 200 || status >= 300) {
        r.error = "HTTP status " + std::to_string(status);
        Complete(std::move(t), std::move(r));
        return;
    }
    r.ok = true;
    r.body = std::move(t->body);
    Complete(std::move(t), std::move(r));
}

// Only queues the result; Pump delivers it. The transfer is freed on return, so its handle must
// already be out of the multi handle. The log names the address first asked for, not the last hop.
void HttpClient::Complete(std::unique_ptr<Transfer> t, HttpResponse response) {
    if (!response.ok) spdlog::info("http: {} failed: {}", HttpPolicy::Redact(t->request.url), response.error);
    done_.emplace_back(std::move(t->callback), std::move(response));
}

}  // namespace engine
