// The table's conductor, first cut: builds the piles and the 52 cards, keeps the flags that allow input, undo.
#pragma once

// This is the part of the controller that the table stands on. The game-controller issue grows
// it (deals from deal sets, saved game, hints, automatic completion, layout of all four
// arrangements, looks and analytics).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "table/TableHost.h"

namespace engine {
class GameObject;
}

namespace VantorGame {

class CardAnchor;
class CardBase;
class CardDeck;
class CardDraw;
class CardSite;
class DealCardsAni;
class HintMoveCtrl;

class GameControl : public engine::Behaviour, public TableHost {
public:
    enum class GameType : int32_t { normal = 0, daily = 1 };
    enum class LevelType : int32_t { WinningLevel = 0, RandomLevel = 1, dailyLevel = 2 };

    static inline GameControl* gameControl = nullptr;
    static constexpr const char* kUndoSound = "undo.wav";

    // Scene references, bound by name from the template: the cards' container and the portrait
    // placeholders (children "Slot0".."Slot13" of "uiCardSite").
    engine::GameObject* uiCardsContainerGo = nullptr;
    engine::GameObject* uiCardSite = nullptr;
    std::vector<engine::GameObject*> allCardSlot;

    CardDraw* cardDraw = nullptr;
    CardDeck* cardDeck = nullptr;
    std::vector<CardSite*> cardSiteList;
    std::vector<CardAnchor*> cardAnchorList;
    std::vector<CardBase*> deck;
    bool isWin = false;
    bool autoPlaying = false;
    bool gameInit = true;
    GameType gameType = GameType::normal;
    LevelType levelType = LevelType::WinningLevel;
    DealCardsAni* dealCardAni = nullptr;
    std::unique_ptr<HintMoveCtrl> hintCtrl;
    // 0 portrait, 1 landscape; -1 follows the screen's shape (until the screen root keeps it).
    int currentOrientation = -1;
    // Whether the first frame builds the table (tests build it themselves).
    bool buildOnStart = true;

    GameControl();
    ~GameControl() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Binds the placeholders by name under uiCardSite when they were not set.
    void Bind();
    // The piles (MoveRule::Init), the 52 cards (suits 0-3, ranks 1-13) and the portrait right-handed
    // placement; safe to call once.
    void InitTable() override;
    bool Clickable() const override { return !isWin && !autoPlaying; }
    int GetDeckCount() const { return 52; }
    int Orientation() const override;
    // Empties every pile and puts every card back: position zero, face down, no pile, idle.
    void ResetTable() override;
    // Re-lays every pile at once: stock, waste, foundations, columns.
    void RefreshCards() override;

    // True once all four foundations are topped by kings; handles the win once ("finish_game").
    bool CheckGameWin() override;
    // True when the game could finish itself (no face-down card in the tableau and, in draw
    // three, an empty stock and at most one card on the waste). The prompt comes with its issue.
    bool CheckGamePoint() override;
    void UndoMove();

    const std::vector<CardBase*>& Cards() const override { return deck; }
    CardDeck* Stock() const override { return cardDeck; }

    // Pile index -> portrait right-handed placeholder index (the spare pile under placeholder 4).
    static int PortraitRightHandedPlace(int pileIndex) { return pileIndex; }

private:
    bool built_ = false;
};

}  // namespace VantorGame
