/*
 * Collects undone moves from the bus messages, the latest at the back, and plays that one again on
 * request. After moves A and B are undone, B first, A lies at the back and is redone first. The
 * flag redoing_ keeps the record made by a redo from emptying the stack as a new move would.
 */
#include "game/RedoStack.h"

#include <spdlog/spdlog.h>

#include "game/GameControl.h"
#include "game/MovePlayer.h"
#include "presentation/MessageDefine.h"
#include "sdk/bus/Messenger.h"
#include "table/MoveHistory.h"

namespace VantorGame {

void RedoStack::Start() {
    current_ = this;
    Messenger::AddListener(MessageDefine::MOVE_UNDONE, BusListener<>(this, [this] {
                               if (const Move* last = MoveHistory::Get().Last()) undone_.push_back(*last);
                           }));
    Messenger::AddListener<int, int, bool, int*>(MessageDefine::MOVE_RECORDED,
                                                 BusListener<int, int, bool, int*>(this, [this](int, int, bool, int*) {
                                                     if (!redoing_) undone_.clear();
                                                 }));
    Messenger::AddListener(MessageDefine::START_GAME, BusListener<>(this, [this] { undone_.clear(); }));
}

void RedoStack::OnDestroy() {
    Messenger::RemoveListener(MessageDefine::MOVE_UNDONE, BusListener<>(this, {}));
    Messenger::RemoveListener<int, int, bool, int*>(MessageDefine::MOVE_RECORDED,
                                                    BusListener<int, int, bool, int*>(this, {}));
    Messenger::RemoveListener(MessageDefine::START_GAME, BusListener<>(this, {}));
    // A newer instance may have taken the place by now, and its entry must stay.
    if (current_ == this) current_ = nullptr;
}

bool RedoStack::Redo() {
    GameControl* ctrl = GameControl::gameControl();
    if (undone_.empty() || !ctrl || !ctrl->state().Clickable() || ctrl->gameInit() || ctrl->Dealing()) return false;
    const Move move = undone_.back();
    bool played = false;
    // MovePlayer takes cards off the top of a pile, so a record with any other stackIndex cannot
    // be repeated through it.
    if (move.stackIndex == -1) {
        // Without the flag the move's own record would clear the stack during Play, and pop_back
        // below would run on an empty vector.
        redoing_ = true;
        played = MovePlayer::Play(*ctrl, move.from, move.to, move.count);
        redoing_ = false;
    }
    if (!played) {
        spdlog::info("fernhollow: the undone move {}>{}x{} cannot be made again; nothing left to redo", move.from,
                     move.to, move.count);
        // The older entries were made on the table this move would have led to, so they go with
        // it.
        undone_.clear();
        return false;
    }
    undone_.pop_back();
    return true;
}

}  // namespace VantorGame
