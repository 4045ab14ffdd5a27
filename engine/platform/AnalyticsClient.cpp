/*
 * Turns game events into JSON lines appended to one file in the data folder. Each event method
 * starts a record with Begin, adds its own fields, makes text of it with LineText and hands that
 * to the virtual WriteLine, so a subclass can redirect the events by overriding that one method.
 * Initialize supplies the build text; events sent earlier are written without it. Callers reach
 * the active client through Current.
 */
#include "engine/platform/AnalyticsClient.h"

#include <cstring>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/core/Clock.h"
#include "engine/platform/JsonLinesFile.h"
#include "engine/platform/ServicesConfig.h"
#include "engine/storage/DataFolder.h"

namespace engine {

namespace {

// Not owned: whoever installs a client must install nullptr or another one before destroying it,
// as Current dereferences this pointer.
AnalyticsClient* installed = nullptr;

using Line = nlohmann::ordered_json;

}  // namespace

AnalyticsSettings AnalyticsClient::SettingsFrom(const ServicesSettings& services) {
    AnalyticsSettings s;
    s.collectorUrl = services.analyticsUrl;
    // A missing key leaves the field empty, which Initialize reports as "not set".
    if (auto it = services.keys.find(kGameKeyName); it != services.keys.end()) s.gameKey = it->second;
    if (auto it = services.keys.find(kSecretKeyName); it != services.keys.end()) s.secretKey = it->second;
    s.build = services.appVersion;
    return s;
}

void AnalyticsClient::Initialize(const AnalyticsSettings& settings) {
    settings_ = settings;
    initialized_ = true;
    spdlog::info("analytics: recording to {} (game key {}, secret key {}, collector {})", kFile,
                 settings.gameKey.empty() ? "not set" : "set", settings.secretKey.empty() ? "not set" : "set",
                 settings.collectorUrl.empty() ? "not configured" : "configured, batches not posted");
}

const char* AnalyticsClient::Name(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
    }
    return "Undefined";
}

const char* AnalyticsClient::Name(FlowType flow) { return flow == FlowType::Source ? "Source" : "Sink"; }

namespace {

// An ordered_json writes members in the order they were added, so these lead the line. With build
// and dimension empty, a design event reads {"utc":100,"type":"design","eventId":"jump"}.
Line Begin(const std::string& build, const std::string& dimension01, const char* type) {
    Line line;
    line["utc"] = Clock::Current().UtcSeconds();
    if (!build.empty()) line["build"] = build;
    if (!dimension01.empty()) line["dimension01"] = dimension01;
    line["type"] = type;
    return line;
}

// An indent of -1 keeps the record on one line, and line breaks within strings are escaped. The
// replace handler puts U+FFFD in place of invalid UTF-8, where the default one would throw out of
// the event call.
std::string LineText(const Line& line) { return line.dump(-1, ' ', false, Line::error_handler_t::replace); }

}  // namespace

void AnalyticsClient::ProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                       const std::string& progression02, const std::string& progression03) {
    Line line = Begin(settings_.build, dimension01_, "progression");
    line["status"] = Name(status);
    line["progression01"] = progression01;
    if (!progression02.empty()) line["progression02"] = progression02;
    if (!progression03.empty()) line["progression03"] = progression03;
    WriteLine(LineText(line));
}

void AnalyticsClient::DesignEvent(const std::string& eventId) {
    Line line = Begin(settings_.build, dimension01_, "design");
    line["eventId"] = eventId;
    WriteLine(LineText(line));
}

void AnalyticsClient::DesignEvent(const std::string& eventId, double value) {
    Line line = Begin(settings_.build, dimension01_, "design");
    line["eventId"] = eventId;
    // A NaN or infinite value is written as null, since JSON has no such numbers.
    line["value"] = value;
    WriteLine(LineText(line));
}

void AnalyticsClient::ResourceEvent(FlowType flow, const std::string& currency, double amount,
                                    const std::string& itemType, const std::string& itemId) {
    Line line = Begin(settings_.build, dimension01_, "resource");
    line["flowType"] = Name(flow);
    line["currency"] = currency;
    line["amount"] = amount;
    line["itemType"] = itemType;
    line["itemId"] = itemId;
    WriteLine(LineText(line));
}

void AnalyticsClient::BusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                                    const std::string& itemId, const std::string& cartType) {
    Line line = Begin(settings_.build, dimension01_, "business");
    line["currency"] = currency;
    line["amount"] = amount;
    line["itemType"] = itemType;
    line["itemId"] = itemId;
    line["cartType"] = cartType;
    WriteLine(LineText(line));
}

// Applies to lines written from now on; an empty text drops the member again.
void AnalyticsClient::SetCustomDimension01(const std::string& dimension) { dimension01_ = dimension; }

bool AnalyticsClient::WriteLine(std::string_view json) {
    bool ok = false;
    if (auto path = DataFolder::Current().Resolve(kFile)) {
        std::string text;
        // Checked when the path differs from the last one used. If an earlier run stopped inside a
        // line, a newline goes ahead of this record, so the fragment spoils only its own line.
        if (checkedFile_ != path->string()) {
            checkedFile_ = path->string();
            if (JsonLinesFile::EndsInsideLine(checkedFile_.c_str())) text += '\n';
        }
        text += json;
        text += '\n';
        const int error = JsonLinesFile::AppendToFile(path->c_str(), text);
        ok = error == 0;
        if (!ok && !warned_)
            spdlog::warn("analytics: {} could not be written: {}", path->string(), std::strerror(error));
    }
    if (ok) {
        ++linesWritten_;
    } else {
        warned_ = true;
    }
    return ok;
}

// The desktop client is built on first need and keeps its settings and counters while another
// client is installed.
AnalyticsClient& AnalyticsClient::Current() {
    static AnalyticsClient desktop;
    return installed ? *installed : desktop;
}

void AnalyticsClient::Install(AnalyticsClient* client) { installed = client; }

}  // namespace engine
