/*
 * Lets the player earn a magic wand with a rewarded video and reports the steps to analytics.
 * BeforeShow binds the parts and fills the view from DataMagicWand; a press runs OnWatch, which
 * starts the video or, when none may be watched, shows the alert and closes. The video's callback
 * leads to OnVideoDone, where the wand is booked. waiting_ links the two and blocks a second video
 * while one is showing.
 */
#include "goals/UIFetchMagicWand.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/data/Format.h"
#include "engine/render/Text.h"
#include "goals/DataMagicWand.h"
#include "goals/MissionDefine.h"
#include "goals/RewardedVideo.h"
#include "presentation/PartFinder.h"
#include "presentation/Utils.h"
#include "sdk/bus/GAEvent.h"
#include "sdk/bus/Messenger.h"
#include "sdk/bus/UmengEvent.h"
#include "stats/DataStatistics.h"

namespace VantorGame {

namespace {

void Send(const char* key, int value) { GAEvent::Get().SendUserResources(key, value); }

}  // namespace

void UIFetchMagicWand::Bind() {
    if (bound_) return;
    bound_ = true;
    const PartFinder parts(gameObject(), "UIFetchMagicWand");
    uiTimes = parts.Text("Panel/Times");
    uiEnabled = engine::Ref<engine::GameObject>(gameObject()->FindChild("Panel/Enabled"));
    uiDisabled = engine::Ref<engine::GameObject>(gameObject()->FindChild("Panel/Disabled"));
    parts.Button("Panel/Close", [this] { Close(true); });
    parts.Button("Panel/Enabled/Watch", [this] { OnWatch(); });
}

void UIFetchMagicWand::BeforeShow() {
    Bind();
    UmengEvent::UmengOnEvent(UmengEvent::MAGIC_WAND_WATCH_VIDEO_SHOWN);
    FillView();
    Send(GAEvent::RV_WAND_SHOW, 0);
}

void UIFetchMagicWand::AfterClose() { Send(GAEvent::RV_WAND_CLOSE, 0); }

void UIFetchMagicWand::FillView() {
    DataMagicWand& data = DataMagicWand::Get();
    data.Check();
    const int left = data.GetTimes();
    if (engine::GameObject* o = uiEnabled.get()) o->SetActive(left > 0);
    if (engine::GameObject* o = uiDisabled.get()) o->SetActive(left <= 0);
    if (engine::Text* t = uiTimes.get())
        t->SetText(left > 0 ? engine::Format(Utils::GetLocalizationValue_("times left today"), left)
                            : Utils::GetLocalizationValue_("Get more tomorrow"));
}

void UIFetchMagicWand::OnWatch() {
    // Sent before the checks, so presses that lead to no video are counted too.
    Send(GAEvent::RV_WAND_CLICK, 0);
    if (waiting_) return;
    DataMagicWand& data = DataMagicWand::Get();
    // The day is checked again here, since midnight may have passed while the dialog stood open.
    data.Check();
    if (data.GetTimes() <= 0) {
        FillView();
        return;
    }
    RewardedVideo* video = RewardedVideo::Current();
    if (video && video->CanWatchVideo()) {
        Send(GAEvent::RV_WAND_WATCH, 0);
        // Set before the call: a callback that runs at once clears the flag, and setting it
        // afterwards would block later presses.
        waiting_ = true;
        // The video can outlast the dialog, so the Ref is tested before this is used; a late
        // callback for a destroyed object does nothing.
        video->ShowRewardedVideo([self = engine::Ref<engine::GameObject>(gameObject()), this](bool watched) {
            if (self.get()) OnVideoDone(watched);
        });
        return;
    }
    if (hooks.alert) hooks.alert(kNotReadyKey);
    Send(GAEvent::RV_WAND_FAILED, 0);
    Close(true);
}

void UIFetchMagicWand::OnVideoDone(bool watched) {
    // Cleared for both outcomes: after an early close the dialog stays open and the player can
    // press Watch again.
    waiting_ = false;
    if (!watched) {
        spdlog::info("fernhollow: the wand's video was closed before its end; no wand is given");
        return;
    }
    // Read before Fetch below, so the event reports the count as it stood when the video ended.
    const int leftBefore = DataMagicWand::Get().GetTimes();
    DataStatistics& stats = DataStatistics::Get();
    stats.AddMagicWandViaVideoTimes(false);
    UmengEvent::UmengOnEvent(UmengEvent::MAGIC_WAND_WATCH_VIDEO_FINISHED,
                             std::to_string(stats.GetVideoTimesToday(false)));
    UmengEvent::UmengOnEvent(UmengEvent::MAGIC_WAND_WATCH_VIDEO_TIMES, std::to_string(leftBefore));
    if (hooks.openReward) hooks.openReward();
    // An exception from the goal message must not cost the player the wand, which is booked only
    // after it.
    try {
        Messenger::Broadcast(MissionDefine::VIDEOABS);
    } catch (const std::exception& e) {
        spdlog::error("fernhollow: {} could not be sent: {}", MissionDefine::VIDEOABS, e.what());
    }
    DataMagicWand::Get().Fetch(1);
    Send(GAEvent::RV_WAND_FINISHED, 0);
    Send(GAEvent::RS_WAND_SOURCE_ADS, 1);
    Close(true);
}

}  // namespace VantorGame
