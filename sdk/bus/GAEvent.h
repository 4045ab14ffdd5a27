// The game's one gateway to the analytics service: formats every event, logs it and hands it to the client.
#pragma once

// Each operation writes its line to the game's debug log at STAT_INFO, then calls the client
// (engine::AnalyticsClient::Current() unless SetClient gave another). The kit knows nothing of the
// game's deals: the game describes the deal on the table and the last recorded deal through
// SetLevelSource, and passes a Deal where an operation takes one.
//
// Level ids: below 10000 a winning deal ("n" + id), 10000..19999 a daily deal ("d"), 20000 and
// above a random deal ("r"). Level groups: "MainLevel_01".."MainLevel_06", "DailyLevel_01".."04",
// "RandomLevel_01".."06" (bands in LevelGroup).
//
// Names with placeholders are composite formats: {0} the level group and {1} the level id text
// for the user-resource events; {0:00} a two-digit number.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Singleton.h"
#include "engine/platform/AnalyticsClient.h"

#include "engine/core/Ref.h"

namespace VantorGame {

class GAEvent : public engine::Singleton<GAEvent> {
public:
    // A deal as the events name it: its numeric id and its own id text ("n12", "d10042").
    struct Deal {
        int id = 0;
        std::string roundId;
    };
    // Where the events find the deal on the table (none between games) and the last recorded deal
    // id (-1: none ever). Either may be empty, which reads as "none".
    struct LevelSource {
        std::function<std::optional<Deal>()> currentDeal;
        std::function<int()> lastRoundId;
    };
    using ProgressionStatus = engine::AnalyticsClient::ProgressionStatus;

    // --- design events sent by the game ---
    static constexpr const char* RS_UNDO = "RSUndo:{0}:{1}";
    static constexpr const char* RS_HINT = "RSHint:{0}:{1}";
    static constexpr const char* RV_WAND_SHOW = "RVWand:Show:{0}:{1}";
    static constexpr const char* RV_WAND_CLOSE = "RVWand:Close:{0}:{1}";
    static constexpr const char* RV_WAND_CLICK = "RVWand:Click:{0}:{1}";
    static constexpr const char* RV_WAND_WATCH = "RVWand:Watch:{0}:{1}";
    static constexpr const char* RV_WAND_FAILED = "RVWand:Failed:{0}:{1}";
    static constexpr const char* RV_WAND_FINISHED = "RVWand:Finished:{0}:{1}";
    static constexpr const char* RS_WAND_SOURCE_ADS = "RSWand:SourceAds:{0}:{1}";
    static constexpr const char* RS_WAND_SINK_GAME = "RSWand:SinkGame:{0}:{1}";
    static constexpr const char* RS_WAND_SINK_TIMES_1 = "RSWand:SinkTimes_1:{0}:{1}";
    static constexpr const char* RS_WAND_SINK_TIMES_2 = "RSWand:SinkTimes_2:{0}:{1}";
    static constexpr const char* RS_WAND_SINK_TIMES_3 = "RSWand:SinkTimes_3:{0}:{1}";
    static constexpr const char* LV_UNFINISH_QUIT = "LVUnfinish:Quit:{0}:{1}";
    static constexpr const char* LV_UNFINISH_RESUME = "LVUnfinish:Resume:{0}:{1}";
    static constexpr const char* LV_DRAW = "LVDraw:{0}:{1}";
    static constexpr const char* LV_PLAY_STYLE_BACK_FROM_SITE = "LVPlayStyle:BackFromSite:{0}:{1}";
    static constexpr const char* LV_STEP = "LVStep:{0}:{1}";
    static constexpr const char* QUEST_DAILY_COMPLETED = "QuestDaily:Completed:{0:00}";
    static constexpr const char* QUEST_DAILY_REWARDED = "QuestDaily:Rewarded:{0:00}";
    static constexpr const char* COUNT_QUEST_TODAY = "Count:QuestToday:{0}";
    static constexpr const char* COUNT_CHANGE_SKIN = "Count:ChengSkin:{0}";
    static constexpr const char* COUNT_START_OPEN = "Count:StartOpen";
    // --- advertising events: flow events with the provider name as {0} ---
    static constexpr const char* AD_BANNER_LOADED = "ADBanner:Loaded:{0}";
    static constexpr const char* AD_BANNER_FAIL = "ADBanner:Fail:{0}";
    static constexpr const char* AD_BANNER_REQUEST = "ADBanner:Request:{0}";
    static constexpr const char* AD_INTERSTITIAL_LOADED = "ADInterstitial:Loaded:{0}";
    static constexpr const char* AD_INTERSTITIAL_FAIL = "ADInterstitial:Fail:{0}";
    static constexpr const char* AD_INTERSTITIAL_OPEN = "ADInterstitial:Open:{0}";
    static constexpr const char* AD_INTERSTITIAL_REQUEST = "ADInterstitial:Request:{0}";
    static constexpr const char* AD_REWARD_VIDEO_LOADED = "ADRewardVideo:Loaded:{0}";
    static constexpr const char* AD_REWARD_VIDEO_FAIL = "ADRewardVideo:Fail:{0}";
    static constexpr const char* AD_REWARD_VIDEO_OPEN = "ADRewardVideo:Open:{0}";
    static constexpr const char* AD_REWARD_VIDEO_FINISH = "ADRewardVideo:Finish:{0}";
    static constexpr const char* AD_REWARD_VIDEO_REQUEST = "ADRewardVideo:Request:{0}";

    void SetLevelSource(LevelSource source) {
        levelSource_ = std::move(source);
        owned_ = false;
    }
    // The same, read only while owner lives; afterwards: none.
    void SetLevelSource(LevelSource source, const engine::GameObject* owner) {
        levelSource_ = std::move(source);
        owner_.reset(owner);
        owned_ = true;
    }
    // nullptr: the program's client.
    void SetClient(engine::AnalyticsClient* client) { client_ = client; }

    // The group of a deal id (logged at GROUP), and the id text of a recorded id ("n", "d", "r" + id).
    static std::string LevelGroup(int id);
    static std::string LevelIdText(int id);
    // "Complete5" for 1-5 wins ... "Complete20" for 16-20, else "Complete30".
    static std::string TagFor(int wins);

    // With a deal: its roundId names the level (nothing is sent when it is empty). Without one:
    // the last recorded deal does (nothing is sent when there is none).
    void SendProgression(ProgressionStatus status, const std::string& group, const Deal* deal);
    void SendSimple(const std::string& key, const std::string& text);
    void SendSimple(const std::string& key);
    void SendCustom(const std::string& key, int value);
    void SendCustom(const std::string& key, const Deal& deal);
    void SendFlow(const std::string& key, const std::string& text0, const std::string& text1);
    void SendFlow(const std::string& key, double value, const std::string& text0, const std::string& text1);
    // A level event: key formatted with the current (or last recorded) deal's group and id text;
    // value 0 sends no value. Nothing is sent when there is no deal at all.
    void SendUserResources(const std::string& key, int value);
    void SetTag(int wins);
    void GetResource(const std::string& currency, double amount, const std::string& itemType,
                     const std::string& itemId);
    void CostResource(const std::string& currency, double amount, const std::string& itemType,
                      const std::string& itemId);
    // A purchase in US dollars, sent in whole cents.
    void SendPurchase(double amount, const std::string& productName, const std::string& itemId,
                      const std::string& itemType);

private:
    engine::AnalyticsClient& Client() const;
    std::optional<Deal> CurrentDeal() const;
    int LastRoundId() const;

    bool SourceLive() const { return !owned_ || owner_.get() != nullptr; }

    LevelSource levelSource_;
    engine::Ref<const engine::GameObject> owner_;
    bool owned_ = false;
    engine::AnalyticsClient* client_ = nullptr;
};

}  // namespace VantorGame
