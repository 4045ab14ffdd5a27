/*
 * Builds one line of text per call and hands it to the debug log through UmengStat, the single
 * place that picks the log kind. The event calls fill a composite format, the level calls append
 * the id to a fixed prefix, and no state is kept between calls.
 */
#include "sdk/bus/UmengEvent.h"

#include "engine/data/Format.h"
#include "sdk/bus/EventDefine.h"

namespace VantorGame {

namespace {
void UmengStat(const std::string& line) { EventDefine::DebugLog(EventDefine::DebugType::STAT_INFO, line); }
}  // namespace

void UmengEvent::UmengOnEvent(const std::string& key, const std::string& value) {
    UmengStat(engine::Format("============umeng onevent: {0}:{1}=============", key, value));
}

void UmengEvent::UmengOnEvent(const std::string& key) {
    UmengStat(engine::Format("============umeng onevent: {0}=============", key));
}

void UmengEvent::UmengStartLevel(const std::string& id) { UmengStat("UmengStartLevel umengid: " + id); }
void UmengEvent::UmengFinishLevel(const std::string& id) { UmengStat("UmengFinishLevel umengid: " + id); }
void UmengEvent::UmengFailLevel(const std::string& id) { UmengStat("UmengFailLevel umengid: " + id); }

}  // namespace VantorGame
