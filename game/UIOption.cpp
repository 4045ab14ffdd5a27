/*
 * Connects the options screen's controls to the stored settings and opens the dialogs reached from
 * it. Bind finds the parts and attaches the handlers; BeforeShow loads the toggles, and the
 * handlers read them back and store what differs. The flag isToggleValueIniting spans BeforeShow
 * and the frame after it, and holds back the hand and orientation handlers meanwhile. Bus messages
 * refresh the language label and the panel's place between Awake and OnDestroy. RegisterComponents
 * has to run before templates that use these components are made.
 */
#include "game/UIOption.h"

#include <spdlog/spdlog.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/TemplateSettings.h"
#include "engine/render/Text.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Routines.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/GameControl.h"
#include "game/UIBackdrop.h"
#include "game/UIBackdropItem.h"
#include "game/UICardBack.h"
#include "game/UICardBackItem.h"
#include "game/UICardFront.h"
#include "game/UILanguageItem.h"
#include "game/UISelectLanguage.h"
#include "game/UITheme.h"
#include "game/UIThemeItem.h"
#include "presentation/MessageDefine.h"
#include "presentation/SpriteCache.h"
#include "presentation/UIActiveButton.h"
#include "presentation/UIControl.h"
#include "presentation/Utils.h"
#include "sdk/bus/GAEvent.h"
#include "sdk/bus/Messenger.h"
#include "sdk/bus/UmengEvent.h"
#include "settings/GameSetting.h"
#include "settings/Localization.h"

namespace VantorGame {

namespace {

constexpr const char* kLanguageList = "uiSelectLanguage";
constexpr const char* kThemeList = "uithemes";

// Returns null, with a warning in the log, when the child or its component is missing, so callers
// must test the result before connecting anything.
template <class T>
T* Part(engine::GameObject& self, const char* path) {
    engine::GameObject* o = self.FindChild(path);
    T* found = o ? o->template GetComponent<T>() : nullptr;
    if (!found) spdlog::warn("template: UIOption has no '{}'; that control does nothing", path);
    return found;
}

void Report(const char* event, int value) { UmengEvent::UmengOnEvent(event, std::to_string(value)); }

// A dialog made from a template: the dialog's own settings, then its parts once the tree exists.
template <class T>
void RegisterDialog(const char* name) {
    // Registration has two callbacks because Bind looks up children by name: the first adds the
    // component and reads its settings, the second runs when the children exist.
    engine::ComponentRegistry::Register(
        name,
        [](engine::GameObject& o, const nlohmann::json& s) -> engine::Component* {
            auto* d = o.AddComponent<T>();
            UIDialog::Configure(*d, s);
            return d;
        },
        [](engine::Component& c, const nlohmann::json& s, engine::GameObject& root) {
            // The dialog's common parts are bound first; the cast to T then reaches the type's own
            // Bind, which every T given here must have.
            UIDialog::Bind(static_cast<UIDialog&>(c), s, root);
            static_cast<T&>(c).Bind();
        });
}

// A list's item: its parts once the tree exists.
template <class T>
void RegisterItem(const char* name) {
    // Items read no template settings, so both callbacks ignore the JSON. The cast to T holds
    // because the first callback of the same registration made the component.
    engine::ComponentRegistry::Register(
        name, [](engine::GameObject& o, const nlohmann::json&) -> engine::Component* { return o.AddComponent<T>(); },
        [](engine::Component& c, const nlohmann::json&, engine::GameObject&) { static_cast<T&>(c).Bind(); });
}

}  // namespace

bool UIOption::IsOn(const engine::Ref<engine::Toggle>& t) { return t.get() && t.get()->isOn(); }

void UIOption::Awake() {
    Messenger::AddListener(MessageDefine::LANGUAGE_CHANGED, languageListener_);
    Messenger::AddListener(MessageDefine::THEME_CHANGED, themeListener_);
    // This message carries the layout as an int, so it must be added and removed with the same
    // type argument.
    Messenger::AddListener<int>(MessageDefine::UI_LAYOUT_CHANGED, layoutListener_);
    listening_ = true;
}

void UIOption::OnDestroy() {
    // When Awake never ran there is nothing to take off the bus. Otherwise the listeners must go
    // before the object does, since their callbacks use this.
    if (listening_) {
        Messenger::RemoveListener(MessageDefine::LANGUAGE_CHANGED, languageListener_);
        Messenger::RemoveListener(MessageDefine::THEME_CHANGED, themeListener_);
        Messenger::RemoveListener<int>(MessageDefine::UI_LAYOUT_CHANGED, layoutListener_);
        listening_ = false;
    }
    UIDialog::OnDestroy();
}

void UIOption::Bind() {
    engine::GameObject& self = *gameObject();
    wrap = engine::Ref<engine::GameObject>(self.FindChild("Frame/wrap"));
    uiConfirm = engine::Ref<UIActiveButton>(Part<UIActiveButton>(self, "Frame/wrap/Done"));
    uiSound = engine::Ref<engine::Toggle>(Part<engine::Toggle>(self, "Frame/wrap/Sound"));
    uiDraw3 = engine::Ref<engine::Toggle>(Part<engine::Toggle>(self, "Frame/wrap/Draw3"));
    uiHint = engine::Ref<engine::Toggle>(Part<engine::Toggle>(self, "Frame/wrap/Hint"));
    uiLeftHand = engine::Ref<engine::Toggle>(Part<engine::Toggle>(self, "Frame/wrap/LeftHand"));
    // BeforeShow and OnOrientationChange use the index in this array as the stored value, so the
    // order of the paths must not change.
    const char* orientations[] = {"Frame/wrap/Orientation/Portrait", "Frame/wrap/Orientation/Landscape",
                                  "Frame/wrap/Orientation/Auto"};
    for (int i = 0; i < 3; ++i)
        uiOrientation[i] = engine::Ref<engine::Toggle>(Part<engine::Toggle>(self, orientations[i]));
    // Kept as a whole object because BeforeShow switches it on or off; its click is connected
    // further down.
    uiThemeBtn = engine::Ref<engine::GameObject>(self.FindChild("Frame/wrap/Buttons/Theme"));
    uiQuitBtn = engine::Ref<engine::GameObject>(self.FindChild("Frame/wrap/Buttons/Quit"));
    uiLanguageText = engine::Ref<engine::Text>(Part<engine::Text>(self, "Frame/wrap/Language/Value"));

    if (auto* b = uiConfirm.get()) b->onClick().AddListener([this] { OnCloseBtn(); });
    if (auto* t = uiSound.get()) t->onValueChanged().AddListener([this](bool on) { OnSoundChange(on); });
    if (auto* t = uiDraw3.get()) t->onValueChanged().AddListener([this](bool on) { OnDraw3Change(on); });
    if (auto* t = uiHint.get()) t->onValueChanged().AddListener([this](bool on) { OnHintChange(on); });
    if (auto* t = uiLeftHand.get()) t->onValueChanged().AddListener([this](bool on) { OnLeftHandChange(on); });
    for (auto& o : uiOrientation)
        if (auto* t = o.get()) t->onValueChanged().AddListener([this](bool on) { OnOrientationChange(on); });
    if (auto* b = Part<UIActiveButton>(self, "Frame/wrap/Language"))
        b->onClick().AddListener([this] { OnLanguageBtn(); });
    if (auto* b = Part<UIActiveButton>(self, "Frame/wrap/Buttons/Theme"))
        b->onClick().AddListener([this] { OnThemeBtn(); });
    if (auto* b = Part<UIActiveButton>(self, "Frame/wrap/Buttons/Quit"))
        b->onClick().AddListener([this] { OnQuitBtn(); });
}

void UIOption::Init(int layout) {
    engine::GameObject* w = wrap.get();
    if (!w) return;
    // Only 1 selects the landscape place; any other value falls back to portrait.
    const WrapPlace& p = layout == 1 ? landscapePlace : portraitPlace;
    w->transform()->SetLocalPosition({p.x, p.y, 0});
    w->transform()->SetLocalScale({p.scale, p.scale, 1});
}

void UIOption::BeforeShow() {
    if (UIControl* root = UIControl::Instance; root && root->onBanner) root->onBanner(false);
    // This call can already make the theme list, on the first showing. Without a list the button
    // is hidden, as it would have nothing to open.
    if (uiThemeBtn.get()) uiThemeBtn.get()->SetActive(ThemeList() != nullptr);
    SetLanguage();
    // The layout may have changed while the screen was never made active (it hears no message then).
    Init(UIControl::Instance ? UIControl::Instance->currentOrientation() : engine::Screen::landscape() ? 1 : 0);
    // Raised before the first SetIsOn and lowered only at the end of the routine, so that loading
    // the values never counts as the player changing the hand or the orientation.
    isToggleValueIniting = true;
    const GameSetting& setting = GameSetting::Get();
    // The handlers run (the toggles notify) but find the settings already holding the value.
    if (auto* t = uiHint.get()) t->SetIsOn(setting.hint == 1);
    if (auto* t = uiSound.get()) t->SetIsOn(setting.sound == 1);
    // On for 3 and off for any other value; OnDraw3Change maps back to 3 or 1.
    if (auto* t = uiDraw3.get()) t->SetIsOn(setting.cardMode == 3);
    if (auto* t = uiLeftHand.get()) t->SetIsOn(setting.leftHanded == 1);
    engine::Routines::Start(gameObject(), [this]() -> engine::Routine {
        co_await engine::NextFrame();
        // Read after the wait, so a change made during that frame is the one shown.
        const int o = GameSetting::Get().orientation;
        spdlog::info("doSetOrientation GameSetting.Instance.orientation = {}", o);
        // Only 0 to 2 are valid indices here; another stored value leaves the three toggles as
        // they are.
        if (o >= 0 && o <= 2)
            if (auto* t = uiOrientation[o].get()) t->SetIsOn(true);
        // Lowered for an out-of-range value too, or the hand and orientation handlers would stay
        // blocked.
        isToggleValueIniting = false;
    });
}

void UIOption::AfterClose() {
    // Ends the hiding that BeforeShow began and leaves it to the root to show the banner.
    if (UIControl* root = UIControl::Instance) root->ShowBanner();
}

// The member pointer names the setting to write, so that one body serves the sound, draw, hint and
// hand switches.
bool UIOption::StoreSwitch(int GameSetting::*field, int value, const char* event) {
    GameSetting& setting = GameSetting::Get();
    // This comparison is what lets BeforeShow set toggles with notification: with sound stored as
    // 1, turning the toggle on yields 1 again, and nothing is saved or reported.
    if (setting.*field == value) return false;
    Report(event, value);
    setting.*field = value;
    setting.Save();
    return true;
}

void UIOption::OnSoundChange(bool) {
    // The argument is ignored and the toggle itself is read; on gives 1, off gives 0.
    StoreSwitch(&GameSetting::sound, IsOn(uiSound) ? 1 : 0, UmengEvent::OPTION_SOUND);
}

void UIOption::OnDraw3Change(bool) {
    StoreSwitch(&GameSetting::cardMode, IsOn(uiDraw3) ? 3 : 1, UmengEvent::OPTION_DRAW3);
}

void UIOption::OnHintChange(bool) {
    if (!StoreSwitch(&GameSetting::hint, IsOn(uiHint) ? 1 : 0, UmengEvent::OPTION_HINT)) return;
    // Reached only when the stored value really changed, for switching off as well as on.
    GAEvent::Get().SendUserResources(GAEvent::RS_HINT, 1);
}

void UIOption::OnLeftHandChange(bool) {
    // The equality test alone would let a differing value through while the toggles are being
    // loaded, and that would rebuild the layout in the middle of a showing.
    if (isToggleValueIniting) return;
    if (!StoreSwitch(&GameSetting::leftHanded, IsOn(uiLeftHand) ? 1 : 0, UmengEvent::OPTION_LEFT_HAND)) return;
    // The call carries no value, so the new hand is stored before it.
    if (UIControl* root = UIControl::Instance) root->ChangeHandedLayout();
}

void UIOption::OnOrientationChange(bool on) {
    // Choosing another orientation changes two toggles of the group, one going off and one going
    // on; only the one going on is handled.
    if (!on || isToggleValueIniting) return;
    orientation = IsOn(uiOrientation[0]) ? 0 : IsOn(uiOrientation[1]) ? 1 : 2;
    GameSetting& setting = GameSetting::Get();
    // Picking the orientation already stored ends here, with no report and no layout change.
    if (setting.orientation == orientation) return;
    Report(UmengEvent::OPTION_ORIENTATION, orientation);
    setting.SetOrientation(orientation);
    if (UIControl* root = UIControl::Instance) root->ChangeOrientation(orientation);
}

void UIOption::OnLanguageBtn() {
    UISelectLanguage* list = LanguageList();
    if (!list) return;
    list->SetAfterShowCallback([this] { SetLanguage(); });
    list->ShowOver(gameObject()->FindChild("Frame"));
}

void UIOption::OnThemeBtn() {
    if (UIDialog* list = ThemeList()) list->ShowOver(gameObject()->FindChild("Frame"));
}

void UIOption::OnQuitBtn() {
    // Quitting takes the same path as the escape key; without a controller the button does
    // nothing.
    if (GameControl* ctrl = GameControl::gameControl()) ctrl->OnEscapeKeyDown();
}

void UIOption::SetLanguage() {
    // The table's row "language" holds each language's own name, shown as the table has it.
    const std::string name = Localization::Get("language");
    // An empty row makes the label fall back to the lookup in Utils.
    if (auto* t = uiLanguageText.get()) t->SetText(name.empty() ? Utils::GetLocalizationValue("language") : name);
}

void UIOption::SetTheme() {
    // The preview of the current theme arrives with the theme list's items; until then there is
    // nothing to fill.
}

std::shared_ptr<engine::Sprite> UIOption::GetSprite(const std::string& name) const {
    return SpriteCache::Get().GetSprite(name);
}

UISelectLanguage* UIOption::LanguageList() {
    // Tries the kept reference, then a dialog of the known name beside this one, then a new one
    // from the template. A reference that has gone empty starts the search again, and without a
    // parent the result can be null.
    if (!uiLanguage.get()) {
        engine::GameObject* parent = gameObject()->parent();
        engine::GameObject* found = parent ? parent->FindChild(kLanguageList) : nullptr;
        UISelectLanguage* list = found ? found->GetComponent<UISelectLanguage>() : nullptr;
        if (!list && parent) {
            list = UIDialog::Create<UISelectLanguage>(parent);
            if (list) {
                // Named so that a later search under the parent finds it, and turned off so that
                // it stays out of sight until it is opened.
                list->gameObject()->SetName(kLanguageList);
                list->gameObject()->SetActive(false);
            }
        }
        uiLanguage = engine::Ref<UISelectLanguage>(list);
    }
    return uiLanguage.get();
}

UIDialog* UIOption::ThemeList() {
    if (!uiTheme.get()) {
        // The screen root's own theme list comes first; the parent is searched by name only when
        // the root has none.
        engine::GameObject* root = UIControl::Instance ? UIControl::Instance->uithemes : nullptr;
        engine::GameObject* parent = gameObject()->parent();
        if (!root && parent) root = parent->FindChild(kThemeList);
        // Asked for as the base type, so any dialog on that object will do. If it carries none, a
        // new list is made under the parent.
        UIDialog* list = root ? root->GetComponent<UIDialog>() : nullptr;
        if (!list && parent) {
            list = UIDialog::Create<UITheme>(parent);
            if (list) {
                list->gameObject()->SetName(kThemeList);
                list->gameObject()->SetActive(false);
            }
        }
        uiTheme = engine::Ref<UIDialog>(list);
    }
    return uiTheme.get();
}

void UIOption::RegisterComponents() {
    // Reads one place of the panel. Keys missing from the template leave the defaults, so a block
    // with only a scale of 0.8 gives x 0, y 0 and scale 0.8.
    auto place = [](const nlohmann::json& s, const char* key, WrapPlace& out) {
        engine::TemplateSettings settings(s, "UIOption");
        const nlohmann::json* p = settings.Find(key);
        if (!p) return;
        engine::TemplateSettings at(*p, std::string("UIOption.") + key);
        // The comma keeps both assignments under the one condition: x and y are set together or
        // not at all.
        if (auto v = at.Vec2("position")) out.x = v->x, out.y = v->y;
        if (auto v = at.Float("scale")) out.scale = *v;
    };
    // Registered by hand rather than through RegisterDialog because its first callback also reads
    // the two panel places, which Init needs by the first showing.
    engine::ComponentRegistry::Register(
        "UIOption",
        [place](engine::GameObject& o, const nlohmann::json& s) -> engine::Component* {
            auto* d = o.AddComponent<UIOption>();
            UIDialog::Configure(*d, s);
            place(s, "portrait", d->portraitPlace);
            place(s, "landscape", d->landscapePlace);
            return d;
        },
        [](engine::Component& c, const nlohmann::json& s, engine::GameObject& root) {
            UIDialog::Bind(static_cast<UIDialog&>(c), s, root);
            static_cast<UIOption&>(c).Bind();
        });
    // Each string is the key under which templates name the component, so changing one means
    // changing the templates too.
    RegisterDialog<UISelectLanguage>("UISelectLanguage");
    RegisterDialog<UITheme>("UITheme");
    RegisterDialog<UICardBack>("UICardBack");
    RegisterDialog<UICardFront>("UICardFront");
    RegisterDialog<UIBackdrop>("UIBackdrop");
    // UILanguageItem and UICardBackItem are plain behaviours, so the UIDialog cast in
    // RegisterDialog would not hold for them.
    RegisterItem<UIThemeItem>("UIThemeItem");
    RegisterItem<UILanguageItem>("UILanguageItem");
    RegisterItem<UICardBackItem>("UICardBackItem");
    RegisterItem<UIBackdropItem>("UIBackdropItem");
}

}  // namespace VantorGame
