// The root of the main screen: its screens, the orientation and the switch between the portrait and landscape layouts.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

namespace engine {
class CanvasScaler;
class GameObject;
class Sprite;
}  // namespace engine

namespace VantorGame {

class DeviceEvent;

// One per main screen, on its canvas object. Every layout switch sets the canvases' reference
// resolutions for a short side of 720 units (in landscape at least kMinLandscapeWidth across: a
// squarer screen gets a longer short side, so the whole interface shrinks evenly rather than the
// table running under the side bar), has the controller lay the table out (onSetLayout)
// and broadcasts "ui_layout_changed" with the layout (0 portrait, 1 landscape) on the game's bus.
// A new screen size in the same layout (a window's edge dragged, a split screen) sets the reference
// resolutions again and has the table laid out for it (onSetLayout, onRelayTable) once the size has
// held for kResizeSettle, without a layout switch or a broadcast.
// The screens are children of this object bound by name; one that does not exist yet stays null.
// The game's controller reaches the root through the hooks below (this library never includes the
// game's headers).
class UIControl : public engine::Behaviour {
public:
    static inline UIControl* Instance = nullptr;
    // Seconds after a portrait switch at which the banner rule is applied again.
    static constexpr double kBannerRecheck = 10.0;
    // Landscape's table spans 896 units; the figures' column (170) and the side bar (120) stand
    // on either side of it, with a margin.
    static constexpr float kMinLandscapeWidth = 1240;
    // Seconds a new screen size must hold before the table is laid out for it: a dragged edge sends
    // many sizes. Longer than the orientation watcher's poll, so that a turn is the watcher's switch.
    static constexpr double kResizeSettle = 0.3;

    std::vector<engine::CanvasScaler*> uiRoot;
    engine::GameObject* uiBottom = nullptr;
    engine::GameObject* uiTop = nullptr;
    engine::GameObject* uiGameTipBox = nullptr;
    engine::GameObject* uiOption = nullptr;
    engine::GameObject* uiStatistics = nullptr;
    engine::GameObject* uiDaily = nullptr;
    engine::GameObject* uiGameWin = nullptr;
    engine::GameObject* uiQuitWindow = nullptr;
    engine::GameObject* uiAlert = nullptr;
    engine::GameObject* uiLoadingAds = nullptr;
    engine::GameObject* uiGoalsGuide = nullptr;
    engine::GameObject* uIGoals = nullptr;
    engine::GameObject* uiEffect = nullptr;
    DeviceEvent* deviceEvent = nullptr;
    std::string testID;
    engine::GameObject* uithemes = nullptr;
    engine::GameObject* uiMagicWandReward = nullptr;
    engine::GameObject* uiFetchMagicWand = nullptr;
    // The sprites of "Textures/UI" by name (resource paths), read when the root is made.
    std::multimap<std::string, std::string> uiSprites;

    // Hooks of the game's controller and screens; an unset hook is skipped.
    std::function<bool()> isAutoPlaying;     // orientation reports are dropped while true
    std::function<void()> onSetLayout;       // the table lays itself out for currentOrientation
    std::function<void()> onRelayTable;      // the table is laid out again for a new screen size
    std::function<void(bool)> startNewGame;  // a new winning deal; the flag: offer an interstitial
    std::function<bool()> onEscapeVictory;   // the victory screen's confirm; true when it showed
    std::function<bool()> onEscapeBottom;    // the bars' and menus' answer to the back key
    std::function<void(bool)> onBanner;      // shows (true) or hides the banner advertisement

    int currentOrientation() const { return currentOrientation_; }
    void SetCurrentOrientation(int layout) { currentOrientation_ = layout; }

    // What the root's creation sets up beside itself, in order, after reading the theme and before
    // "theme_used", the sprites and the effect pool: the screens' libraries add their own steps
    // (the goal screens, the kit's) when their components are registered; each runs once per
    // root made, named in the log.
    using CreationStep = std::function<void(UIControl&)>;
    static void AddCreationStep(std::string name, CreationStep step);
    static void ClearCreationSteps();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Binds the screens and canvases by name when they were not set.
    void Bind();
    // Starts the watcher and applies the orientation setting (automatic starts in the layout of the
    // screen's present position).
    void Init();
    void ChangeOrientation(int o);
    void ChangeUILayout(int o);
    void ChangeHandedLayout();
    void OnOrientationChange(int deviceOrientation);
    void SetLockOrientation(bool lock);
    void ShowBanner();
    void ShowGameMenu();
    void AutoStartGame();
    // If screen `from` of the list is active, shows `to`; closes `from`.
    static void HideAndShow(const std::vector<engine::GameObject*>& list, int from, int to);
    bool OnEscapeKeyDown();
    // The sprite of that exact name, or nullptr when there is none or more than one.
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& name) const;

    // The canvases' reference resolution for a screen of w x h pixels in a layout.
    static engine::Vector2 ReferenceFor(float w, float h, bool landscape);

private:
    void SetReference(bool landscape);
    void Announce(int layout);
    // The layout in force laid out again for the screen's present size.
    void Relay();

    int currentOrientation_ = 0;
    // The screen size the canvases were last set for (0 x 0 before the first layout), and a new size
    // waiting to hold since pendingSince_ (unscaled seconds).
    int laidWidth_ = 0, laidHeight_ = 0;
    int pendingWidth_ = 0, pendingHeight_ = 0;
    double pendingSince_ = 0;
};

}  // namespace VantorGame
