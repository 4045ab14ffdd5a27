/*
 * Steps a stored number through the consecutive values that start at first, one for each name, and
 * writes the label to match. Start connects the button and the language message, and both end in
 * Refresh. The value is read from PlayOptions each time, so a change made elsewhere is picked up
 * at the next tap or refresh.
 */
#include "game/PlayOptionChoice.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "presentation/MessageDefine.h"
#include "presentation/Utils.h"
#include "sdk/bus/Messenger.h"
#include "settings/PlayOptions.h"

namespace VantorGame {

void PlayOptionChoice::Start() {
    if (engine::GameObject* label = gameObject()->FindChild("Label")) label_ = label->GetComponent<engine::Text>();
    const PlayOptions* options = PlayOptions::Instance();
    // With unusable settings no listener is added, so a tap does nothing.
    if (names.empty() || !options || !options->Get(option)) {
        spdlog::error("fernhollow: the option choice \"{}\" names no option or has no names", option);
        return;
    }
    if (auto* button = gameObject()->GetComponent<engine::Button>()) button->onClick().AddListener([this] { Next(); });
    Messenger::AddListener(MessageDefine::LANGUAGE_CHANGED, BusListener<>(this, [this] { Refresh(); }));
    Refresh();
}

void PlayOptionChoice::OnDestroy() {
    Messenger::RemoveListener(MessageDefine::LANGUAGE_CHANGED, BusListener<>(this, {}));
}

void PlayOptionChoice::Next() {
    PlayOptions* options = PlayOptions::Instance();
    const std::optional<int> value = options ? options->Get(option) : std::nullopt;
    if (!value || names.empty()) return;
    const int count = static_cast<int>(names.size());
    const int at = *value - first;
    // With first 1 and three names the value goes 1, 2, 3 and back to 1; a stored 7 lies outside
    // the names and also becomes 1.
    options->Set(option, first + (at >= 0 && at + 1 < count ? at + 1 : 0));
    Refresh();
}

void PlayOptionChoice::Refresh() {
    // Before Start has found the label there is nothing to write; Start makes its own call at the
    // end.
    if (!label_ || names.empty()) return;
    const PlayOptions* options = PlayOptions::Instance();
    const std::optional<int> value = options ? options->Get(option) : std::nullopt;
    const int at = value ? *value - first : 0;
    const std::string& name = names[static_cast<size_t>(at >= 0 && at < static_cast<int>(names.size()) ? at : 0)];
    label_->SetText(Utils::GetLocalizationValue_(caption) + ": " + Utils::GetLocalizationValue_(name));
}

}  // namespace VantorGame
