// What the table asks of the object that holds it (the game's controller): input gating, orientation, the cards.
#pragma once

#include <optional>
#include <vector>

namespace engine {
class Transform;
}  // namespace engine

namespace VantorGame {

class CardBase;
class CardDeck;

// The piles, cards and the table's test fixture talk to their holder only through this, so the table
// knows nothing of the controller that deals, saves and scores its games.
class TableHost {
public:
    virtual ~TableHost() = default;

    // The holder of the table in the current scene; none outside a game.
    static TableHost* Current() { return current_; }

    // Whether cards and the stock take the player's taps and drags now (not while the game is won,
    // deals or plays by itself).
    virtual bool Clickable() const = 0;
    // 0 portrait, 1 landscape.
    virtual int Orientation() const = 0;
    // The lowest point, in the local space of `space` (a column's parent), that a column's cards
    // may reach on this screen; none when the screen sets no such bound.
    virtual std::optional<float> ColumnFloor(const engine::Transform& space) const {
        (void)space;
        return std::nullopt;
    }
    // After every finished move: the win check, then the automatic-completion point.
    virtual bool CheckGameWin() = 0;
    virtual bool CheckGamePoint() = 0;

    // The 52 cards and the stock; used by the table's layout fixture.
    virtual const std::vector<CardBase*>& Cards() const = 0;
    virtual CardDeck* Stock() const = 0;
    virtual void InitTable() = 0;
    virtual void ResetTable() = 0;
    virtual void RefreshCards() = 0;

protected:
    static void SetCurrent(TableHost* host) { current_ = host; }
    static void ClearCurrent(TableHost* host) {
        if (current_ == host) current_ = nullptr;
    }

private:
    static inline TableHost* current_ = nullptr;
};

}  // namespace VantorGame
