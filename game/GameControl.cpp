#include "game/GameControl.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "presentation/AudioSourcePool.h"
#include "presentation/SpriteCache.h"
#include "sdk/bus/Messenger.h"
#include "settings/GameSetting.h"
#include "stats/Stats.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"
#include "table/DealCardsAni.h"
#include "table/HintMoveCtrl.h"
#include "table/MoveCardCtrl.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"

namespace VantorGame {

using engine::GameObject;

GameControl::GameControl() = default;
GameControl::~GameControl() = default;

void GameControl::Awake() {
    gameControl = this;
    SetCurrent(this);
    if (SpriteCache* cache = SpriteCache::Instance()) cache->Init();
    gameInit = true;
    hintCtrl = std::make_unique<HintMoveCtrl>();
    Bind();
}

void GameControl::Bind() {
    if (!uiCardSite) uiCardSite = gameObject()->FindChild("uiCardSite");
    if (!uiCardsContainerGo) uiCardsContainerGo = gameObject()->FindChild("uiCardsContainer");
    if (allCardSlot.empty() && uiCardSite)
        for (int i = 0;; ++i) {
            GameObject* place = uiCardSite->FindChild("Slot" + std::to_string(i));
            if (!place) break;
            allCardSlot.push_back(place);
        }
    if (!dealCardAni) {
        dealCardAni = gameObject()->GetComponent<DealCardsAni>();
        if (!dealCardAni) dealCardAni = gameObject()->AddComponent<DealCardsAni>();
    }
}

void GameControl::Start() {
    if (buildOnStart) InitTable();
}

void GameControl::Update() {
    if (hintCtrl) hintCtrl->OnUpdate();
}

void GameControl::OnDestroy() {
    if (gameControl == this) gameControl = nullptr;
    ClearCurrent(this);
}

int GameControl::Orientation() const {
    if (currentOrientation >= 0) return currentOrientation;
    return engine::Screen::landscape() ? 1 : 0;
}

void GameControl::InitTable() {
    if (built_) return;
    built_ = true;
    Bind();
    MoveRule* rule = MoveRule::Instance();
    GameObject* pileParent = uiCardSite ? uiCardSite : gameObject();
    rule->Init(this, pileParent);
    cardSiteList = rule->GetCardSites();
    cardAnchorList = rule->GetCardAnchor();
    cardDraw = rule->GetCardDraw();
    cardDeck = rule->GetCardDeck();
    for (int i = 0; i < static_cast<int>(rule->allCardSlot.size()); ++i) {
        const int place = PortraitRightHandedPlace(i);
        if (place < static_cast<int>(allCardSlot.size()) && allCardSlot[place])
            rule->allCardSlot[i]->SetParent(allCardSlot[place]);
        else
            spdlog::error("fernhollow: no placeholder {} for pile {}", place, i);
    }
    GameObject* container = uiCardsContainerGo ? uiCardsContainerGo : gameObject();
    const int style = GameSetting::Instance() ? GameSetting::Instance()->style : 0;
    deck.clear();
    for (int s = 0; s < 4; ++s)
        for (int r = 1; r <= 13; ++r) {
            CardBase* card = CardBase::Create(container);
            card->SetCard(static_cast<CardBase::Suit>(s), r, false);
            card->SetCardBack();
            card->SetStyle(style);
            deck.push_back(card);
        }
}

void GameControl::ResetTable() {
    MoveRule* rule = MoveRule::Instance();
    for (CardSlot* pile : rule->allCardSlot) {
        pile->Clear();
        if (pile->moveCtrl) pile->moveCtrl->Clear();
    }
    for (CardBase* card : deck) {
        card->SetPosition({});
        card->Flip(false, false);
        card->SetSlot(nullptr);
        card->SetIdle();
        card->clickable = false;
    }
}

void GameControl::RefreshCards() {
    MoveRule* rule = MoveRule::Instance();
    if (cardDeck) cardDeck->Refresh();
    if (cardDraw) cardDraw->Refresh();
    for (CardSite* s : rule->GetCardSites()) s->Refresh();
    for (CardAnchor* a : rule->GetCardAnchor()) a->Refresh();
}

bool GameControl::CheckGameWin() {
    if (isWin) return true;
    for (CardSite* site : cardSiteList) {
        const CardBase* top = site->GetTopCard();
        if (!top || top->rank != 13) return false;
    }
    if (cardSiteList.size() != 4) return false;
    isWin = true;
    autoPlaying = false;
    Messenger::Broadcast("finish_game");
    return true;
}

static bool CheckDrawThreeReady(const CardDeck* stock, const CardDraw* waste) {
    return stock && stock->Count() == 0 && waste && waste->Count() < 2;
}

bool GameControl::CheckGamePoint() {
    if (isWin || autoPlaying) return false;
    for (CardAnchor* column : cardAnchorList)
        if (column->HaveUnflipCard()) return false;
    const GameSetting* setting = GameSetting::Instance();
    const bool drawOne = !setting || setting->cardMode == 1;
    const bool ready = drawOne || CheckDrawThreeReady(cardDeck, cardDraw);
    if (ready) spdlog::debug("fernhollow: Reach game point!!!!!!!!");
    return ready;
}

void GameControl::UndoMove() {
    if (autoPlaying || isWin) return;
    MoveHistory* history = MoveHistory::Instance();
    std::optional<Move> move = history->Pop();
    if (!move) return;
    if (AudioSourcePool* pool = AudioSourcePool::Instance()) pool->PlaySound(kUndoSound);
    MoveRule* rule = MoveRule::Instance();
    if (move->to < 0 || move->to >= static_cast<int>(rule->allCardSlot.size())) {
        spdlog::error("fernhollow: undo of a move to pile {} that does not exist", move->to);
        return;
    }
    rule->allCardSlot[move->to]->ReverseMove(*move);
    if (move->score > 0) Stats::Instance()->MinusScore(move->score);
    if (move->to >= 0 && move->to <= 3) {
        Messenger::Broadcast<int>("CollectingCard", -1);
        // The analytics undo counter (GAData.styleCount) joins with the analytics issue.
    }
}

}  // namespace VantorGame
