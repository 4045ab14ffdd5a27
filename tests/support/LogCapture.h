// Keeps the lines spdlog's default logger writes while a test runs.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

// Adds a sink to the default logger for its own lifetime, so the sinks already there still get
// their lines.
class LogCapture {
public:
    // The sink keeps a reference to stream_, so stream_ is declared before sink_ and the
    // destructor takes the sink off the logger before the stream goes away.
    LogCapture() : sink_(std::make_shared<spdlog::sinks::ostream_sink_mt>(stream_)) {
        sink_->set_pattern("%l %v");
        spdlog::default_logger()->sinks().push_back(sink_);
    }
    ~LogCapture() {
        auto& sinks = spdlog::default_logger()->sinks();
        std::erase(sinks, std::static_pointer_cast<spdlog::sinks::sink>(sink_));
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string Text() const { return stream_.str(); }
    bool Has(std::string_view part) const { return Text().find(part) != std::string::npos; }
    bool Empty() const { return Text().empty(); }

private:
    std::ostringstream stream_;
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> sink_;
};
