/*
 * Shows one quit prompt per parent and ends the program on request. Prompt reuses a prompt already
 * under the parent and creates one only when none is found; Start connects the buttons to the two
 * answers.
 */
#include "presentation/UITipQuit.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "presentation/MessageDefine.h"
#include "sdk/bus/Messenger.h"

namespace VantorGame {

UITipQuit* UITipQuit::Prompt(engine::GameObject* parent) {
    if (!parent) return nullptr;
    auto found = parent->GetComponentsInChildren<UITipQuit>(true);
    UITipQuit* prompt = found.empty() ? UIDialog::Create<UITipQuit>(parent) : found.front();
    if (!prompt) return nullptr;
    // Drawn above everything else of its screen.
    prompt->gameObject()->SetAsLastSibling();
    prompt->Show(true);
    return prompt;
}

void UITipQuit::Start() {
    if (auto* b = btnQuit.get()) b->onClick().AddListener([this] { QuitGame(); });
    if (auto* b = btnCancel.get()) b->onClick().AddListener([this] { OnCancel(); });
}

void UITipQuit::QuitGame() {
    // Goes out before Quit, so listeners can save while the program still runs. Without an
    // Application instance the prompt merely closes.
    Messenger::Broadcast(MessageDefine::QUIT_GAME);
    Close(true);
    if (engine::Application* app = engine::Application::Instance()) app->Quit();
}

}  // namespace VantorGame
