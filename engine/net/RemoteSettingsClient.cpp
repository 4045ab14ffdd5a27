/*
 * Keeps a map of string settings, filled first from a cached document and then from a server. Both
 * sources go through Parse and then Apply, which swaps the map and tells the listeners only if
 * something differs. Refresh has at most one request under way, and a failed or unusable reply
 * leaves the map as it was. Without an address no request is made, so it has to be set first.
 */
#include "engine/net/RemoteSettingsClient.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/data/JsonText.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/DataFolder.h"

namespace engine {

RemoteSettingsClient::RemoteSettingsClient(Application& app) : RemoteSettingsClient(app.Service<HttpClient>()) {}

// A reply may arrive after this object is gone. The callback holds only a weak reference to the
// shared cell, so it finds the cell cleared or expired and returns before touching a member.
RemoteSettingsClient::~RemoteSettingsClient() { *alive_ = nullptr; }

std::optional<RemoteSettingsClient::Values> RemoteSettingsClient::Parse(std::string_view text, std::string* why,
                                                                        int* skipped) {
    if (skipped) *skipped = 0;
    const auto doc = JsonText::Parse<nlohmann::json>(text, why, kMaxDocumentBytes);
    if (!doc) return std::nullopt;
    if (!doc->is_object()) {
        if (why) *why = "not a JSON object";
        return std::nullopt;
    }
    Values out;
    for (const auto& [key, value] : doc->items()) {
        if (value.is_string())
            out[key] = value.get<std::string>();
        else if (skipped)
            ++*skipped;
    }
    return out;
}

void RemoteSettingsClient::Start() {
    if (!started_) {
        started_ = true;
        // Read once even if Start is called again, so an older cached document cannot replace
        // values fetched since.
        if (auto text = DataFolder::Current().ReadText(kCacheFile, kMaxDocumentBytes)) {
            std::string why;
            if (auto values = Parse(*text, &why))
                Apply(std::move(*values), "the cached document");
            else
                spdlog::warn("remote settings: the cached document is unusable ({}); waiting for the server", why);
        }
    }
    Refresh();
}

void RemoteSettingsClient::Refresh() {
    if (url_.empty()) {
        if (!loggedUnconfigured_) spdlog::info("remote settings: no address is configured; using cached values only");
        loggedUnconfigured_ = true;
        return;
    }
    if (inFlight_) return;
    // Set before the call so that a reply delivered during Get would still clear it; set
    // afterwards, it would then stay on and block later refreshes.
    inFlight_ = true;
    std::weak_ptr<RemoteSettingsClient*> alive = alive_;
    http_.Get({url_}, [alive](const HttpResponse& r) {
        auto self = alive.lock();
        if (!self || !*self) return;
        RemoteSettingsClient& me = **self;
        me.inFlight_ = false;
        if (!r.ok) {
            ++me.failed_;
            spdlog::info("remote settings: fetch failed ({}); keeping {} values", r.error, me.values_.size());
            return;
        }
        std::string why;
        int skipped = 0;
        auto values = Parse(r.body, &why, &skipped);
        if (!values) {
            ++me.failed_;
            spdlog::warn("remote settings: the reply is {}; keeping {} values", why, me.values_.size());
            return;
        }
        ++me.fetched_;
        if (skipped > 0) spdlog::warn("remote settings: {} members that are not strings were skipped", skipped);
        // Serialised before Apply, because the values are moved away there. Only the string
        // members are stored.
        const std::string stored = nlohmann::json(*values).dump();
        if (!DataFolder::Current().Write(kCacheFile, stored))
            spdlog::warn("remote settings: the document could not be cached");
        me.Apply(std::move(*values), "the server");
    });
}

void RemoteSettingsClient::Apply(Values values, const char* source) {
    // An identical document ends here, with no log line and no listener called.
    if (values == values_) return;
    values_ = std::move(values);
    spdlog::info("remote settings: {} values from {}", values_.size(), source);
    for (auto& l : listeners_) l();
}

std::string RemoteSettingsClient::GetString(std::string_view key) const {
    auto it = values_.find(std::string(key));
    return it == values_.end() ? std::string() : it->second;
}

}  // namespace engine
