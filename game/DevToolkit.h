// The developer panel: the advertising test switches kept in the preferences, and wiping them all.
#pragma once

// Only a program started with --developer has it: there Ctrl+Shift+D opens it over the main
// screen (Open). Its fields show "testAd" and "testDeviceHash"; the commit button stores "testAd" as 1
// when the first field is a non-zero integer (0 otherwise; an empty field stores nothing) and the
// second field when it is not empty, then closes the panel. The values take effect at the next
// start. "Delete everything" asks first; when confirmed it logs, leaves the program and deletes
// every stored preference, once more after the leaving program's last writes.

#include <optional>
#include <string_view>

#include "engine/core/Ref.h"
#include "presentation/UIDialog.h"

namespace engine {
class InputField;
}

namespace VantorGame {

class DevToolkit : public UIDialog {
public:
    static constexpr const char* kTemplate = "DevToolkit";
    // Set by the program's developer option; without it the panel is never made.
    static inline bool enabled = false;

    // The panel under parent, made on first use and shown; nullptr unless enabled.
    static DevToolkit* Open(engine::GameObject* parent);
    // What the first field stores under "testAd": 1 for a non-zero integer, 0 for anything else,
    // nothing for an empty field.
    static std::optional<int> TestAdValue(std::string_view typed);

    void Awake() override;
    void Commit();
    // Asks first; Wipe runs only on the answer yes.
    void AskToDeleteEverything();
    void Wipe();

    engine::InputField* testAdField() const { return testAd_.get(); }
    engine::InputField* deviceHashField() const { return deviceHash_.get(); }

private:
    engine::Ref<engine::InputField> testAd_;
    engine::Ref<engine::InputField> deviceHash_;
};

}  // namespace VantorGame
