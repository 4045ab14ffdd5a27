/*
 * Edits two stored preferences through text fields and can clear the whole store. Open reuses or
 * creates the dialog, Awake fills its fields from the store and connects the buttons, and Commit
 * writes the fields back. Deletion passes through a question to Wipe, which requests the exit,
 * clears the store and leaves behind an object that clears it again on destruction. A field
 * missing from the template is logged and then skipped wherever it would be used.
 */
#include "game/DevToolkit.h"

#include <functional>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "presentation/UIAlert.h"
#include "sdk/promo/VantorUtils.h"

namespace VantorGame {

namespace {

// Deletes every preference once more when the program tears its scenes down, after whatever the
// leaving game wrote on its way out, so the next start begins from nothing.
class WipeAtExit : public engine::Behaviour {
public:
    void OnDestroy() override {
        engine::PlayerPrefs::Instance().DeleteAll();
        engine::PlayerPrefs::Instance().Save();
    }
};

// A missing button costs just its own action: the error names the path and the caller goes on to
// connect the others.
void OnClick(engine::GameObject* root, const char* path, std::function<void()> action) {
    engine::GameObject* go = root->FindChild(path);
    auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
    if (button)
        button->onClick().AddListener(std::move(action));
    else
        spdlog::error("DevToolkit: the template has no button {}", path);
}

engine::InputField* FieldAt(engine::GameObject* root, const char* path) {
    engine::GameObject* go = root->FindChild(path);
    auto* field = go ? go->GetComponent<engine::InputField>() : nullptr;
    if (!field) spdlog::error("DevToolkit: the template has no text field {}", path);
    return field;
}

}  // namespace

DevToolkit* DevToolkit::Open(engine::GameObject* parent) {
    if (!enabled || !parent) return nullptr;
    auto found = parent->GetComponentsInChildren<DevToolkit>(true);
    const bool made = found.empty();
    DevToolkit* panel = made ? UIDialog::Create<DevToolkit>(parent, kTemplate) : found.front();
    // A new panel is shown whatever its initial state, an existing one just when it is closed, so
    // opening twice neither reorders nor shows it again.
    if (panel && (made || !panel->GetDialogActiveSelf())) {
        panel->gameObject()->SetAsLastSibling();
        panel->Show(false);
        spdlog::info("DevToolkit: opened");
    }
    return panel;
}

std::optional<int> DevToolkit::TestAdValue(std::string_view typed) {
    if (typed.empty()) return std::nullopt;
    // Text that does not parse falls back to 0: "7" gives 1, while "0" and "abc" give 0.
    return VantorSDK::VantorUtils::ParserInt(typed, 0) != 0 ? 1 : 0;
}

void DevToolkit::Awake() {
    UIDialog::Awake();
    testAd_.reset(FieldAt(gameObject(), "Panel/TestAd"));
    deviceHash_.reset(FieldAt(gameObject(), "Panel/DeviceHash"));
    engine::PlayerPrefs& prefs = engine::PlayerPrefs::Instance();
    // An unset preference appears as "0", so committing the untouched field stores 0 explicitly.
    if (auto* f = testAd_.get()) f->SetTextWithoutNotify(std::to_string(prefs.GetInt("testAd", 0)));
    if (auto* f = deviceHash_.get()) f->SetTextWithoutNotify(prefs.GetString("testDeviceHash", ""));
    OnClick(gameObject(), "Panel/Commit", [this] { Commit(); });
    OnClick(gameObject(), "Panel/DeleteAll", [this] { AskToDeleteEverything(); });
    OnClick(gameObject(), "Panel/Close", [this] { Close(false); });
}

void DevToolkit::Commit() {
    engine::PlayerPrefs& prefs = engine::PlayerPrefs::Instance();
    if (const auto* f = testAd_.get())
        if (auto value = TestAdValue(f->text())) prefs.SetInt("testAd", *value);
    // An empty field keeps the hash stored earlier.
    if (const auto* f = deviceHash_.get(); f && !f->text().empty()) prefs.SetString("testDeviceHash", f->text());
    prefs.Save();
    // The log tells whether a hash is set, without printing it.
    spdlog::info("DevToolkit: testAd = {}, testDeviceHash {}; they take effect at the next start",
                 prefs.GetInt("testAd", 0), prefs.GetString("testDeviceHash", "").empty() ? "empty" : "set");
    Close(false);
}

void DevToolkit::AskToDeleteEverything() {
    // The question becomes a sibling of the panel where possible, so it does not depend on the
    // panel's own object; a panel without a parent has to hold it itself.
    engine::GameObject* parent = gameObject()->parent() ? gameObject()->parent() : gameObject();
    UIAlert* alert = UIDialog::Create<UIAlert>(parent);
    if (!alert) return;  // the missing template is logged; nothing is deleted without the question
    // The answer comes later, when the panel may be gone. The Ref then yields null and nothing is
    // deleted, where a captured raw pointer would dangle.
    engine::Ref<DevToolkit> self(this);
    alert->Init("delete every stored preference and leave?", [self] {
        if (DevToolkit* panel = self.get()) panel->Wipe();
    });
    alert->Show(true);
}

void DevToolkit::Wipe() {
    spdlog::warn("DevToolkit: every stored preference is deleted at the developer's request; the program ends");
    // Leaving runs the pause path, which saves an unfinished game: the store is wiped after it.
    if (engine::Application* app = engine::Application::Instance()) app->Quit();
    engine::PlayerPrefs::Instance().DeleteAll();
    engine::PlayerPrefs::Instance().Save();
    // The object must survive scene loads, since its OnDestroy does the last deletion and would
    // otherwise run at the next scene change.
    engine::GameObject* wipe = engine::GameObject::Create("(dev) wipe at exit");
    engine::GameObject::DontDestroyOnLoad(wipe);
    wipe->AddComponent<WipeAtExit>();
}

}  // namespace VantorGame
