/*
 * Teaches the component registry to build the UI controls, layout components and scroll view from
 * JSON templates. Each type is registered by name with a maker, which adds the component to an
 * object and reads its plain values. Types that refer to other objects also have a binder, which
 * takes the component already made and resolves path settings against a root object. Both steps
 * read the same JSON through TemplateSettings, labelled with the type's name. Apart from the
 * layout element's sizes and flag, which are written every time, a setting that is absent leaves
 * the component as it was constructed.
 */
#include "engine/ui/UiComponents.h"

#include <spdlog/spdlog.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Graphic.h"
#include "engine/render/ObjectPath.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/TemplateSettings.h"
#include "engine/render/Text.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// At namespace scope the list's backing array lives as long as the program, so each layout group
// can read it. The names are spelled like the enumerators, while most other enum settings here
// start in lower case.
const std::initializer_list<std::pair<std::string_view, TextAnchor>> kAnchors = {
    {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight}};

// The object a path names, or nullptr with a log line naming the setting.
GameObject* Find(Component& c, const TemplateSettings& s, std::string_view key, GameObject& root, const char* type) {
    // An absent setting gives nullptr without the log line below, so optional references stay
    // quiet. A path that resolves to nothing gives nullptr too; a caller that must tell the two
    // apart asks s.Has first.
    auto path = s.String(key);
    if (!path) return nullptr;
    GameObject* o = ObjectPath::Resolve(*c.gameObject(), root, *path);
    if (!o) spdlog::warn("template: {}.{} '{}' names no object", type, key, *path);
    return o;
}

// Goes one step beyond Find, from the named object to its component of type T. There are two ways
// to fail and each logs once: Find reports a bad path, and only an object that exists but lacks a
// T is reported here.
template <class T>
T* FindComponent(Component& c, const TemplateSettings& s, std::string_view key, GameObject& root, const char* type) {
    GameObject* o = Find(c, s, key, root, type);
    if (!o) return nullptr;
    T* found = o->GetComponent<T>();
    if (!found) spdlog::warn("template: {}.{} names '{}', which has no fitting component", type, key, o->name());
    return found;
}

// The values shared by Button, Toggle and InputField. targetGraphic is not read here because it
// names another object; BindSelectable handles it in the second step.
void ReadSelectable(Selectable& sel, const TemplateSettings& s) {
    if (auto v = s.Bool("interactable")) sel.SetInteractable(*v);
    if (auto v = s.Enum<Selectable::Transition>("transition", {{"none", Selectable::Transition::None},
                                                               {"colorTint", Selectable::Transition::ColorTint},
                                                               {"spriteSwap", Selectable::Transition::SpriteSwap}}))
        sel.SetTransition(*v);
    // The nested object gets its own TemplateSettings, labelled the same for every kind of
    // control. It may be partial: with only "pressed" given, disabled keeps its default grey at
    // half alpha.
    if (const Json* colors = s.Find("colors")) {
        TemplateSettings cs(*colors, "Selectable.colors");
        // Must stay a reference: the assignments below write straight into the control, and a copy
        // would lose them.
        auto& c = sel.colors();
        if (auto v = cs.ColorValue("normal")) c.normal = *v;
        if (auto v = cs.ColorValue("pressed")) c.pressed = *v;
        if (auto v = cs.ColorValue("disabled")) c.disabled = *v;
        if (auto v = cs.Float("colorMultiplier")) c.colorMultiplier = *v;
        // A negative duration becomes 0, so -1 means no fade time rather than a negative one.
        if (auto v = cs.Float("fadeDuration")) c.fadeDuration = std::max(0.0f, *v);
    }
    // The sprites are loaded whenever they are named, whatever the transition is, so switching to
    // SpriteSwap later finds them set.
    if (auto v = s.String("pressedSprite")) sel.SetPressedSprite(SpriteLoader::Load(*v));
    if (auto v = s.String("disabledSprite")) sel.SetDisabledSprite(SpriteLoader::Load(*v));
}

// The Has check keeps the default target when the setting is absent. A setting that is present but
// does not resolve still reaches the setter, as nullptr.
void BindSelectable(Selectable& sel, const TemplateSettings& s, GameObject& root, const char* type) {
    if (s.Has("targetGraphic")) sel.SetTargetGraphic(FindComponent<Graphic>(sel, s, "targetGraphic", root, type));
}

// Accepts three forms of padding and falls back on p, the group's current padding. A single number
// such as 8 sets all four sides to 8.
LayoutGroup::Padding ReadPadding(const TemplateSettings& s, LayoutGroup::Padding p) {
    const Json* v = s.Find("padding");
    if (!v) return p;
    if (v->is_number()) {
        const float f = v->get<float>();
        return {f, f, f, f};
    }
    // The order is that of Padding's members: [10, 20, 5, 0] gives horizontal() 30 and vertical()
    // 5. The size is tested before any element is read, and an array of another length or with a
    // non-number in it falls through to the warning.
    if (v->is_array() && v->size() == 4 &&
        std::all_of(v->begin(), v->end(), [](const Json& x) { return x.is_number(); }))
        return {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(), (*v)[3].get<float>()};
    // Sides left out keep their value from p, so {"left": 10} on a group without padding gives 10,
    // 0, 0, 0.
    if (v->is_object()) {
        TemplateSettings ps(*v, "padding");
        return {ps.Float("left").value_or(p.left), ps.Float("right").value_or(p.right), ps.Float("top").value_or(p.top),
                ps.Float("bottom").value_or(p.bottom)};
    }
    // No form matched, for example a string or an array of three, so the padding stays unchanged.
    s.Warn("padding", "a number, [left, right, top, bottom] or {\"left\": …}");
    return p;
}

void ReadGroup(LayoutGroup& g, const TemplateSettings& s) {
    g.SetPadding(ReadPadding(s, g.padding()));
    if (auto v = s.Enum<TextAnchor>("childAlignment", kAnchors)) g.SetChildAlignment(*v);
}

// T is the horizontal or the vertical group; both offer the same setters. The type name is passed
// in because the template cannot derive it from T for its messages.
template <class T>
Component* MakeLine(GameObject& o, const Json& j, const char* type) {
    TemplateSettings s(j, type);
    auto* g = o.AddComponent<T>();
    ReadGroup(*g, s);
    if (auto v = s.Float("spacing")) g->SetSpacing(*v);
    // One setter takes both flags, so a flag missing from the template is filled with the group's
    // current value. Giving only childControlWidth therefore leaves the height flag alone.
    g->SetChildControlSize(s.Bool("childControlWidth").value_or(g->childControlWidth()),
                           s.Bool("childControlHeight").value_or(g->childControlHeight()));
    g->SetChildForceExpand(s.Bool("childForceExpandWidth").value_or(g->childForceExpandWidth()),
                           s.Bool("childForceExpandHeight").value_or(g->childForceExpandHeight()));
    return g;
}

Component* MakeGrid(GameObject& o, const Json& j) {
    TemplateSettings s(j, "GridLayoutGroup");
    auto* g = o.AddComponent<GridLayoutGroup>();
    ReadGroup(*g, s);
    if (auto v = s.Vec2("cellSize")) g->SetCellSize(*v);
    // A pair here, one value per axis, where the line groups read a single number under the same
    // name.
    if (auto v = s.Vec2("spacing")) g->SetSpacing(*v);
    if (auto v = s.Enum<GridLayoutGroup::Corner>("startCorner", {{"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
                                                                 {"UpperRight", GridLayoutGroup::Corner::UpperRight},
                                                                 {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
                                                                 {"LowerRight", GridLayoutGroup::Corner::LowerRight}}))
        g->SetStartCorner(*v);
    if (auto v = s.Enum<GridLayoutGroup::Axis>("startAxis", {{"horizontal", GridLayoutGroup::Axis::Horizontal},
                                                             {"vertical", GridLayoutGroup::Axis::Vertical}}))
        g->SetStartAxis(*v);
    if (auto v = s.Enum<GridLayoutGroup::Constraint>(
            "constraint", {{"flexible", GridLayoutGroup::Constraint::Flexible},
                           {"fixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
                           {"fixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}}))
        g->SetConstraint(*v);
    if (auto v = s.Int("constraintCount")) g->SetConstraintCount(*v);
    return g;
}

Component* MakeFitter(GameObject& o, const Json& j) {
    TemplateSettings s(j, "ContentSizeFitter");
    auto* f = o.AddComponent<ContentSizeFitter>();
    // Shared by both axes; the array behind the list lives as long as this variable, which covers
    // both lookups below.
    const std::initializer_list<std::pair<std::string_view, ContentSizeFitter::Fit>> fits = {
        {"unconstrained", ContentSizeFitter::Fit::Unconstrained},
        {"minSize", ContentSizeFitter::Fit::MinSize},
        {"preferredSize", ContentSizeFitter::Fit::PreferredSize}};
    if (auto v = s.Enum<ContentSizeFitter::Fit>("horizontalFit", fits)) f->SetHorizontalFit(*v);
    if (auto v = s.Enum<ContentSizeFitter::Fit>("verticalFit", fits)) f->SetVerticalFit(*v);
    return f;
}

Component* MakeAspectFitter(GameObject& o, const Json& j) {
    TemplateSettings s(j, "AspectRatioFitter");
    auto* f = o.AddComponent<AspectRatioFitter>();
    if (auto v = s.Enum<AspectRatioFitter::Mode>("aspectMode",
                                                 {{"none", AspectRatioFitter::Mode::None},
                                                  {"widthControlsHeight", AspectRatioFitter::Mode::WidthControlsHeight},
                                                  {"heightControlsWidth", AspectRatioFitter::Mode::HeightControlsWidth},
                                                  {"fitInParent", AspectRatioFitter::Mode::FitInParent},
                                                  {"envelopeParent", AspectRatioFitter::Mode::EnvelopeParent}}))
        f->SetAspectMode(*v);
    if (auto v = s.Float("aspectRatio")) f->SetAspectRatio(*v);
    return f;
}

Component* MakeElement(GameObject& o, const Json& j) {
    TemplateSettings s(j, "LayoutElement");
    auto* e = o.AddComponent<LayoutElement>();
    // These fields are public and written unconditionally, so the fallbacks must match
    // LayoutElement's own defaults. -1 leaves a size to the content, whereas 0 is a real override:
    // preferredWidth 0 asks for no width.
    e->ignoreLayout = s.Bool("ignoreLayout").value_or(false);
    e->minWidth = s.Float("minWidth").value_or(-1);
    e->minHeight = s.Float("minHeight").value_or(-1);
    e->preferredWidth = s.Float("preferredWidth").value_or(-1);
    e->preferredHeight = s.Float("preferredHeight").value_or(-1);
    e->flexibleWidth = s.Float("flexibleWidth").value_or(-1);
    e->flexibleHeight = s.Float("flexibleHeight").value_or(-1);
    return e;
}

Component* MakeScroll(GameObject& o, const Json& j) {
    TemplateSettings s(j, "ScrollRect");
    auto* r = o.AddComponent<ScrollRect>();
    if (auto v = s.Bool("horizontal")) r->SetHorizontal(*v);
    if (auto v = s.Bool("vertical")) r->SetVertical(*v);
    if (auto v =
            s.Enum<ScrollRect::MovementType>("movementType", {{"unrestricted", ScrollRect::MovementType::Unrestricted},
                                                              {"elastic", ScrollRect::MovementType::Elastic},
                                                              {"clamped", ScrollRect::MovementType::Clamped}}))
        r->SetMovementType(*v);
    // The setter ignores zero and negative values, so such a template keeps the default of 0.1
    // seconds. The deceleration rate below is clamped to 0..1 instead: 1.5 becomes 1.
    if (auto v = s.Float("elasticity")) r->SetElasticity(*v);
    if (auto v = s.Bool("inertia")) r->SetInertia(*v);
    if (auto v = s.Float("decelerationRate")) r->SetDecelerationRate(*v);
    return r;
}

void BindScroll(Component& c, const Json& j, GameObject& root) {
    TemplateSettings s(j, "ScrollRect");
    // The cast is unchecked, so this binder must only be registered beside the maker that creates
    // a ScrollRect.
    auto& r = static_cast<ScrollRect&>(c);
    // When the path is absent or names nothing, the setter is not called and the current content
    // stays. An object whose transform is not a RectTransform passes nullptr.
    if (GameObject* o = Find(c, s, "content", root, "ScrollRect"))
        r.SetContent(dynamic_cast<RectTransform*>(o->transform()));
    if (GameObject* o = Find(c, s, "viewport", root, "ScrollRect"))
        r.SetViewport(dynamic_cast<RectTransform*>(o->transform()));
}

}  // namespace

void RegisterUiComponents() {
    ComponentRegistry::Register(
        "Button",
        [](GameObject& o, const Json& j) -> Component* {
            auto* b = o.AddComponent<Button>();
            ReadSelectable(*b, TemplateSettings(j, "Button"));
            return b;
        },
        [](Component& c, const Json& j, GameObject& root) {
            BindSelectable(static_cast<Button&>(c), TemplateSettings(j, "Button"), root, "Button");
        });
    ComponentRegistry::Register(
        "Toggle",
        [](GameObject& o, const Json& j) -> Component* {
            TemplateSettings s(j, "Toggle");
            auto* t = o.AddComponent<Toggle>();
            ReadSelectable(*t, s);
            // Set silently and before any group is known; the group hears of it when the binder
            // calls SetGroup.
            if (auto v = s.Bool("isOn")) t->SetIsOnWithoutNotify(*v);
            return t;
        },
        [](Component& c, const Json& j, GameObject& root) {
            TemplateSettings s(j, "Toggle");
            auto& t = static_cast<Toggle&>(c);
            BindSelectable(t, s, root, "Toggle");
            // SetGraphic applies the state at once, so the mark takes its alpha from the isOn
            // value the maker has read: 1 when on, 0 when off.
            if (s.Has("graphic")) t.SetGraphic(FindComponent<Graphic>(c, s, "graphic", root, "Toggle"));
            // A toggle that is already on reports to the group as it joins, this time with
            // notification, so isOn has to be read before this step.
            if (s.Has("group")) t.SetGroup(FindComponent<ToggleGroup>(c, s, "group", root, "Toggle"));
        });
    ComponentRegistry::Register(
        "InputField",
        [](GameObject& o, const Json& j) -> Component* {
            TemplateSettings s(j, "InputField");
            auto* f = o.AddComponent<InputField>();
            ReadSelectable(*f, s);
            if (auto v = s.Enum<InputField::ContentType>(
                    "contentType",
                    {{"standard", InputField::ContentType::Standard}, {"digits", InputField::ContentType::Digits}}))
                f->SetContentType(*v);
            if (auto v = s.Int("characterLimit")) f->SetCharacterLimit(*v);
            // Read last, because the text is filtered by the content type and cut at the limit as
            // it is set: with a limit of 3, "12345" is kept as "123".
            if (auto v = s.String("text")) f->SetTextWithoutNotify(*v);
            return f;
        },
        [](Component& c, const Json& j, GameObject& root) {
            TemplateSettings s(j, "InputField");
            auto& f = static_cast<InputField&>(c);
            BindSelectable(f, s, root, "InputField");
            if (s.Has("textComponent"))
                f.SetTextComponent(FindComponent<Text>(c, s, "textComponent", root, "InputField"));
            if (s.Has("placeholder")) f.SetPlaceholder(FindComponent<Graphic>(c, s, "placeholder", root, "InputField"));
            if (s.Has("caret")) f.SetCaret(FindComponent<Graphic>(c, s, "caret", root, "InputField"));
        });
    // Needs no binder: membership is declared from the other side, by each toggle's "group"
    // setting.
    ComponentRegistry::Register("ToggleGroup", [](GameObject& o, const Json& j) -> Component* {
        auto* g = o.AddComponent<ToggleGroup>();
        if (auto v = TemplateSettings(j, "ToggleGroup").Bool("allowSwitchOff")) g->SetAllowSwitchOff(*v);
        return g;
    });
    // The lambda supplies the type name that MakeLine takes as a third argument; the makers
    // registered directly below already have the two-argument form.
    ComponentRegistry::Register("HorizontalLayoutGroup", [](GameObject& o, const Json& j) {
        return MakeLine<HorizontalLayoutGroup>(o, j, "HorizontalLayoutGroup");
    });
    ComponentRegistry::Register("VerticalLayoutGroup", [](GameObject& o, const Json& j) {
        return MakeLine<VerticalLayoutGroup>(o, j, "VerticalLayoutGroup");
    });
    ComponentRegistry::Register("GridLayoutGroup", MakeGrid);
    ComponentRegistry::Register("ContentSizeFitter", MakeFitter);
    ComponentRegistry::Register("AspectRatioFitter", MakeAspectFitter);
    ComponentRegistry::Register("LayoutElement", MakeElement);
    ComponentRegistry::Register("ScrollRect", MakeScroll, BindScroll);
}

}  // namespace engine
