/*
 * Binds a button to one of three table actions named by its action text. Start refuses unknown
 * names, and Run carries out the named action on a click.
 */
#include "game/TableActionButton.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/DemoPlayer.h"
#include "game/UIPlayOptions.h"
#include "game/WinnableGuide.h"
#include "presentation/UIGameTipBox.h"

namespace VantorGame {

void TableActionButton::Start() {
    if (action != "demo" && action != "undoToWinnable" && action != "playOptions") {
        spdlog::error("fernhollow: a table action button names the unknown action \"{}\"", action);
        return;
    }
    // Only a known name gets a listener, which is why the last branch of Run can take
    // undoToWinnable for granted.
    if (auto* button = gameObject()->GetComponent<engine::Button>()) button->onClick().AddListener([this] { Run(); });
}

void TableActionButton::Run() {
    auto* menu = gameObject()->GetComponentInParent<UIGameTipBox>();
    if (menu) menu->HideMenu();
    if (action == "playOptions") {
        // Inside a tip box the options open under the box's parent, otherwise under the button's
        // own parent.
        engine::GameObject* beside = menu ? menu->gameObject()->parent() : gameObject()->parent();
        if (!UIPlayOptions::Open(beside)) spdlog::error("fernhollow: the play options cannot be shown");
    } else if (action == "demo") {
        if (DemoPlayer* demo = DemoPlayer::Current()) demo->Begin();
    } else if (WinnableGuide* guide = WinnableGuide::Current()) {
        if (!guide->UndoToLastWinnable()) spdlog::info("fernhollow: no winnable position is known to undo to");
    }
}

}  // namespace VantorGame
