/*
 * Reads the frame's keys into commands and passes them through gates that grow stricter. The
 * developer panel is tested first and needs no table; a new game needs a controller, no open
 * dialog and no automatic play; the other commands also need a dealt table that takes taps. One
 * command at most runs per frame, in the order new game, undo, redo, hint, draw.
 */
#include "game/KeyboardShortcuts.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "game/DevToolkit.h"
#include "game/GameControl.h"
#include "game/RedoStack.h"
#include "presentation/UIBottom.h"
#include "presentation/UIDialog.h"
#include "presentation/UIMessageBox.h"
#include "table/CardDeck.h"
#include "table/MoveRule.h"

namespace VantorGame {

using engine::Key;

bool KeyboardShortcuts::DialogOpen() const {
    for (const UIDialog* dialog : gameObject()->GetComponentsInChildren<UIDialog>(false)) {
        if (!dynamic_cast<const UIBottom*>(dialog)) return true;  // the bar is always there
    }
    return !gameObject()->GetComponentsInChildren<UIMessageBox>(false).empty();
}

void KeyboardShortcuts::Update() {
    engine::Application* app = engine::Application::Instance();
    if (!app) return;
    const engine::EventSystem& keys = app->Service<engine::EventSystem>();
    if (keys.KeyDown(Key::D, true, true)) {
        DevToolkit::Open(gameObject());  // nothing without the developer option
        return;
    }
    // The two flags of KeyDown are Ctrl and Shift, so Z with Ctrl alone undoes and Z with both
    // redoes.
    const bool undo = keys.KeyDown(Key::Z, true, false) || keys.KeyDown(Key::U, false, false);
    const bool redo = keys.KeyDown(Key::Y, true, false) || keys.KeyDown(Key::Z, true, true);
    const bool newGame = keys.KeyDown(Key::N, false, false);
    const bool hint = keys.KeyDown(Key::H, false, false);
    const bool draw = keys.KeyDown(Key::Space, false, false) || keys.KeyDown(Key::D, false, false);
    // Leaves before DialogOpen, which searches the canvas, in the many frames without a shortcut.
    if (!(undo || redo || newGame || hint || draw)) return;
    GameControl* ctrl = GameControl::gameControl();
    if (!ctrl || DialogOpen()) return;
    auto bars = gameObject()->GetComponentsInChildren<UIBottom>(true);
    UIBottom* bar = bars.empty() ? nullptr : bars.front();
    // Stands before the gate below, so N also works after a win or before anything is dealt.
    if (newGame) {
        if (!ctrl->autoPlaying()) ctrl->StartNewGame(true);
        return;
    }
    if (ctrl->gameInit() || ctrl->Dealing() || !ctrl->Clickable()) return;
    if (undo) {
        if (bar)
            bar->OnUndoClick();
        else
            ctrl->UndoMove();
    } else if (redo) {
        if (RedoStack* stack = RedoStack::Current()) stack->Redo();
    } else if (hint) {
        if (bar)
            bar->OnHintClick();
        else
            ctrl->ShowHint();
    } else if (draw) {
        // An empty stock has no top card to tap, so the click goes to the pile itself.
        if (CardDeck* stock = MoveRule::Get().GetCardDeck()) {
            if (stock->Count() > 0)
                stock->OnTapCard(stock->GetTopCard());
            else
                stock->OnPointerClick();
        }
    }
}

}  // namespace VantorGame
