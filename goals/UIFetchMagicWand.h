// The dialog that offers a rewarded video for a magic wand when the player has none.
#pragma once

// Filling the view checks the day first (DataMagicWand::Check), so a program left running past
// midnight offers the new day's videos. Watch: nothing when none is left today; the kit's "may a
// video be watched" (watchdog, switch, cap) decides, not only "a video is ready"; a refusal shows
// the alert "Video isn't ready yet.\nPlease try again later." and closes. A video watched to the
// end counts it in the progress record, opens the reward dialog, sends "VideoAds" (a goal kind),
// earns one wand and closes; an early close earns nothing.

#include <functional>

#include "engine/core/Ref.h"
#include "presentation/UIDialog.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace VantorGame {

class UIFetchMagicWand : public UIDialog {
public:
    struct Hooks {
        std::function<void(const std::string&)> alert;  // the alert box with the text of a key
        std::function<void()> openReward;               // the reward dialog
    };
    static constexpr const char* kNotReadyKey = "Video isn't ready yet.\nPlease try again later.";

    engine::Ref<engine::Text> uiTimes;
    engine::Ref<engine::GameObject> uiEnabled, uiDisabled;
    Hooks hooks;

    void Bind();
    void FillView();
    void OnWatch();
    // The video's end: watched to the end or not.
    void OnVideoDone(bool watched);

protected:
    void BeforeShow() override;
    void AfterClose() override;

private:
    bool bound_ = false;
    bool waiting_ = false;  // a video is showing
};

}  // namespace VantorGame
