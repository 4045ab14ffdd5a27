// The base of every screen other than the table: shows and hides its object with optional "Open"/"Close" animations.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/core/Vector2.h"

namespace engine {
class Animator;
}  // namespace engine

namespace VantorGame {

// Show and Close run the sequence at once as far as it goes without waiting: without an animator,
// or with playAnim false, the whole sequence (callbacks and hooks) runs before they return and the
// dialog ends IDLE. With an animation the dialog waits, checked once a frame in the late phase, until
// the "Open" or "Close" state has played once through on layer 0. Callbacks run before the Before…
// hooks and after the After… hooks; the object is deactivated before AfterClose runs.
//
// Close on a dialog whose object is already inactive does nothing (it stays IDLE); Close on one
// whose parent is inactive skips the animation, since no frame would end it. A dialog with
// closeOnBackKey takes the back key while it is shown and not closing; the dialog shown last is
// asked first, before the game's own handler (kBackKeyPriority). OnBackKey closes with animation.
class UIDialog : public engine::Behaviour {
public:
    enum class ReadyState {
        IDLE = 0,
        READY = 1,
        OPEN_ANIM_START = 2,
        OPEN_ANIM_PLAYING = 3,
        OPEN_ANIM_COMPLETE = 4,
        WILL_CLOSE = 5,
        CLOSE_ANIM_START = 6,
        CLOSE_ANIM_PLAYING = 7,
        CLOSE_ANIM_COMPLETE = 8,
        HIDDEN = 9,
    };
    using Callback = std::function<void()>;

    static constexpr const char* OPEN_ANIM_NAME = "Open";
    static constexpr const char* CLOSE_ANIM_NAME = "Close";
    // Above the game's own back-key handler (priority 0).
    static constexpr int kBackKeyPriority = 100;

    void Show(bool playAnim);
    // Shows this dialog over another's panel, which stays hidden meanwhile (the panels are
    // translucent) and comes back once this one has closed; sets the after-close callback.
    void ShowOver(engine::GameObject* coveredPanel);
    void Close(bool playAnim);
    bool GetDialogActiveSelf() const;
    // Plays the state on the animator, if there is one; the dialog's state is not touched.
    void PlayAnim(const std::string& stateName);

    ReadyState state() const { return state_; }
    bool isPlayAnim() const { return isPlayAnim_; }
    // The animator named by the template or set by code, else the one on the dialog's object.
    engine::Animator* anim() const;
    void SetAnim(engine::Animator* animator);

    const Callback& beforeShowCallback() const { return beforeShowCallback_; }
    const Callback& afterShowCallback() const { return afterShowCallback_; }
    const Callback& beforeCloseCallback() const { return beforeCloseCallback_; }
    const Callback& afterCloseCallback() const { return afterCloseCallback_; }
    void SetBeforeShowCallback(Callback c) { beforeShowCallback_ = std::move(c); }
    void SetAfterShowCallback(Callback c) { afterShowCallback_ = std::move(c); }
    void SetBeforeCloseCallback(Callback c) { beforeCloseCallback_ = std::move(c); }
    void SetAfterCloseCallback(Callback c) { afterCloseCallback_ = std::move(c); }

    bool closeOnBackKey = false;
    // The panel that must fit the screen, a path from the dialog's object ("Panel" unless the
    // template's "fitPanel" says otherwise; empty: none). While the dialog is shown, a panel of
    // fixed size that does not fit its parent (the canvas) with kFitMargin units to spare on each
    // side scales the whole dialog down, which is grown by the inverse so its dimmed backdrop
    // still covers the canvas. Axes along which the panel stretches fit by themselves.
    std::string fitPanel = "Panel";
    // A scroll view in that panel (a path from the panel, the template's "fitList"; empty: none)
    // whose list decides the panel's height: a panel stretched over the dialog's height becomes as
    // tall as the list's content and what lies around the list (title, buttons), and never taller
    // than it was; a longer list scrolls. Followed each frame while shown, as items come and go.
    std::string fitList;
    static constexpr float kFitMargin = 20;
    // The scale (at most 1) at which a panel fits a canvas with kFitMargin on each side.
    static float FitScale(engine::Vector2 canvas, engine::Vector2 panel);

    // The template "Prefabs/" + name (T's type name when name is empty) made under parent at local
    // position zero, scale one and size offset zero; its T, or nullptr (logged) when the template is
    // missing or has no T on its root.
    template <class T>
    static T* Create(engine::GameObject* parent, std::string_view name = {}) {
        const std::string type = engine::ShortTypeName(typeid(T));
        engine::GameObject* made = Instantiate(parent, name.empty() ? type : std::string(name));
        if (!made) return nullptr;
        T* found = made->GetComponent<T>();
        if (!found) MissingComponent(*made, type);
        return found;
    }

    // Template settings every dialog reads: "anim" (a path to the Animator; default the one on the
    // dialog's own object) and "closeOnBackKey". Screens deriving from UIDialog call this from
    // their own registration.
    static void Configure(UIDialog& dialog, const nlohmann::json& settings);
    static void Bind(UIDialog& dialog, const nlohmann::json& settings, engine::GameObject& root);

    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The back key while this dialog is asked: true when it took the key.
    virtual bool OnBackKey();

protected:
    virtual void BeforeShow() {}
    virtual void AfterShow() {}
    virtual void BeforeClose() {}
    virtual void AfterClose() {}
    // Fits the dialog to its parent now (the late phase does it each frame while it is shown).
    void FitToCanvas();
    void FitPanelToList();

private:
    static engine::GameObject* Instantiate(engine::GameObject* parent, const std::string& name);
    static void MissingComponent(engine::GameObject& made, const std::string& type);

    void ChangeReadyState(ReadyState next, bool runNow);
    void Step();
    // Whether the animation named stateName no longer holds the sequence up.
    bool AnimDone(const char* stateName) const;
    void StartAnim(const char* stateName, ReadyState whenDone);
    void ListenToBackKey(bool on);

    engine::Ref<engine::Animator> anim_;
    ReadyState state_ = ReadyState::IDLE;
    bool isPlayAnim_ = false;
    Callback beforeShowCallback_, afterShowCallback_, beforeCloseCallback_, afterCloseCallback_;
    int backKeyListener_ = 0;
    bool animSet_ = false;
    float panelInset_ = -1;  // the panel's inset from the dialog's height before FitPanelToList fixed it
};

}  // namespace VantorGame

template <>
struct engine::EnumNames<VantorGame::UIDialog::ReadyState> {
    using S = VantorGame::UIDialog::ReadyState;
    static constexpr std::pair<S, const char*> values[] = {
        {S::IDLE, "IDLE"},
        {S::READY, "READY"},
        {S::OPEN_ANIM_START, "OPEN_ANIM_START"},
        {S::OPEN_ANIM_PLAYING, "OPEN_ANIM_PLAYING"},
        {S::OPEN_ANIM_COMPLETE, "OPEN_ANIM_COMPLETE"},
        {S::WILL_CLOSE, "WILL_CLOSE"},
        {S::CLOSE_ANIM_START, "CLOSE_ANIM_START"},
        {S::CLOSE_ANIM_PLAYING, "CLOSE_ANIM_PLAYING"},
        {S::CLOSE_ANIM_COMPLETE, "CLOSE_ANIM_COMPLETE"},
        {S::HIDDEN, "HIDDEN"},
    };
};
