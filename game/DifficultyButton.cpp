/*
 * Steps the stored difficulty on at each tap and shows its name. Next writes through PlayOptions
 * and Refresh reads the value back, so the label follows the stored option and no copy is kept
 * here.
 */
#include "game/DifficultyButton.h"

#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "presentation/MessageDefine.h"
#include "presentation/Utils.h"
#include "sdk/bus/Messenger.h"
#include "settings/PlayOptions.h"

namespace VantorGame {

void DifficultyButton::Start() {
    if (engine::GameObject* label = gameObject()->FindChild("Label")) label_ = label->GetComponent<engine::Text>();
    if (auto* button = gameObject()->GetComponent<engine::Button>()) button->onClick().AddListener([this] { Next(); });
    Messenger::AddListener(MessageDefine::LANGUAGE_CHANGED, BusListener<>(this, [this] { Refresh(); }));
    Refresh();
}

void DifficultyButton::OnDestroy() {
    Messenger::RemoveListener(MessageDefine::LANGUAGE_CHANGED, BusListener<>(this, {}));
}

void DifficultyButton::Next() {
    PlayOptions* options = PlayOptions::Instance();
    if (!options) return;
    // Automatic is -1, so the step from it gives level 0; with six levels, 5 + 1 reaches the count
    // and wraps to -1.
    const int next = options->difficulty + 1 >= PlayOptions::kLevelCount ? -1 : options->difficulty + 1;
    options->Set("difficulty", next);
    Refresh();
}

void DifficultyButton::Refresh() {
    if (!label_) return;
    const PlayOptions* options = PlayOptions::Instance();
    const int choice = options ? options->difficulty : -1;
    // The shift by one makes -1 pick "auto" and 5 pick "expert"; kNames needs one entry more than
    // there are levels.
    label_->SetText(Utils::GetLocalizationValue_("difficulty") + ": " +
                    Utils::GetLocalizationValue_(kNames[static_cast<size_t>(choice + 1)]));
}

}  // namespace VantorGame
