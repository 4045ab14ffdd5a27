/*
 * Sets up the table's scene and ties it to the rest of the program. Awake publishes the controller
 * and binds the scene's objects, and Start builds the piles and cards, registers the listeners,
 * then resumes or deals. After that, control arrives through bus messages, the screen root's
 * hooks, the back key and the frame calls, and is mostly handed to the pieces sharing state_. The
 * table has to be built before a game is loaded or dealt onto it, and startGames_ decides whether
 * anything beyond building happens. OnDestroy takes the registrations held by id back and cancels
 * the waits.
 */
#include "game/GameControl.h"

#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/routines/SecondsScheduler.h"
#include "engine/ui/EventSystem.h"
#include "game/MainScreenBars.h"
#include "game/SolvableData.h"
#include "game/UIAutoComplete.h"
#include "game/UIHint.h"
#include "presentation/MessageDefine.h"
#include "presentation/SpriteCache.h"
#include "presentation/UIBottom.h"
#include "presentation/UIControl.h"
#include "presentation/UITipQuit.h"
#include "sdk/bus/GAEvent.h"
#include "sdk/bus/Messenger.h"
#include "sdk/bus/UmengEvent.h"
#include "settings/GameSetting.h"
#include "settings/PlayOptions.h"
#include "stats/DataStatistics.h"
#include "stats/Stats.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"
#include "table/DealCardsAni.h"
#include "table/MoveCardCtrl.h"
#include "table/MoveRule.h"

namespace VantorGame {

using engine::GameObject;

GameControl::GameControl() = default;
GameControl::~GameControl() = default;

// Start reads both flags, so they have to be set before the first frame. startGames_ also decides
// whether OnApplicationPause does anything.
void GameControl::Configure(bool buildOnStart, bool startGames) {
    buildOnStart_ = buildOnStart;
    startGames_ = startGames;
}

// Publishes the controller before Bind, so code reached from here on can find it through
// gameControl(). While gameInit holds, a save that SaveGameState refuses goes unlogged and
// GameEnd's dead-end check stays off.
void GameControl::Awake() {
    if (engine::Application* app = engine::Application::Instance()) app->SetTargetFrameRate(60);
    current_ = this;
    SetCurrent(this);
    // TODO: the goal manager's Init once the goals exist.
    // The game's figures exist from here on: they score the moves the table's history reports.
    Stats::Get();
    SpriteCache::Get().Init();
    state_.showRateFinish = false;
    state_.gameInit = true;
    Bind();
    ChangeBackdrop();
}

// Runs from Awake, Start and InitTable. Each reference is looked up only while it is null, so one
// set beforehand is kept and a repeated call changes nothing already bound. A child that is not
// found leaves its pointer null, which is why the users of these pointers test them first.
void GameControl::Bind() {
    GameObject* self = gameObject();
    GameState& s = state_;
    if (!s.uiCardSite) s.uiCardSite = self->FindChild("uiCardSite");
    if (!s.uiCardsContainerGo) s.uiCardsContainerGo = self->FindChild("uiCardsContainer");
    if (!s.uiCardSiteLandscape) s.uiCardSiteLandscape = self->FindChild("uiCardSiteLandscape");
    if (!s.uiLogo) s.uiLogo = self->FindChild("uiLogo");
    arrangement_.BindPlaces();
    if (!s.uiControl) s.uiControl = self->GetComponent<UIControl>();
    if (!s.uiHint)
        if (GameObject* o = self->FindChild("uiHint")) s.uiHint = o->GetComponent<UIHint>();
    if (!s.uiAutoComplete)
        if (GameObject* o = self->FindChild("uiAutoComplete")) s.uiAutoComplete = o->GetComponent<UIAutoComplete>();
    if (!s.uiBars) s.uiBars = self->GetComponent<MainScreenBars>();
    // Installed only where no handler exists yet, so repeated binding neither replaces nor stacks
    // it.
    if (s.uiAutoComplete && !s.uiAutoComplete->onConfirmed) s.uiAutoComplete->onConfirmed = [this] { ResetData(); };
    if (!s.dealCardAni) {
        s.dealCardAni = self->GetComponent<DealCardsAni>();
        if (!s.dealCardAni) s.dealCardAni = self->AddComponent<DealCardsAni>();
    }
}

void GameControl::Listen() {
    GameObject* self = gameObject();
    // The first callback gives the deal in play, or nothing between a win and the next deal, when
    // currentRound is null. The second gives the last recorded round id, or -1 without a progress
    // record.
    GAEvent::Get().SetLevelSource({[this]() -> std::optional<GAEvent::Deal> {
                                       if (!state_.currentRound) return std::nullopt;
                                       return GAEvent::Deal{state_.currentRound->id, state_.currentRound->roundId};
                                   },
                                   [] {
                                       // Asked as events are sent, which may be while the program ends.
                                       const DataStatistics* progress = DataStatistics::Instance();
                                       return progress ? progress->GetLastRoundId() : -1;
                                   }},
                                  self);
    Messenger::AddListener(MessageDefine::ShowFinishRateMessage,
                           BusListener<>(self, [this] { state_.showRateFinish = true; }));
    Messenger::AddListener<bool>(MessageDefine::ShowTableMessage,
                                 BusListener<bool>(self, [this](bool show) { ShowTable(show); }));
    Messenger::AddListener(MessageDefine::THEME_CHANGED, BusListener<>(self, [this] { ChangeTheme(); }));
    Messenger::AddListener(MessageDefine::CARD_BACK_CHANGED, BusListener<>(self, [this] { ChangeCardBack(); }));
    Messenger::AddListener(PlayOptions::FACES_CHANGED, BusListener<>(self, [this] { ChangeCardFaces(); }));
    Messenger::AddListener(MessageDefine::BACKDROP_CHANGED, BusListener<>(self, [this] { ChangeBackdrop(); }));
    Messenger::AddListener(MessageDefine::QUIT_GAME, BusListener<>(self, [this] { SaveGameState(); }));
    saves_.Listen();
    // The orientation is stored first, so that Orientation(), and ColumnFloor through it, already
    // answer with the new value while the banner and the piles are rearranged.
    Messenger::AddListener<int>(MessageDefine::UI_LAYOUT_CHANGED, BusListener<int>(self, [this](int orientation) {
                                    state_.currentOrientation = orientation;
                                    BannerCtrl(orientation);
                                    ChangeCardSite(orientation);
                                }));
}

// The table comes first because loading and dealing need its cards. With startGames_ false nothing
// below the early return happens: no listeners, no back key, no saving system, and both
// registration ids stay at -1.
void GameControl::Start() {
    Bind();
    if (buildOnStart_) InitTable();
    if (!startGames_) return;

    // The deal sets exist from here on; their lists load a frame later.
    SolvableData::Get();
    Listen();
    DataStatistics::Get().GameInfo();
    if (state_.uiControl) {
        // The hooks are in place before Init, so whatever Init sets off already finds them.
        HookScreenRoot();
        state_.uiControl->Init();
    }
    if (engine::Application* app = engine::Application::Instance()) {
        backKeyListener_ = app->Service<engine::EventSystem>().AddBackKeyListener([this] { return OnEscapeKeyDown(); });
        // The moves of a frame are saved once it has been drawn.
        saveSystem_ = app->AddSystem(engine::FramePhase::EndOfFrame, [this] { saves_.WritePending(); });
    }
    SetLanguage();
    ChangeBackdrop();
    hints_.StartIdleTimer();
    if (state_.uiHint) state_.uiHint->Show(false);
    if (state_.uiAutoComplete) state_.uiAutoComplete->Show(false, nullptr);
    if (state_.uiBars) state_.uiBars->ShowDailyNotice(false);
    // Keeps the undealt pack out of sight, notably during the wait before the first deal.
    ShowCards(false);

    // One of three things follows: the saved game is resumed, the daily notice opens, or a deal is
    // scheduled after kFirstDealDelay. The wait belongs to the controller's object, so OnDestroy
    // cancels it, and its tag lets it be stopped on its own.
    if (!LoadGame()) {
        if (NeedShowDailyNotice())
            ShowDailyNotice();
        else
            engine::SecondsScheduler::WaitFor(
                kFirstDealDelay,
                [this] {
                    // Chosen when the wait ends. The screen root has its own automatic start, and
                    // the controller's is used only without one.
                    if (state_.uiControl)
                        state_.uiControl->AutoStartGame();
                    else
                        AutoStartGame();
                },
                gameObject(), GameState::kFirstDealTag);
    }
    ShowDailyBottomTip();
    Messenger::Broadcast(MessageDefine::LAYOUT_READY);
}

// The start used when there is no screen root. The false asks for no advertisement before this
// first deal.
void GameControl::AutoStartGame() {
    UmengEvent::UmengOnEvent(UmengEvent::GAME_START_NORMAL, "Winning Deal");
    StartNewGame(false);
}

void GameControl::Update() { hints_.OnUpdate(); }

// An id of -1 means that Start never registered, so there is nothing to remove. The event system
// is tested for null because it may no longer be there.
void GameControl::OnDestroy() {
    if (engine::Application* app = engine::Application::Instance()) {
        if (backKeyListener_ >= 0)
            if (auto* events = app->FindService<engine::EventSystem>()) events->RemoveBackKeyListener(backKeyListener_);
        if (saveSystem_ >= 0) app->RemoveSystem(saveSystem_);
    }
    engine::SecondsScheduler::StopAll(gameObject());
    // If another controller's Awake has already replaced current_, its registration is left alone.
    if (current_ == this) current_ = nullptr;
    ClearCurrent(this);
}

// Pausing saves before the reminder is scheduled, and the save also stops the clock. Returning
// withdraws the reminder and clears showRateFinish, which a ShowFinishRateMessage may have set in
// the meantime.
void GameControl::OnApplicationPause(bool paused) {
    if (!startGames_) return;
    // The kit hears the pause from its own forwarder (AdInit), once per change.
    GAEvent& events = GAEvent::Get();
    if (paused) {
        SaveGameState();
        reminder_.Schedule();
        events.SendUserResources(GAEvent::LV_UNFINISH_QUIT, 0);
    } else {
        reminder_.Withdraw();
        UmengEvent::UmengOnEvent(UmengEvent::THEME_USED, std::to_string(GameSetting::Get().themeId));
        events.SendUserResources(GAEvent::LV_UNFINISH_RESUME, 0);
        state_.showRateFinish = false;
    }
}

// 0 is portrait and 1 landscape. A value stored by a layout message wins; while it is negative the
// screen root is asked, and without one the screen's own shape decides.
int GameControl::Orientation() const {
    if (state_.currentOrientation >= 0) return state_.currentOrientation;
    if (state_.uiControl) return state_.uiControl->currentOrientation();
    return engine::Screen::landscape() ? 1 : 0;
}

// Works out the y, in the given space, below which columns should not reach. The corner is
// converted from world coordinates before the margin is added, so the margin counts in that
// space's units: an edge at y -300 gives -294. The result is empty when the chosen object has no
// RectTransform.
std::optional<float> GameControl::ColumnFloor(const engine::Transform& space) const {
    constexpr float kMargin = 6;
    const engine::GameObject* floor = gameObject();
    const MainScreenBars* bars = state_.uiBars;
    // Only a bar that is active in portrait counts; with the bar hidden, the columns may use the
    // room down to the canvas's edge.
    if (Orientation() == 0 && bars && bars->uiBottom)
        if (engine::GameObject* bar = bars->uiBottom->uiBottomBar.get(); bar && bar->activeInHierarchy()) floor = bar;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(floor->transform());
    if (!rect) return std::nullopt;
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // The bar's upper edge, or the canvas's lower edge.
    const engine::Vector3 edge = floor == gameObject() ? corners[0] : corners[1];
    return space.InverseTransformPoint(edge).y + kMargin;
}

// Only the first call builds; a second would add another 52 cards to the container. The order
// matters: the rule creates the piles, state_ takes them over, the layout places them, and then
// the cards are made.
void GameControl::InitTable() {
    if (built_) return;
    built_ = true;
    Bind();
    MoveRule& rule = MoveRule::Get();
    rule.Init(this, state_.uiCardSite ? state_.uiCardSite : gameObject());
    state_.cardSiteList = rule.GetCardSites();
    state_.cardAnchorList = rule.GetCardAnchor();
    state_.cardDraw = rule.GetCardDraw();
    state_.cardDeck = rule.GetCardDeck();
    if (Orientation() == 1 && state_.uiCardSiteLandscape)
        ChangeLandscapeLayout();
    else
        ChangePortraitLayout();
    GameObject* container = state_.uiCardsContainerGo ? state_.uiCardsContainerGo : gameObject();
    const int style = CardBase::ChosenStyle();  // the settings' face style, unless the large index is chosen
    state_.deck.clear();
    // Cards are appended suit by suit, so at this point suit s and rank r sit at index s * 13 + r
    // - 1: suit 2, rank 5 is at 2 * 13 + 4 = 30.
    for (int s = 0; s < 4; ++s)
        for (int r = 1; r <= 13; ++r) {
            CardBase* card = CardBase::Create(container);
            card->SetCard(static_cast<CardBase::Suit>(s), r, false);
            card->SetCardBack();
            card->SetStyle(style);
            state_.deck.push_back(card);
        }
}

void GameControl::ResetTable() {
    // A table laid afresh (a deal, a restart, a restored game) makes the next deal a win had
    // scheduled moot; left pending, it would deal over the new game.
    engine::SecondsScheduler::StopTag(GameState::kNextDealTag);
    // The piles let go of their cards and running moves before the cards themselves are reset, so
    // no pile goes on holding a card that has lost its slot.
    for (CardSlot* pile : MoveRule::Get().allCardSlot) {
        pile->Clear();
        if (pile->moveCtrl) pile->moveCtrl->Clear();
    }
    // Each card ends without a pile, idle and not clickable, so the next layout starts from the
    // same state whatever was under way.
    for (CardBase* card : state_.deck) {
        card->SetPosition({});
        card->Flip(false, false);
        card->SetSlot(nullptr);
        card->SetIdle();
        card->clickable = false;
    }
}

// Does nothing before InitTable, when both pointers are null and both lists empty.
void GameControl::RefreshCards() {
    if (state_.cardDeck) state_.cardDeck->Refresh();
    if (state_.cardDraw) state_.cardDraw->Refresh();
    for (CardSite* s : state_.cardSiteList) s->Refresh();
    for (CardAnchor* a : state_.cardAnchorList) a->Refresh();
}

// The caller has to make sure uiControl is set. A relay uses the screen root's own orientation,
// not the one stored in state_.
void GameControl::HookScreenRoot() {
    UIControl* screens = state_.uiControl;
    screens->isAutoPlaying = [this] { return state_.autoPlaying; };
    screens->onSetLayout = [this] { SetLayout(); };
    screens->onRelayTable = [this, screens] { ChangeCardSite(screens->currentOrientation()); };
    screens->startNewGame = [this](bool showAd) { StartNewGame(showAd); };
}

void GameControl::ShowCards(bool show) {
    if (state_.uiCardsContainerGo) state_.uiCardsContainerGo->SetActive(show);
}

// Piles are switched one by one, while the cards go with their container. Without a MoveRule only
// the top bar and the container change.
void GameControl::ShowTable(bool show) {
    if (engine::GameObject* top = gameObject()->FindChild("uiTop")) top->SetActive(show);
    if (MoveRule* rule = MoveRule::Instance())
        for (CardSlot* pile : rule->allCardSlot)
            if (pile) pile->gameObject()->SetActive(show);
    ShowCards(show);
}

// The clock stops even when nothing is saved. The log line is kept for a table that is still being
// laid out; before the first deal and after a win, skipping the save is the ordinary case.
void GameControl::SaveGameState() {
    Stats::Get().Pause();
    if (state_.Saveable())
        SaveHistory();
    else if (!state_.gameInit && !state_.isWin)
        spdlog::info("fernhollow: the table is being laid out; the saved game is kept as it is");
}

// Saves and schedules the reminder before asking, so both are done if the player then confirms
// quitting.
bool GameControl::OnEscapeKeyDown() {
    SaveGameState();
    reminder_.Schedule();
    UITipQuit::Prompt(gameObject());
    return true;
}

std::string GameControl::GetCurrentGroup(int id) { return GAEvent::LevelGroup(id); }

}  // namespace VantorGame
