/*
 * Sets up the default spdlog logger with its sinks and level, and can add a further sink that
 * collects messages in memory. Init installs a new logger without the capture sink, so a capture
 * has to start after it. A capture receives just the messages that the current level lets through.
 */
#include "engine/core/Log.h"

#include <memory>
#include <mutex>
#include <vector>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {

namespace {

class CaptureSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::string text;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // Stores the bare message, without the time and level that the pattern adds elsewhere.
        text.append(msg.payload.data(), msg.payload.size());
        text.push_back('\n');
    }
    void flush_() override {}
};

std::shared_ptr<CaptureSink> capture;

}  // namespace

void Log::Init(const std::string& level, const std::string& filePath) {
    std::vector<spdlog::sink_ptr> sinks;
    sinks.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    if (!filePath.empty()) {
        try {
            // The true argument empties an existing file on opening. On failure logging goes on
            // without the file, and the message uses fprintf because the new logger is not
            // installed yet.
            sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(filePath, true));
        } catch (const spdlog::spdlog_ex& e) {
            fprintf(stderr, "fernhollow: cannot open the log file %s: %s\n", filePath.c_str(), e.what());
        }
    }
    auto logger = std::make_shared<spdlog::logger>("fernhollow", sinks.begin(), sinks.end());
    logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
    // Less severe lines may wait in a buffer until a warning or worse flushes them.
    logger->flush_on(spdlog::level::warn);
    spdlog::set_default_logger(logger);
    if (!SetLevel(level)) {
        // Set before the warning, so that the level in force lets it through.
        SetLevel(spdlog::level::info);
        spdlog::warn("unknown log level '{}', using info", level);
    }
}

bool Log::SetLevel(const std::string& level) {
    static const std::pair<const char*, spdlog::level::level_enum> names[] = {
        {"trace", spdlog::level::trace},       {"debug", spdlog::level::debug},  {"info", spdlog::level::info},
        {"warn", spdlog::level::warn},         {"warning", spdlog::level::warn}, {"error", spdlog::level::err},
        {"critical", spdlog::level::critical}, {"off", spdlog::level::off}};
    for (const auto& [name, value] : names) {
        if (level == name) {
            SetLevel(value);
            return true;
        }
    }
    return false;
}

void Log::SetLevel(spdlog::level::level_enum level) { spdlog::set_level(level); }

void Log::CaptureStart() {
    // One capture runs at a time; starting another discards the earlier text.
    CaptureStop();
    capture = std::make_shared<CaptureSink>();
    spdlog::default_logger()->sinks().push_back(capture);
}

std::string Log::CaptureStop() {
    if (!capture) return {};
    auto& sinks = spdlog::default_logger()->sinks();
    std::erase(sinks, std::static_pointer_cast<spdlog::sinks::sink>(capture));
    std::string out = std::move(capture->text);
    capture.reset();
    return out;
}

// The reference is good until the capture is stopped or restarted, which frees the sink holding
// the text.
const std::string& Log::Captured() {
    static const std::string empty;
    return capture ? capture->text : empty;
}

}  // namespace engine
