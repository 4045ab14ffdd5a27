// The kit's own small dialog base: a ready state run once per change, with show and close hooks.
#pragma once

// Show() and Close() run their state at once; a state set with ChangeReadyState(state, false) runs
// on the dialog's next frame. A dialog is visible while its object is active.
//
// While a dialog is visible it takes the back key (Escape) before the game's screens, the one shown
// last first: OnBackKey closes it unless it is closing already; a dialog may answer otherwise.
// A child "Panel" of fixed size that does not fit the dialog (a landscape window) is scaled down
// to fit, with kFitMargin units to spare on each side.

#include <functional>
#include <string>
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace VantorSDK {

class UIDialog : public engine::Behaviour {
public:
    enum class ReadyState { IDLE = 0, READY = 1, WILL_CLOSE = 2, HIDDEN = 3 };

    ReadyState state = ReadyState::IDLE;
    std::function<void()> beforeShowCallback;
    std::function<void()> afterShowCallback;
    std::function<void()> beforeCloseCallback;
    std::function<void()> afterCloseCallback;

    // The template "Prefabs/" + name (T's class name when empty) under parent, filling it, hidden
    // until shown; nullptr (logged) when it is missing or has no T on its root.
    template <class T>
    static T* Create(engine::GameObject* parent, const std::string& name = "") {
        engine::GameObject* go = Instantiate(parent, name.empty() ? ClassName(typeid(T)) : name);
        if (!go) return nullptr;
        T* dialog = go->GetComponent<T>();
        if (!dialog) Discard(go, name);
        return dialog;
    }

    static constexpr int kBackKeyPriority = 100;
    static constexpr float kFitMargin = 16;

    void Update() override {
        if (state != ReadyState::IDLE) UpdateState();
    }
    void LateUpdate() override { FitPanel(); }
    void OnEnable() override { ListenToBackKey(true); }
    void OnDisable() override { ListenToBackKey(false); }
    void OnDestroy() override { ListenToBackKey(false); }
    void Show();
    void Close();
    void UpdateState();
    void ChangeReadyState(ReadyState next, bool update);
    bool GetDialogActiveSelf() const;

protected:
    virtual void BeforeShow() {}
    virtual void AfterShow() {}
    virtual void BeforeClose() {}
    virtual void AfterClose() {}
    // The back key while the dialog is visible; true when it took the key.
    virtual bool OnBackKey();

private:
    void ListenToBackKey(bool on);
    void FitPanel();
    int backKey_ = -1;

    static engine::GameObject* Instantiate(engine::GameObject* parent, const std::string& name);
    static void Discard(engine::GameObject* go, const std::string& name);
    static std::string ClassName(const std::type_info& type);
};

}  // namespace VantorSDK
