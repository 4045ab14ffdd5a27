// The analytics service's client: on the desktop each event becomes one JSON line in the data folder.
#pragma once

// File: <data folder>/"analytics.jsonl" (engine/platform/README.md shows its lines). The file is
// opened with O_APPEND and each event is written with one write() of a whole line, so a killed
// process loses at most the line being written and never garbles an earlier one; a line cut off by
// a kill is ended before the next run's first line. Events sent before Initialize are recorded as
// well. A file that cannot be written is logged once per run; play goes on.
//
// The account settings (game key, secret key) are settings, never constants, and never appear in
// a log line or in the file: the log names only whether they are set. No batch is posted to a
// collector by this client; the collector address is kept for the day one is.
//
// Another platform (or a test) installs its own client with Install(); the methods are virtual.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct ServicesSettings;

struct AnalyticsSettings {
    std::string collectorUrl;  // where batches would go; empty: not configured
    std::string gameKey;
    std::string secretKey;
    std::string build;  // the program's version, written in each line
};

class AnalyticsClient {
public:
    static constexpr const char* kFile = "analytics.jsonl";
    // The services settings' "keys" members that hold the account settings.
    static constexpr const char* kGameKeyName = "analyticsGameKey";
    static constexpr const char* kSecretKeyName = "analyticsSecretKey";

    enum class ProgressionStatus { Start, Complete, Fail };
    enum class FlowType { Source, Sink };

    virtual ~AnalyticsClient() = default;

    // The account settings from the program's services settings (analyticsUrl, keys, appVersion).
    static AnalyticsSettings SettingsFrom(const ServicesSettings& services);

    virtual void Initialize(const AnalyticsSettings& settings);
    virtual void ProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                  const std::string& progression02, const std::string& progression03 = {});
    virtual void DesignEvent(const std::string& eventId);
    virtual void DesignEvent(const std::string& eventId, double value);
    virtual void ResourceEvent(FlowType flow, const std::string& currency, double amount, const std::string& itemType,
                               const std::string& itemId);
    virtual void BusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                               const std::string& itemId, const std::string& cartType);
    virtual void SetCustomDimension01(const std::string& dimension);

    bool initialized() const { return initialized_; }
    const std::string& customDimension01() const { return dimension01_; }
    // Lines written by this client in this run.
    int64_t linesWritten() const { return linesWritten_; }

    // The program's client (a desktop AnalyticsClient unless another was installed).
    static AnalyticsClient& Current();
    // Installs a client (not owned); nullptr restores the desktop one.
    static void Install(AnalyticsClient* client);

    static const char* Name(ProgressionStatus status);
    static const char* Name(FlowType flow);

protected:
    // Appends one JSON line (the text without its newline) to the file; false when it failed.
    virtual bool WriteLine(std::string_view json);

private:
    bool initialized_ = false;
    bool warned_ = false;
    int64_t linesWritten_ = 0;
    std::string dimension01_;
    std::string checkedFile_;  // the file whose end was checked for a cut-off line
    AnalyticsSettings settings_;
};

}  // namespace engine
