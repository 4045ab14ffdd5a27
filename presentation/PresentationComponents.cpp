/*
 * Ties the component names used in screen templates to C++ types. Each registration hands
 * ComponentRegistry a maker, which adds the component to its object and copies plain settings such
 * as numbers and flags, and, for types with references, a binder that turns the template's paths
 * into references. The binders go through RefAt for one reference and RefsAt for a list, and both
 * rest on Resolve. A faulty path is logged and its reference left empty or dropped, so one bad
 * setting does not stop the rest of the screen from being bound.
 */
#include "presentation/PresentationComponents.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Check.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/ObjectPath.h"
#include "engine/render/TemplateSettings.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "presentation/ScaleParticles.h"
#include "presentation/ScrollPage.h"
#include "presentation/ShowFPS.h"
#include "presentation/UIActiveButton.h"
#include "presentation/UIAgeGroup.h"
#include "presentation/UIAlert.h"
#include "presentation/UIBase.h"
#include "presentation/UIBottom.h"
#include "presentation/UIFloatDialog.h"
#include "presentation/UIGame.h"
#include "presentation/UIGameTipBox.h"
#include "presentation/UIItem.h"
#include "presentation/UIListManager.h"
#include "presentation/UILoadingScene.h"
#include "presentation/UIMessageBox.h"
#include "presentation/UIRateBox.h"
#include "presentation/UIRateTipBox.h"
#include "presentation/UIStatusController.h"
#include "presentation/UITextRow.h"
#include "presentation/UITipQuit.h"
#include "presentation/UITop.h"
#include "presentation/VerticalScrollControl.h"

namespace VantorGame {

namespace {

using Json = nlohmann::json;

// The object a path names, or nullptr with a log line naming the setting.
engine::GameObject* Resolve(engine::Component& c, engine::GameObject& root, const Json& path, const char* type,
                            const char* key) {
    // The type is tested first because get<std::string>() throws on a number, an object or null.
    // With "loading": 3 on a UIActiveButton the log says "UIActiveButton.loading should be a path"
    // and binding goes on.
    if (!path.is_string()) {
        engine::Check::Recover("template", "{}.{} should be a path; '{}' leaves it unset", type, key,
                               c.gameObject()->name());
        return nullptr;
    }
    engine::GameObject* o = engine::ObjectPath::Resolve(*c.gameObject(), root, path.get<std::string>());
    // A path that names nothing is logged with its text, and the null pointer still goes back to
    // the caller, which takes it as "unset".
    if (!o)
        engine::Check::Recover("template", "{}.{} '{}' names no object; it is left unset", type, key,
                               path.get<std::string>());
    return o;
}

// Resolves the path, then looks for a T on the object it names. Null has two causes, a path that
// fails or an object without a T. Both are logged by the time this returns, so callers need not
// report them again.
template <class T>
T* ResolveComponent(engine::Component& c, engine::GameObject& root, const Json& path, const char* type,
                    const char* key) {
    engine::GameObject* o = Resolve(c, root, path, type, key);
    // Resolve has logged the reason already; going on would call GetComponent on a null pointer.
    if (!o) return nullptr;
    T* found = o->GetComponent<T>();
    if (!found)
        engine::Check::Recover("template", "{}.{} names '{}', which has no fitting component; it is left unset", type,
                               key, o->name());
    return found;
}

// One reference from the setting `key`. An absent key gives an empty Ref without a log line, as
// references are optional; a key that is present but wrong gives an empty Ref with one. A caller
// that assigns the result directly therefore clears the field when the key is absent, so a field
// with a default needs its own check first.
template <class T>
engine::Ref<T> RefAt(engine::Component& c, engine::GameObject& root, const Json& s, const char* type, const char* key) {
    auto it = s.find(key);
    if (it == s.end()) return {};
    // A GameObject is the target itself, so it skips the component lookup. The test is made at
    // compile time, so GetComponent is not instantiated for GameObject.
    if constexpr (std::is_same_v<T, engine::GameObject>)
        return engine::Ref<T>(Resolve(c, root, *it, type, key));
    else
        return engine::Ref<T>(ResolveComponent<T>(c, root, *it, type, key));
}

// The list form of RefAt, in the template's order. Entries that fail are dropped, not kept as
// empty Refs: of three paths whose second names nothing, two remain and the third path's target
// moves to index 1. An index in the result matches the template's index only when every path
// before it resolved.
template <class T>
std::vector<engine::Ref<T>> RefsAt(engine::Component& c, engine::GameObject& root, const Json& s, const char* type,
                                   const char* key) {
    std::vector<engine::Ref<T>> out;
    auto it = s.find(key);
    if (it == s.end()) return out;
    // A lone path is not taken as a list of one: "from": "A" is logged and gives an empty list,
    // where "from": ["A"] is looked up.
    if (!it->is_array()) {
        engine::Check::Recover("template", "{}.{} should be a list of paths; '{}' leaves it empty", type, key,
                               c.gameObject()->name());
        return out;
    }
    for (const Json& path : *it) {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            if (auto* o = Resolve(c, root, path, type, key)) out.emplace_back(o);
        } else {
            if (auto* o = ResolveComponent<T>(c, root, path, type, key)) out.emplace_back(o);
        }
    }
    return out;
}

// Registers a dialog that needs just the settings UIDialog itself reads. D must derive from
// UIDialog, for Configure and for the cast in the binder. That cast is unchecked and relies on the
// component being the one this maker added under the same name.
template <class D>
void RegisterDialog(const char* type) {
    engine::ComponentRegistry::Register(
        type,
        [](engine::GameObject& o, const Json& s) -> engine::Component* {
            auto* d = o.AddComponent<D>();
            UIDialog::Configure(*d, s);
            return d;
        },
        [](engine::Component& c, const Json& s, engine::GameObject& root) {
            UIDialog::Bind(static_cast<UIDialog&>(c), s, root);
        });
}

// The cast relies on the registry pairing this function with the maker registered as
// "UIActiveButton". "from" and "to" may each name several dialogs, while "loading" names one.
void BindButton(engine::Component& c, const Json& s, engine::GameObject& root) {
    auto& b = static_cast<UIActiveButton&>(c);
    b.from = RefsAt<UIDialog>(c, root, s, "UIActiveButton", "from");
    b.to = RefsAt<UIDialog>(c, root, s, "UIActiveButton", "to");
    b.loading = RefAt<UIDialog>(c, root, s, "UIActiveButton", "loading");
}

void BindStatus(engine::Component& c, const Json& s, engine::GameObject& root) {
    auto& st = static_cast<UIStatusController&>(c);
    const char* type = "UIStatusController";
    // Bound before the list is looked at, so it is set even when statusConfigs is absent or
    // malformed and the function returns early.
    st.uiIndex = RefAt<engine::GameObject>(c, root, s, type, "uiIndex");
    auto it = s.find("statusConfigs");
    if (it == s.end()) return;
    if (!it->is_array()) {
        engine::Check::Recover("template", "{}.statusConfigs should be a list; '{}' has none", type,
                               c.gameObject()->name());
        return;
    }
    // Configs are added in template order. An entry that is not an object is skipped, so [{...},
    // 5, {...}] gives two configs and one log line.
    for (const Json& entry : *it) {
        if (!entry.is_object()) {
            engine::Check::Recover("template", "{}.statusConfigs holds a non-object; it is left out", type);
            continue;
        }
        // A new config for each entry, so a key left out keeps the struct's default and does not
        // inherit the previous entry's value.
        UIStatusController::UIStatusConfig config;
        // The keys are looked up in the entry, not in the component's settings. Log lines name the
        // type and key but not the entry's position in the list.
        config.objShow = RefsAt<engine::GameObject>(c, root, entry, type, "objShow");
        config.objHide = RefsAt<engine::GameObject>(c, root, entry, type, "objHide");
        config.from = RefAt<UIDialog>(c, root, entry, type, "from");
        config.loading = RefAt<UIDialog>(c, root, entry, type, "loading");
        config.to = RefAt<UIDialog>(c, root, entry, type, "to");
        if (auto v = engine::TemplateSettings(entry, type).Int("status")) config.status = *v;
        st.statusConfigs.push_back(std::move(config));
    }
}

// Reads the settings that need no other object. "item" is the path of a template and is stored as
// text; "uiListParent" is a path into the tree, so the binder sets it.
engine::Component* MakeList(engine::GameObject& o, const Json& j) {
    engine::TemplateSettings s(j, "UIListManager");
    auto* list = o.AddComponent<UIListManager>();
    if (auto v = s.String("item")) list->itemTemplate = *v;
    if (const Json* statuses = s.Find("statusConfig")) {
        if (statuses->is_array()) {
            // Bad values are skipped one by one: [1, 2.5, 3] keeps 1 and 3 and warns once. 2.0 is
            // refused too, as the JSON library stores it as a floating-point number.
            for (const Json& v : *statuses)
                if (v.is_number_integer())
                    list->statusConfig.push_back(v.get<int>());
                else
                    s.Warn("statusConfig", "whole numbers");
        } else {
            s.Warn("statusConfig", "a list of whole numbers");
        }
    }
    return list;
}

// A setting that is absent leaves the component's own default. The key is spelled "smooting" in
// templates as well as in the field, so renaming the field must leave the string alone.
engine::Component* MakePager(engine::GameObject& o, const Json& j) {
    engine::TemplateSettings s(j, "ScrollPage");
    auto* pager = o.AddComponent<ScrollPage>();
    if (auto v = s.Float("smooting")) pager->smooting = *v;
    if (auto v = s.Float("delay")) pager->delay = *v;
    return pager;
}

// JSON keys are case-sensitive: "verticalItemHeight" starts with a small letter and
// "VerticalItemSpacing" with a capital, and templates must write them so.
engine::Component* MakeVertical(engine::GameObject& o, const Json& j) {
    engine::TemplateSettings s(j, "VerticalScrollControl");
    auto* v = o.AddComponent<VerticalScrollControl>();
    if (auto x = s.Bool("addVisibleListener")) v->addVisibleListener = *x;
    if (auto x = s.Float("verticalItemHeight")) v->verticalItemHeight = *x;
    if (auto x = s.Float("VerticalItemSpacing")) v->VerticalItemSpacing = *x;
    return v;
}

// Each key is tested before RefAt because RefAt gives an empty Ref for an absent key, and
// assigning that would clear a reference already set. A key that is present with a bad path does
// clear it.
void BindVertical(engine::Component& c, const Json& s, engine::GameObject& root) {
    auto& v = static_cast<VerticalScrollControl&>(c);
    const char* type = "VerticalScrollControl";
    if (s.contains("scrollRect")) v.mScrollRect = RefAt<engine::ScrollRect>(c, root, s, type, "scrollRect");
    if (s.contains("viewPort")) v.viewPort = RefAt<engine::RectTransform>(c, root, s, type, "viewPort");
    if (s.contains("itemsParent")) v.itemsParent = RefAt<engine::RectTransform>(c, root, s, type, "itemsParent");
}

// The prompts: a dialog of type D whose references are bound by the template.
template <class D>
void RegisterPrompt(const char* type, void (*bind)(D&, engine::Component&, const Json&, engine::GameObject&)) {
    // `bind` is a plain function pointer, so the lambdas passed to it must capture nothing.
    // Callers name D explicitly because it cannot be deduced from a lambda.
    engine::ComponentRegistry::Register(
        type,
        [](engine::GameObject& o, const Json& s) -> engine::Component* {
            auto* d = o.AddComponent<D>();
            UIDialog::Configure(*d, s);
            return d;
        },
        [bind](engine::Component& c, const Json& s, engine::GameObject& root) {
            // The dialog's shared part is bound first, so the prompt's own function runs on a
            // dialog that already has it.
            UIDialog::Bind(static_cast<UIDialog&>(c), s, root);
            bind(static_cast<D&>(c), c, s, root);
        });
}

// These binders assign every field without testing for the key, so a reference the template leaves
// out ends up empty. The type name passed along is used in log lines, and should match the
// registered name.
void RegisterPrompts() {
    RegisterPrompt<UIAlert>("UIAlert", [](UIAlert& a, engine::Component& c, const Json& s, engine::GameObject& root) {
        a.title = RefAt<engine::Text>(c, root, s, "UIAlert", "title");
        // Taken as an object while the other two are Buttons, so an object without a Button
        // component is accepted here.
        a.btnCancel = RefAt<engine::GameObject>(c, root, s, "UIAlert", "btnCancel");
        a.btnConfirm = RefAt<engine::Button>(c, root, s, "UIAlert", "btnConfirm");
        a.btnClose = RefAt<engine::Button>(c, root, s, "UIAlert", "btnClose");
    });
    RegisterPrompt<UITipQuit>("UITipQuit",
                              [](UITipQuit& q, engine::Component& c, const Json& s, engine::GameObject& root) {
                                  q.btnQuit = RefAt<engine::Button>(c, root, s, "UITipQuit", "btnQuit");
                                  q.btnCancel = RefAt<engine::Button>(c, root, s, "UITipQuit", "btnCancel");
                              });
    RegisterPrompt<UIRateBox>("UIRateBox",
                              [](UIRateBox& r, engine::Component& c, const Json& s, engine::GameObject& root) {
                                  // The two lists are resolved separately. A star background
                                  // without a Toggle is dropped from the second list alone, so
                                  // their lengths and indices can then differ.
                                  r.uiStarList = RefsAt<engine::GameObject>(c, root, s, "UIRateBox", "uiStarList");
                                  r.uiStarBGList = RefsAt<engine::Toggle>(c, root, s, "UIRateBox", "uiStarBGList");
                                  r.uiCloseBtn = RefAt<engine::Button>(c, root, s, "UIRateBox", "uiCloseBtn");
                              });
    RegisterPrompt<UIRateTipBox>("UIRateTipBox",
                                 [](UIRateTipBox& r, engine::Component& c, const Json& s, engine::GameObject& root) {
                                     r.uiLaterBtn = RefAt<engine::Button>(c, root, s, "UIRateTipBox", "uiLaterBtn");
                                     r.uiRateBtn = RefAt<engine::Button>(c, root, s, "UIRateTipBox", "uiRateBtn");
                                 });
    // Registered directly and not through RegisterPrompt: neither UIDialog::Configure nor
    // UIDialog::Bind runs, so the dialogs' settings, such as "closeOnBackKey", are not read for it
    // here.
    engine::ComponentRegistry::Register(
        "UIMessageBox",
        [](engine::GameObject& o, const Json& j) -> engine::Component* {
            auto* box = o.AddComponent<UIMessageBox>();
            engine::TemplateSettings s(j, "UIMessageBox");
            if (auto v = s.String("aniOpenName")) box->aniOpenName = *v;
            if (auto v = s.String("aniCloseName")) box->aniCloseName = *v;
            return box;
        },
        [](engine::Component& c, const Json& s, engine::GameObject& root) {
            auto& box = static_cast<UIMessageBox&>(c);
            box.uiText = RefAt<engine::Text>(c, root, s, "UIMessageBox", "uiText");
            box.uiConfirm = RefAt<engine::Button>(c, root, s, "UIMessageBox", "uiConfirm");
            box.uiCancel = RefAt<engine::Button>(c, root, s, "UIMessageBox", "uiCancel");
            // Testing for the key separates "not given" from "given but wrong". Without the key
            // the object's own Animator is used, or none if it has none; with a path that fails
            // the reference stays empty and does not fall back.
            box.animation = s.contains("animation")
                                ? RefAt<engine::Animator>(c, root, s, "UIMessageBox", "animation")
                                : engine::Ref<engine::Animator>(c.gameObject()->GetComponent<engine::Animator>());
        });
    engine::ComponentRegistry::Register(
        "UITextRow",
        [](engine::GameObject& o, const Json&) -> engine::Component* { return o.AddComponent<UITextRow>(); },
        [](engine::Component& c, const Json& s, engine::GameObject& root) {
            static_cast<UITextRow&>(c).texts = RefsAt<engine::Text>(c, root, s, "UITextRow", "texts");
        });
    engine::ComponentRegistry::Register(
        "UILoadingScene",
        [](engine::GameObject& o, const Json& j) -> engine::Component* {
            auto* screen = o.AddComponent<UILoadingScene>();
            // Stored as text, since it names another template and not an object in this tree.
            if (auto v = engine::TemplateSettings(j, "UILoadingScene").String("mainScene")) screen->mainScene = *v;
            return screen;
        },
        [](engine::Component& c, const Json& s, engine::GameObject& root) {
            static_cast<UILoadingScene&>(c).uiProgress =
                RefAt<engine::RectTransform>(c, root, s, "UILoadingScene", "uiProgress");
        });
}

}  // namespace

// The strings are what templates write, so changing one breaks the screens that use it, while a
// C++ type can be renamed freely if its string stays.
void RegisterPresentationComponents() {
    RegisterDialog<UIDialog>("UIDialog");
    RegisterDialog<UIGame>("UIGame");
    RegisterDialog<UIFloatDialog>("UIFloatDialog");
    // The bars and the menu bind their parts by name themselves.
    RegisterDialog<UIBottom>("UIBottom");
    RegisterDialog<UIGameTipBox>("UIGameTipBox");
    // No binder is passed, and the unnamed settings parameter shows that the template's settings
    // are ignored.
    engine::ComponentRegistry::Register(
        "UITop", [](engine::GameObject& o, const Json&) -> engine::Component* { return o.AddComponent<UITop>(); });
    engine::ComponentRegistry::Register(
        "UIActiveButton",
        [](engine::GameObject& o, const Json& j) -> engine::Component* {
            auto* b = o.AddComponent<UIActiveButton>();
            // Assigned when the template gives a value; otherwise the component keeps its default.
            if (auto v = engine::TemplateSettings(j, "UIActiveButton").Bool("interactable")) b->interactable = *v;
            return b;
        },
        BindButton);
    engine::ComponentRegistry::Register(
        "UIStatusController",
        [](engine::GameObject& o, const Json& j) -> engine::Component* {
            auto* st = o.AddComponent<UIStatusController>();
            if (auto v = engine::TemplateSettings(j, "UIStatusController").Bool("interactable")) st->interactable = *v;
            return st;
        },
        BindStatus);
    engine::ComponentRegistry::Register("UIListManager", MakeList,
                                        [](engine::Component& c, const Json& s, engine::GameObject& root) {
                                            static_cast<UIListManager&>(c).uiListParent =
                                                RefAt<engine::GameObject>(c, root, s, "UIListManager", "uiListParent");
                                        });
    engine::ComponentRegistry::Register(
        "UIBase", [](engine::GameObject& o, const Json&) -> engine::Component* { return o.AddComponent<UIBase>(); });
    engine::ComponentRegistry::Register(
        "UIItem", [](engine::GameObject& o, const Json&) -> engine::Component* { return o.AddComponent<UIItem>(); },
        [](engine::Component& c, const Json& s, engine::GameObject& root) {
            static_cast<UIItem&>(c).mContent = RefAt<engine::GameObject>(c, root, s, "UIItem", "mContent");
        });
    engine::ComponentRegistry::Register(
        "ScrollPage", MakePager, [](engine::Component& c, const Json& s, engine::GameObject& root) {
            // The entries are bound as objects, so they are accepted whether or not they carry a
            // Toggle component.
            static_cast<ScrollPage&>(c).ui_Toggle = RefsAt<engine::GameObject>(c, root, s, "ScrollPage", "ui_Toggle");
        });
    engine::ComponentRegistry::Register("VerticalScrollControl", MakeVertical, BindVertical);
    RegisterPrompts();
    engine::ComponentRegistry::Register(
        "ShowFPS", [](engine::GameObject& o, const Json&) -> engine::Component* { return o.AddComponent<ShowFPS>(); });
    engine::ComponentRegistry::Register("ScaleParticles", [](engine::GameObject& o, const Json&) -> engine::Component* {
        return o.AddComponent<ScaleParticles>();
    });
    engine::ComponentRegistry::Register(
        "UIAgeGroup",
        [](engine::GameObject& o, const Json&) -> engine::Component* { return o.AddComponent<UIAgeGroup>(); },
        [](engine::Component& c, const Json& s, engine::GameObject& root) {
            static_cast<UIAgeGroup&>(c).ageText = RefAt<engine::Text>(c, root, s, "UIAgeGroup", "ageText");
        });
}

}  // namespace VantorGame
