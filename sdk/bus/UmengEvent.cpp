/*
 * Formats level and named events as text and passes them to the debug log; no state is kept
 * between calls, so they may come in any order.
 */
#include "sdk/bus/UmengEvent.h"

#include "engine/data/Format.h"
#include "sdk/bus/EventDefine.h"

namespace VantorGame {

namespace {
void Stat(const std::string& line) { EventDefine::DebugLog(EventDefine::DebugType::STAT_INFO, line); }
}  // namespace

// Key "hint_used" with value "n12" is logged as "hint_used:n12" between the rows of equals signs.
void UmengEvent::UmengOnEvent(const std::string& key, const std::string& value) {
    Stat(engine::Format("============umeng onevent: {0}:{1}=============", key, value));
}

void UmengEvent::UmengOnEvent(const std::string& key) {
    Stat(engine::Format("============umeng onevent: {0}=============", key));
}

void UmengEvent::UmengStartLevel(const std::string& id) { Stat("UmengStartLevel umengid: " + id); }
void UmengEvent::UmengFinishLevel(const std::string& id) { Stat("UmengFinishLevel umengid: " + id); }
void UmengEvent::UmengFailLevel(const std::string& id) { Stat("UmengFailLevel umengid: " + id); }

}  // namespace VantorGame
