/*
 * Builds analytics events from keys, deals and amounts, writes a STAT_INFO line for each one sent
 * and then passes it to the client. User-resource events take their level from the deal on the
 * table and fall back to the last recorded id; progression events take the caller's deal and fall
 * back to the same id. Those lookups go through the level source, which reads as none once its
 * owner is gone. SetTag goes to the client without a log line.
 */
#include "sdk/bus/GAEvent.h"

#include <cmath>
#include <limits>

#include "engine/data/Format.h"
#include "sdk/bus/EventDefine.h"

namespace VantorGame {

namespace {

using engine::Format;

void Stat(const std::string& line) { EventDefine::DebugLog(EventDefine::DebugType::STAT_INFO, line); }

// The band of id among ascending upper limits (exclusive); past the last one, one more.
int Band(int id, std::initializer_list<int> limits) {
    // Bands count from 1: with limits 501 and 1001, id 500 gives 1, id 501 gives 2 and id 1001
    // gives 3. The limits must ascend, because the first one above id decides.
    int band = 1;
    for (int limit : limits) {
        if (id < limit) return band;
        ++band;
    }
    return band;
}

}  // namespace

std::string GAEvent::LevelGroup(int id) {
    std::string group;
    // Id 501 gives "MainLevel_02", 10500 gives "DailyLevel_01" and 22501 gives "RandomLevel_06".
    // Negative ids count as main levels.
    if (id < 10000) {
        group = Format("{0}{1:00}", "MainLevel_", Band(id, {501, 1001, 1501, 2001, 2501}));
    } else if (id < 20000) {
        group = Format("{0}{1:00}", "DailyLevel_", Band(id, {10501, 11001, 11501}));
    } else {
        group = Format("{0}{1:00}", "RandomLevel_", Band(id, {20501, 21001, 21501, 22001, 22501}));
    }
    EventDefine::DebugLog(EventDefine::DebugType::GROUP, group);
    return group;
}

std::string GAEvent::LevelIdText(int id) {
    const char* prefix = id < 10000 ? "n" : id < 20000 ? "d" : "r";
    return prefix + std::to_string(id);
}

std::string GAEvent::TagFor(int wins) {
    if (wins >= 1 && wins <= 5) return "Complete5";
    if (wins >= 6 && wins <= 10) return "Complete10";
    if (wins >= 11 && wins <= 15) return "Complete15";
    if (wins >= 16 && wins <= 20) return "Complete20";
    // Zero and negative counts end here too, along with 21 and above.
    return "Complete30";
}

// Looked up on every call, so a client set later takes effect from the next event.
engine::AnalyticsClient& GAEvent::Client() const { return client_ ? *client_ : engine::AnalyticsClient::Current(); }

// SourceLive is tested before the callback runs, since the callback may use objects that go away
// with the owner.
std::optional<GAEvent::Deal> GAEvent::CurrentDeal() const {
    return SourceLive() && levelSource_.currentDeal ? levelSource_.currentDeal() : std::nullopt;
}

int GAEvent::LastRoundId() const { return SourceLive() && levelSource_.lastRoundId ? levelSource_.lastRoundId() : -1; }

void GAEvent::SendProgression(ProgressionStatus status, const std::string& group, const Deal* deal) {
    const char* name = engine::AnalyticsClient::Name(status);
    const int last = LastRoundId();
    // A given deal takes precedence: if its roundId is empty the event is dropped, with no
    // fallback to the last recorded id.
    if (deal || last < 0) {
        if (!deal || deal->roundId.empty()) return;
        Stat(Format("GA ProgressionEvent: status={0};{1} lid={2}", name, group, deal->roundId));
        Client().ProgressionEvent(status, group, deal->roundId);
        return;
    }
    Stat(Format("GA ProgressionEvent: status={0};{1};lid={2}", name, group, last));
    Client().ProgressionEvent(status, group, LevelIdText(last));
}

void GAEvent::SendSimple(const std::string& key, const std::string& text) {
    // The log shows the key with its placeholders; only the sent name has text filled in.
    Stat(Format("GA DesignEvent: key={0};", key));
    Client().DesignEvent(Format(key, text));
}

void GAEvent::SendSimple(const std::string& key) {
    Stat(Format("GA DesignEvent: key={0};", key));
    Client().DesignEvent(key);
}

void GAEvent::SendCustom(const std::string& key, int value) {
    // QUEST_DAILY_COMPLETED with value 3 becomes "QuestDaily:Completed:03".
    const std::string name = Format(key, value);
    Stat(Format("GA DesignEvent: key={0};", name));
    Client().DesignEvent(name);
}

void GAEvent::SendCustom(const std::string& key, const Deal& deal) {
    // A deal without id text is still sent, under the text derived from its number: id 12 gives
    // "n12".
    const std::string lid = deal.roundId.empty() ? LevelIdText(deal.id) : deal.roundId;
    Stat(Format("GA DesignEvent: level={0};key={1}", lid, key));
    Client().DesignEvent(Format(key, lid));
}

void GAEvent::SendFlow(const std::string& key, const std::string& text0, const std::string& text1) {
    const std::string name = Format(key, text0, text1);
    Stat(Format("GA DesignEvent: flow:key={0}", name));
    Client().DesignEvent(name);
}

void GAEvent::SendFlow(const std::string& key, double value, const std::string& text0, const std::string& text1) {
    const std::string name = Format(key, text0, text1);
    Stat(Format("GA DesignEvent: flow:key={0},{1}", name, value));
    Client().DesignEvent(name, value);
}

void GAEvent::SendUserResources(const std::string& key, int value) {
    std::string group;
    std::string lid;
    // With RS_UNDO and a deal of id 12 and roundId "n12", the name becomes
    // "RSUndo:MainLevel_01:n12". LevelGroup writes its GROUP line before the STAT_INFO line.
    if (const auto deal = CurrentDeal()) {
        group = LevelGroup(deal->id);
        lid = deal->roundId.empty() ? LevelIdText(deal->id) : deal->roundId;
    } else if (const int last = LastRoundId(); last >= 0) {
        group = LevelGroup(last);
        lid = LevelIdText(last);
    } else {
        return;
    }
    if (value == 0) {
        SendFlow(key, group, lid);
    } else {
        SendFlow(key, static_cast<double>(value), group, lid);
    }
}

void GAEvent::SetTag(int wins) { Client().SetCustomDimension01(TagFor(wins)); }

void GAEvent::GetResource(const std::string& currency, double amount, const std::string& itemType,
                          const std::string& itemId) {
    Stat(Format("GA ResourceEvent Get: currency={0};amount={1};itemtype={2};itemid={3}", currency, amount, itemType,
                itemId));
    Client().ResourceEvent(engine::AnalyticsClient::FlowType::Source, currency, amount, itemType, itemId);
}

void GAEvent::CostResource(const std::string& currency, double amount, const std::string& itemType,
                           const std::string& itemId) {
    Stat(Format("GA ResourceEvent Cost: currency={0};amount={1};itemtype={2};itemid={3}", currency, amount, itemType,
                itemId));
    // The flow type marks this as spending; amount is passed on with its sign unchanged.
    Client().ResourceEvent(engine::AnalyticsClient::FlowType::Sink, currency, amount, itemType, itemId);
}

void GAEvent::SendPurchase(double amount, const std::string& productName, const std::string& itemId,
                           const std::string& itemType) {
    // Whole cents, truncated; the small allowance keeps a price such as 19.99 (1998.9999... as a
    // double) at 1999. Amounts that are not numbers or do not fit are sent as 0.
    const double cents = std::trunc(amount * 100.0 + (amount >= 0 ? 1e-6 : -1e-6));
    // The range must be checked before the cast, because converting a double that int cannot hold
    // is undefined. An amount of 30000000 makes 3000000000 cents, above 2147483647, so 0 is sent.
    const bool fits = std::isfinite(cents) && std::fabs(cents) <= std::numeric_limits<int>::max();
    const int value = fits ? static_cast<int>(cents) : 0;
    Stat(Format("GA BusinessEvent amount={0};itemType={1};itemId={2};cartType={3}", value, itemType, itemId,
                productName));
    // The client takes itemType before itemId, the reverse of this method's parameters, and
    // productName last as the cart type.
    Client().BusinessEvent("USD", value, itemType, itemId, productName);
}

}  // namespace VantorGame
