/*
 * Runs the card table from start-up to win: it builds the piles and 52 cards once, then reuses
 * them for dealt, restarted and resumed games. Start tries LoadGame first and otherwise shows the
 * daily notice or schedules a deal. The start methods pick a round and pass it to StartDeal, whose
 * routine shuffles, animates and announces it. Longer work runs under tags, so a new deal can stop
 * an older one. The flags gameInit, isWin, dealing_ and autoPlaying are shared by these paths and
 * decide when saving, undo, hints and restart may happen.
 */
#include "game/GameControl.h"

#include <algorithm>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "daily/DataDaily.h"
#include "daily/NtpClient.h"
#include "daily/UIDaily.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteLoader.h"
#include "engine/routines/RoutineWait.h"
#include "engine/routines/Routines.h"
#include "engine/routines/SecondsScheduler.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "game/CardSolvableRound.h"
#include "game/MainScreenBars.h"
#include "game/SavedGame.h"
#include "game/SolvableData.h"
#include "game/TableLayout.h"
#include "game/UIAutoComplete.h"
#include "game/UIHint.h"
#include "presentation/AudioSourcePool.h"
#include "presentation/MessageDefine.h"
#include "presentation/SpriteCache.h"
#include "presentation/UIBottom.h"
#include "presentation/UIControl.h"
#include "presentation/UITipQuit.h"
#include "presentation/Utils.h"
#include "sdk/ads/InterstitalController.h"
#include "sdk/bus/GAData.h"
#include "sdk/bus/GAEvent.h"
#include "sdk/bus/Messenger.h"
#include "sdk/bus/UmengEvent.h"
#include "settings/GameSaveData.h"
#include "settings/GameSetting.h"
#include "settings/Localization.h"
#include "settings/TableLook.h"
#include "settings/ThemeManager.h"
#include "stats/DataStatistics.h"
#include "stats/Stats.h"
#include "stats/StatsData.h"
#include "stats/TotalStats.h"
#include "stats/UIGameWin.h"
#include "table/CardAnchor.h"
#include "table/CardBase.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"
#include "table/CardSlotData.h"
#include "table/DealCardsAni.h"
#include "table/HintMoveCtrl.h"
#include "table/MoveCardCtrl.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"

namespace VantorGame {

using engine::GameObject;
using engine::Vector3;

namespace {

int32_t Now() { return static_cast<int32_t>(engine::Clock::Current().UtcSeconds()); }
engine::LocalDate Today() { return engine::Clock::Current().LocalNow(); }
engine::PlayerPrefs& Store() { return engine::PlayerPrefs::Instance(); }

// Whether a column whose top card is `top` takes `card` (one lower, the other colour).
bool ColumnTakes(const CardBase* top, const CardBase* card) {
    // A null top stands for an empty column and takes nothing, so a king that could move to an
    // empty column is not counted by CheckAble2Win.
    return top && card && top->rank == card->rank + 1 && !CardBase::SameColor(top->suit, card->suit);
}

using Progression = engine::AnalyticsClient::ProgressionStatus;

// The three names of an event by deal kind: normal, daily, random.
const char* ByKind(int id, const char* normal, const char* daily, const char* random) {
    // The tests run from the lowest range up: ids below DAILY_BASE are normal, those from there to
    // just below RANDOM_BASE are daily, and the rest are random. Swapping the two tests would
    // report normal deals as daily.
    if (id < SolvableData::DAILY_BASE) return normal;
    if (id < SolvableData::RANDOM_BASE) return daily;
    return random;
}

void ResetGameCounters() {
    if (GAData* counters = GAData::Instance()) {
        counters->ResetDrawCount();
        counters->ResetStyleCount();
    }
}

// The interstitial opportunity before a deal or a restart; ends once the pacing has finished.
engine::Routine WaitForInterstitial() {
    VantorSDK::InterstitalController* ads = VantorSDK::InterstitalController::Instance();
    // Without an ad controller the routine ends at once, so a deal or restart goes on without a
    // wait.
    if (!ads) co_return;
    co_await ads->WaitForInterstitial(nullptr);
    co_await engine::Until([] { return VantorSDK::InterstitalController::isFinished; });
}

}  // namespace

// The controller's routines, kept out of the header.
struct GameControlRoutines {
    static engine::Routine Deal(GameControl* self, std::shared_ptr<CardSolvableRound> round);
    static engine::Routine Restart(GameControl* self);
    static engine::Routine Restore(GameControl* self, std::vector<std::string> texts, std::string stats);
    static engine::Routine AutoPlay(GameControl* self);
    static engine::Routine IdleHint(GameControl* self);
    static engine::Routine Layout(GameControl* self, int orientation);
};

GameControl::GameControl() = default;
GameControl::~GameControl() = default;

void GameControl::Awake() {
    if (engine::Application* app = engine::Application::Instance()) app->SetTargetFrameRate(60);
    gameControl = this;
    SetCurrent(this);
    // TODO: the goal manager's Init once the goals exist.
    if (SpriteCache* cache = SpriteCache::Instance()) cache->Init();
    showRateFinish = false;
    // True until a game has been dealt or resumed. While it is set, SaveGameState writes nothing,
    // RestartGame and hints do nothing, and Deal books no abandoned game.
    gameInit = true;
    hintCtrl = std::make_unique<HintMoveCtrl>();
    Bind();
}

// Called from Awake, Start, InitTable and the template binder, so it fills in only what is still
// unset. References assigned earlier are kept, and a part that was missing on one call can still
// be found on a later one.
void GameControl::Bind() {
    GameObject* self = gameObject();
    if (!uiCardSite) uiCardSite = self->FindChild("uiCardSite");
    if (!uiCardsContainerGo) uiCardsContainerGo = self->FindChild("uiCardsContainer");
    if (!uiCardSiteLandscape) uiCardSiteLandscape = self->FindChild("uiCardSiteLandscape");
    if (!uiLogo) uiLogo = self->FindChild("uiLogo");
    // The placeholders "Slot0", "Slot1", ... of a group, inactive ones included (the landscape
    // arrangement hides two of them).
    auto places = [](GameObject* group, std::vector<GameObject*>& out) {
        if (!out.empty() || !group) return;
        // Collects places in number order and stops at the first gap: with Slot0, Slot1 and Slot3
        // present, the list holds two entries. The position in the list is the place number
        // PlacePiles uses, so skipping over a gap would shift the later piles.
        for (int i = 0;; ++i) {
            GameObject* place = nullptr;
            for (size_t c = 0; c < group->childCount(); ++c)
                if (group->child(c)->name() == "Slot" + std::to_string(i)) place = group->child(c);
            if (!place) break;
            out.push_back(place);
        }
    };
    places(uiCardSite, allCardSlot);
    places(uiCardSiteLandscape, allCardSlotLandscape);
    if (!uiControl) uiControl = self->GetComponent<UIControl>();
    if (!uiHint)
        if (GameObject* o = self->FindChild("uiHint")) uiHint = o->GetComponent<UIHint>();
    if (!uiAutoComplete)
        if (GameObject* o = self->FindChild("uiAutoComplete")) uiAutoComplete = o->GetComponent<UIAutoComplete>();
    if (!uiBars) uiBars = self->GetComponent<MainScreenBars>();
    // Confirming automatic completion drops the stored game through ResetData. A handler that was
    // set earlier is left in place.
    if (uiAutoComplete && !uiAutoComplete->onConfirmed) uiAutoComplete->onConfirmed = [this] { ResetData(); };
    if (!dealCardAni) {
        dealCardAni = self->GetComponent<DealCardsAni>();
        if (!dealCardAni) dealCardAni = self->AddComponent<DealCardsAni>();
    }
}

// With buildOnStart alone the table is laid out and nothing is dealt. What follows the startGames
// test needs the piles and cards, because LoadGame reads the piles' types and a deal uses the
// deck.
void GameControl::Start() {
    Bind();
    if (buildOnStart) InitTable();
    if (!startGames) return;

    // The deal sets exist from here on; their lists load a frame later.
    SolvableData::Instance();
    if (GAEvent* events = GAEvent::Instance())
        events->SetLevelSource({[this]() -> std::optional<GAEvent::Deal> {
                                    // After a win or a resumed normal game there may be no current
                                    // round, and this function then reports no deal. The second
                                    // function offers the last recorded round id, or -1 when there
                                    // is no progress record.
                                    if (!currentRound) return std::nullopt;
                                    return GAEvent::Deal{currentRound->id, currentRound->roundId};
                                },
                                [] {
                                    const DataStatistics* progress = DataStatistics::Instance();
                                    return progress ? progress->GetLastRoundId() : -1;
                                }},
                               gameObject());
    // The listeners here are registered with this game object as their owner, and their lambdas
    // capture this.
    Messenger::AddListener("ShowFinishRateMessage", BusListener<>(gameObject(), [this] { showRateFinish = true; }));
    Messenger::AddListener<bool>("ShowTableMessage",
                                 BusListener<bool>(gameObject(), [this](bool show) { ShowCards(show); }));
    Messenger::AddListener("theme_changed", BusListener<>(gameObject(), [this] { ChangeTheme(); }));
    Messenger::AddListener("card_back_changed", BusListener<>(gameObject(), [this] { ChangeCardBack(); }));
    Messenger::AddListener("backdrop_changed", BusListener<>(gameObject(), [this] { ChangeBackdrop(); }));
    Messenger::AddListener("quit_game", BusListener<>(gameObject(), [this] { SaveGameState(); }));
    // The victory screen's awards go to the calendar while the bottom bar is shown.
    Messenger::AddListener<engine::LocalDate, bool>(
        MessageDefine::ShowDailyWinCrownAniMessage,
        BusListener<engine::LocalDate, bool>(gameObject(), [this](engine::LocalDate date, bool topScore) {
            // While the bottom bar is hidden the award message is dropped, not kept for later.
            if (!BottomBarShown()) return;
            if (UIDaily* calendar = Calendar())
                calendar->ShowUIDailyWinCrownAni(date, topScore, [this] { ShowDailyBottomTip(); });
        }));
    Messenger::AddListener<int>(MessageDefine::ShowDailyWinMedalAniMessage,
                                BusListener<int>(gameObject(), [this](int days) {
                                    if (!BottomBarShown()) return;
                                    if (UIDaily* calendar = Calendar())
                                        calendar->ShowUIDailyWinMedalAni(days, [this] { ShowDailyBottomTip(); });
                                }));
    Messenger::AddListener<int>("ui_layout_changed", BusListener<int>(gameObject(), [this](int orientation) {
                                    // Stored before the layout work starts, because Orientation()
                                    // prefers this value to the one uiControl reports.
                                    currentOrientation = orientation;
                                    BannerCtrl(orientation);
                                    ChangeCardSite(orientation);
                                }));

    if (DataStatistics* progress = DataStatistics::Instance()) progress->GameInfo();
    if (uiControl) {
        // The hooks go in before Init, so a layout or new-game request that uiControl makes from
        // then on finds its handler.
        HookScreenRoot();
        uiControl->Init();
    }
    if (engine::Application* app = engine::Application::Instance())
        backKeyListener_ = app->Service<engine::EventSystem>().AddBackKeyListener([this] { return OnEscapeKeyDown(); });
    SetLanguage();
    ChangeBackdrop();
    engine::Routines::Start(gameObject(), GameControlRoutines::IdleHint(this), "idle_hint");
    if (uiHint) uiHint->Show(false);
    if (uiAutoComplete) uiAutoComplete->Show(false, nullptr);
    if (uiBars) uiBars->ShowDailyNotice(false);
    ShowCards(false);

    // LoadGame returning true means the restore is already under way, so nothing may be dealt.
    // When the daily notice is due it takes the place of the automatic first deal, and no deal is
    // scheduled here.
    if (!LoadGame()) {
        if (NeedShowDailyNotice())
            ShowDailyNotice();
        else
            engine::SecondsScheduler::WaitFor(
                kFirstDealDelay,
                [this] {
                    if (uiControl)
                        uiControl->AutoStartGame();
                    else
                        AutoStartGame();
                },
                gameObject(), "first_deal");
    }
    ShowDailyBottomTip();
    Messenger::Broadcast("layout_ready");
}

void GameControl::AutoStartGame() {
    UmengEvent::UmengOnEvent(UmengEvent::GAME_START_NORMAL, "Winning Deal");
    StartNewGame(false);
}

void GameControl::Update() {
    if (hintCtrl) hintCtrl->OnUpdate();
    engine::Application* app = engine::Application::Instance();
    engine::EventSystem* events = app ? app->FindService<engine::EventSystem>() : nullptr;
    const bool down = events && events->pointerDown();
    // Compares with the previous frame, so a held pointer counts as one press. Without this the
    // idle time stamp would be renewed for as long as the finger stays down.
    if (down && !pointerWasDown_) {
        lastInputTimeStamp = Now();
        // During autoPlaying the hint object may be carrying the flying card copies of
        // PlayShowHintAni, so a press must not hide it then; the end of that animation hides it.
        if (!autoPlaying && uiHint && uiHint->IsShowing()) uiHint->Show(false);
    }
    pointerWasDown_ = down;
}

void GameControl::OnDestroy() {
    // A negative number means no back key listener was registered, which is the case when
    // startGames was off.
    if (backKeyListener_ >= 0)
        if (engine::Application* app = engine::Application::Instance())
            if (auto* events = app->FindService<engine::EventSystem>()) events->RemoveBackKeyListener(backKeyListener_);
    engine::SecondsScheduler::StopAll(gameObject());
    // Cleared only if it still points here, so that destroying an old controller does not wipe the
    // pointer to a newer one.
    if (gameControl == this) gameControl = nullptr;
    ClearCurrent(this);
}

void GameControl::OnApplicationPause(bool paused) {
    // A controller that was only asked to show the table has no game to save or report.
    if (!startGames) return;
    // TODO: AdSdk.OnPause / OnResume and notification 10002 with the kit's mediation core and notifications.
    GAEvent* events = GAEvent::Instance();
    if (paused) {
        // Saving happens before the analytics call, so the stored game is in place first if the
        // system ends the app while it is in the background.
        SaveGameState();
        if (events) events->SendUserResources(GAEvent::LV_UNFINISH_QUIT, 0);
    } else {
        const GameSetting* setting = GameSetting::Instance();
        UmengEvent::UmengOnEvent(UmengEvent::THEME_USED, std::to_string(setting ? setting->themeId : 1));
        if (events) events->SendUserResources(GAEvent::LV_UNFINISH_RESUME, 0);
        showRateFinish = false;
    }
}

// 0 is portrait and 1 is landscape. A layout message wins once one has arrived; a negative value
// means there is none yet, and then uiControl and finally the screen's own shape decide.
int GameControl::Orientation() const {
    if (currentOrientation >= 0) return currentOrientation;
    if (uiControl) return uiControl->currentOrientation();
    return engine::Screen::landscape() ? 1 : 0;
}

// Gives the lowest y a column may reach, in the coordinates of space. In portrait that is the top
// of a visible bottom bar, otherwise the bottom of this object, plus the margin: an edge at y =
// -400 gives -394. Without a rectangle to measure there is no answer.
std::optional<float> GameControl::ColumnFloor(const engine::Transform& space) const {
    constexpr float kMargin = 6;
    const engine::GameObject* floor = gameObject();
    if (Orientation() == 0 && uiBars && uiBars->uiBottom)
        if (engine::GameObject* bar = uiBars->uiBottom->uiBottomBar.get(); bar && bar->activeInHierarchy()) floor = bar;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(floor->transform());
    if (!rect) return std::nullopt;
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // The bar's upper edge, or the canvas's lower edge.
    const engine::Vector3 edge = floor == gameObject() ? corners[0] : corners[1];
    return space.InverseTransformPoint(edge).y + kMargin;
}

void GameControl::InitTable() {
    // Guards against a second build, which would create another 52 cards beside the first.
    if (built_) return;
    built_ = true;
    Bind();
    MoveRule* rule = MoveRule::Instance();
    GameObject* pileParent = uiCardSite ? uiCardSite : gameObject();
    // Init has to come first, as the pile lists fetched below are taken from the rule. Undo and
    // the layout later address these piles by their index in allCardSlot.
    rule->Init(this, pileParent);
    cardSiteList = rule->GetCardSites();
    cardAnchorList = rule->GetCardAnchor();
    cardDraw = rule->GetCardDraw();
    cardDeck = rule->GetCardDeck();
    if (Orientation() == 1 && uiCardSiteLandscape)
        ChangeLandscapeLayout();
    else
        ChangePortraitLayout();
    GameObject* container = uiCardsContainerGo ? uiCardsContainerGo : gameObject();
    const int style = GameSetting::Instance() ? GameSetting::Instance()->style : 0;
    deck.clear();
    // The deck is filled in a fixed order, suit by suit from ace to king, and this vector is not
    // reordered afterwards. Deal shuffles a copy, while ResetTable and the restore calls work on
    // this one, so both see the same 52 objects.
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
    // A table laid afresh (a deal, a restart, a restored game) makes the next deal a win had
    // scheduled moot; left pending, it would deal over the new game.
    engine::SecondsScheduler::StopTag("next_deal");
    MoveRule* rule = MoveRule::Instance();
    // Piles are emptied and their running moves cleared before the cards are detached. Each card
    // then ends face down, idle, without a pile and not clickable, which is the state that a deal,
    // Restart and Restore build on.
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
    if (cardDeck) cardDeck->Refresh();
    if (cardDraw) cardDraw->Refresh();
    for (CardSite* s : cardSiteList) s->Refresh();
    for (CardAnchor* a : cardAnchorList) a->Refresh();
}

// ---------------------------------------------------------------------------------------------
// The table's layout.

void GameControl::HookScreenRoot() {
    // Uses uiControl without a null test, so the caller has to check it first, as Start does.
    uiControl->isAutoPlaying = [this] { return autoPlaying; };
    uiControl->onSetLayout = [this] { SetLayout(); };
    uiControl->onRelayTable = [this] { ChangeCardSite(uiControl->currentOrientation()); };
    uiControl->startNewGame = [this](bool showAd) { StartNewGame(showAd); };
}

void GameControl::SetLayout() {
    if (uiHint) uiHint->Show(false);
    // TODO: the prompt lays itself out again once it has a landscape place; AdSdk.HideBanner in
    // landscape once the kit's banner exists (BannerCtrl).
    if (Orientation() == 1) BannerCtrl(1);
}

void GameControl::BannerCtrl(int index) {
    // The kit's banner arrives with the mediation core; until then there is no banner to show or
    // hide, and the layout leaves no room for one.
    (void)index;
}

// Stopping the previous layout routine keeps two quick rotations from interleaving: only the
// latest orientation gets placed and refreshed.
void GameControl::ChangeCardSite(int orientation) {
    layoutRoutine_.Stop();
    // TODO: the top bar, the bottom bar and the options screen lay themselves out here once they
    // exist (they listen to the same event meanwhile).
    layoutRoutine_ = engine::Routines::Start(gameObject(), GameControlRoutines::Layout(this, orientation), "layout");
}

engine::Routine GameControlRoutines::Layout(GameControl* self, int orientation) {
    spdlog::info("fernhollow: RefreshCards Orientation = {}", orientation);
    // The piles move one frame after the request. The first refresh follows after kRelayFirst and
    // the second kRelaySecond after that, so the later one comes kRelayFirst + kRelaySecond after
    // the move.
    co_await engine::NextFrame();
    if (orientation != 0)
        self->ChangeLandscapeLayout();
    else
        self->ChangePortraitLayout();
    co_await engine::Seconds(GameControl::kRelayFirst);
    self->RefreshCards();
    co_await engine::Seconds(GameControl::kRelaySecond);
    self->RefreshCards();
}

// Hangs each pile under the placeholder that TableLayout names for its index, the orientation and
// the chosen hand. A pile without a usable placeholder keeps its parent and is logged, the
// remaining piles are still placed, and the result is false.
bool GameControl::PlacePiles(const std::vector<GameObject*>& places, int orientation) {
    MoveRule* rule = MoveRule::Instance();
    const GameSetting* setting = GameSetting::Instance();
    const bool left = setting && setting->leftHanded == 1;
    bool whole = true;
    for (int i = 0; i < static_cast<int>(rule->allCardSlot.size()); ++i) {
        const int place = TableLayout::Place(i, orientation, left);
        if (place >= 0 && place < static_cast<int>(places.size()) && places[place]) {
            rule->allCardSlot[i]->SetParent(places[place]);
            continue;
        }
        spdlog::error("fernhollow: no placeholder {} for pile {} in the {} layout", place, i,
                      orientation == 1 ? "landscape" : "portrait");
        whole = false;
    }
    return whole;
}

void GameControl::ChangePortraitLayout() {
    if (uiLogo) uiLogo->SetActive(true);
    if (uiCardSite) uiCardSite->SetActive(true);
    if (uiCardSiteLandscape) uiCardSiteLandscape->SetActive(false);
    PlacePiles(allCardSlot, 0);
    if (uiHint) uiHint->Show(false);
}

void GameControl::ChangeLandscapeLayout() {
    if (uiLogo) uiLogo->SetActive(false);
    if (uiCardSite) uiCardSite->SetActive(false);
    if (uiCardSiteLandscape) uiCardSiteLandscape->SetActive(true);
    // Every placeholder is switched on before some are hidden again below. The hidden ones depend
    // on the hand setting, so after a change of hand a place hidden earlier may now have to hold a
    // pile.
    for (GameObject* place : allCardSlotLandscape)
        if (place) place->SetActive(true);
    const GameSetting* setting = GameSetting::Instance();
    const bool left = setting && setting->leftHanded == 1;
    PlacePiles(allCardSlotLandscape, 1);
    for (int hidden : TableLayout::HiddenPlaces(1, left))
        if (hidden >= 0 && hidden < static_cast<int>(allCardSlotLandscape.size()) && allCardSlotLandscape[hidden])
            allCardSlotLandscape[hidden]->SetActive(false);
    if (uiHint) uiHint->Show(false);
}

void GameControl::SetLanguage() {
    // The shared helpers' texts (GetLocalizationValue) come from the same table as the screens' texts.
    Utils::SetLocalizationSource(&Localization::Get);
    Localization::ChooseLanguage();
}

void GameControl::ChangeBackdrop() {
    // The chosen backdrop, else the current theme's, on the main screen's "Backdrop" image.
    GameObject* backdrop = gameObject()->FindChild("Backdrop");
    // With no Backdrop child, or one that carries no image, the call changes nothing.
    engine::Image* image = backdrop ? backdrop->GetComponent<engine::Image>() : nullptr;
    const ThemeManager* themes = ThemeManager::Instance();
    if (image) TableLook::ShowBackdrop(*image, themes ? themes->GetCurrentTheme() : nullptr);
}

void GameControl::ChangeTheme() {
    // A theme chosen brings its own back and backdrop again, in place of the lists' choices.
    TableLook::FollowTheme();
    ChangeBackdrop();
    ChangeCardBack();
}

void GameControl::ChangeCardBack() {
    for (CardBase* card : deck) card->UpdateCard();
    const ThemeManager* themes = ThemeManager::Instance();
    const SpriteCache* cache = SpriteCache::Instance();
    spdlog::info("looks: the cards show the back '{}'",
                 TableLook::CardBack(themes ? themes->GetCurrentTheme() : nullptr,
                                     [cache](const std::string& n) { return cache && cache->GetSprite(n); }));
}

// Switches the cards' container and leaves the cards themselves alone, so their piles and faces
// are unchanged when it is shown again.
void GameControl::ShowCards(bool show) {
    if (uiCardsContainerGo) uiCardsContainerGo->SetActive(show);
}

// ---------------------------------------------------------------------------------------------
// Game starts.

void GameControl::ReadData() {
    ShowCards(true);
    DataStatistics* progress = DataStatistics::Instance();
    const bool reported = progress && progress->IsNewPlayer() && progress->winTimes() <= 150;
    // Looks at the game being left: if it was normal and not won, the difficulty points go up by
    // DP_UP. This must happen before gameType is overwritten below, or a daily game that was left
    // would count here too.
    if (!isWin && gameType == GameType::normal && progress) {
        progress->UpdateDifficultyPoint(progress->DP_UP);
        if (reported) UmengEvent::UmengFailLevel(progress->GetCurrentLevelId());
    }
    // The failed level is reported above before this start, so the two events keep their order.
    // Both are limited to new players with at most 150 wins.
    if (reported) UmengEvent::UmengStartLevel(progress->GetCurrentLevelId());
    gameType = GameType::normal;
    gameDateTime = Today();
    if (GameSetting* setting = GameSetting::Instance()) spdlog::info("fernhollow: firstPlay = {}", setting->firstPlay);
}

// showAd only decides whether "TotalOpening" is broadcast; the wait for an interstitial is part of
// the Deal routine either way. If the deal sets are missing the round is null, and the table gets
// a purely shuffled deal.
void GameControl::StartNewGame(bool showAd) {
    levelType = LevelType::WinningLevel;
    ReadData();
    SolvableData* sets = SolvableData::Instance();
    std::shared_ptr<CardSolvableRound> round = sets ? sets->GetRoundByDp(sets->dic_roundList) : nullptr;
    if (showAd) Messenger::Broadcast("TotalOpening");
    StartDeal(round);
    // StartDeal received its own copy of the shared pointer, so round still holds the deal here.
    SendStart(round.get());
    if (uiBars) uiBars->DealinfoText(0);
}

void GameControl::StartRandomGame() {
    // ReadData sets gameType to normal for random games too, so levelType is what tells them
    // apart; OnWin uses it to choose the kind of the next deal.
    levelType = LevelType::RandomLevel;
    ReadData();
    SolvableData* sets = SolvableData::Instance();
    std::shared_ptr<CardSolvableRound> round = sets ? sets->GetRandomRound() : nullptr;
    Messenger::Broadcast("TotalOpening");
    StartDeal(round);
    SendStart(round.get());
    if (uiBars) uiBars->DealinfoText(1);
}

void GameControl::OpenDailyCalendar() {
    const NtpClient* clock = NtpClient::Instance();
    // The calendar opens only when the clock exists and running() returns 0; otherwise the request
    // ends with a log entry.
    if (!clock || clock->running() != 0) {
        spdlog::info("daily: the calendar clock holds no reading; the calendar stays closed");
        return;
    }
    if (UIDaily* calendar = Calendar()) calendar->Show(true);
}

// Creates the calendar on first use. SetName gives it the name that FindChild looks for, so later
// calls return the same dialog with its hooks already set. The result may be null when the
// template cannot be created, which callers have to test.
UIDaily* GameControl::Calendar() {
    if (GameObject* made = gameObject()->FindChild(kCalendar)) return made->GetComponent<UIDaily>();
    UIDaily* calendar = UIDialog::Create<UIDaily>(gameObject(), kCalendarTemplate);
    if (!calendar) return nullptr;
    calendar->gameObject()->SetName(kCalendar);
    if (uiControl) uiControl->uiDaily = calendar->gameObject();
    UIDaily::Hooks& hooks = calendar->hooks;
    hooks.showBanner = [this] {
        if (uiControl) uiControl->ShowBanner();
    };
    hooks.hideBanner = [this] {
        if (uiControl && uiControl->onBanner) uiControl->onBanner(false);
    };
    hooks.beforeShow = [] {
        if (DataStatistics* progress = DataStatistics::Instance(); progress && progress->IsNewPlayer())
            progress->SetSignStreak();
    };
    hooks.startDailyGame = [this](const engine::LocalDate& date) { StartDailyGame(date); };
    // Leaving the calendar that the victory screen led to, without a game, opens the new-game menu.
    hooks.closedWithoutGame = [this] {
        // gameload is cleared before the menu opens, so one visit from the victory screen leads to
        // the menu once. Closing the calendar at other times does nothing more.
        if (!UIGameWin::gameload) return;
        UIGameWin::gameload = false;
        if (uiControl) uiControl->ShowGameMenu();
    };
    return calendar;
}

bool GameControl::BottomBarShown() const {
    return uiControl && uiControl->uiBottom && uiControl->uiBottom->activeInHierarchy();
}

// Does not go through ReadData, so starting a daily game changes no difficulty points and keeps
// the given date rather than today's. That date is what the saved game and the victory screen
// receive later.
void GameControl::StartDailyGame(const engine::LocalDate& dt) {
    ShowCards(true);
    gameType = GameType::daily;
    gameDateTime = dt;
    spdlog::info("fernhollow: dt.DayOfYear = {}", dt.dayOfYear);
    SolvableData* sets = SolvableData::Instance();
    // The day of the year selects the deal, and LoadGame repeats this lookup from the saved date
    // to find the same round again.
    std::shared_ptr<CardSolvableRound> round = sets ? sets->GetDailyRound(dt.dayOfYear) : nullptr;
    Messenger::Broadcast("TotalOpening");
    SendStart(round.get());
    StartDeal(round);
    if (uiBars) uiBars->DealinfoText(2);
    levelType = LevelType::dailyLevel;
}

void GameControl::SendStart(const CardSolvableRound* round) {
    GAEvent* events = GAEvent::Instance();
    // A purely shuffled deal has no identifier to report, so no start event is sent for it.
    if (!events || !round) return;
    const GAEvent::Deal deal{round->id, round->roundId};
    events->SendProgression(Progression::Start, GetCurrentGroup(round->id), &deal);
}

void GameControl::StartDeal(std::shared_ptr<CardSolvableRound> round) {
    // A deal started while another one runs replaces it.
    engine::Routines::StopTag("deal_game");
    engine::Routines::StopTag("deal");
    // A restart or a delayed deal that is still pending would otherwise lay its cards over this
    // one. The flags a stopped restart leaves raised are lowered when the Deal routine finishes.
    engine::SecondsScheduler::StopTag("restart_game");
    engine::SecondsScheduler::StopTag("first_deal");
    engine::SecondsScheduler::StopTag("next_deal");
    // Raised here rather than in the routine, so it already holds during the interstitial wait.
    // Until Deal lowers it, SaveGameState writes nothing and a half-laid table cannot replace the
    // stored game.
    dealing_ = true;
    engine::Routines::Start(gameObject(), GameControlRoutines::Deal(this, std::move(round)), "deal_game");
}

// Judges a shuffled layout by three signs: more than five fits from the stock onto column tops,
// more than one fit between column tops, and at least one ace within reach. Two of the three are
// enough.
bool GameControl::CheckAble2Win(const std::vector<CardBase*>& rest,
                                const std::vector<std::vector<CardBase*>>& anchorList) {
    std::vector<const CardBase*> tops;
    for (const auto& column : anchorList) tops.push_back(column.empty() ? nullptr : column.back());
    // Only aces on column tops or in the stock are counted; one lying deeper in a column is left
    // out.
    int countAce = 0;
    for (const CardBase* top : tops)
        if (top && top->rank == 1) ++countAce;
    for (const CardBase* c : rest)
        if (c->rank == 1) ++countAce;
    int moveableRowCards = 0;
    // Counts pairs, not cards: a red 6 on top of one column that fits two black 7s adds 2. The
    // stock loop below counts in the same way.
    for (size_t i = 0; i < tops.size(); ++i)
        for (size_t j = 0; j < tops.size(); ++j)
            if (i != j && ColumnTakes(tops[j], tops[i])) ++moveableRowCards;
    int moveableDeckCards = 0;
    for (const CardBase* c : rest)
        for (const CardBase* top : tops)
            if (ColumnTakes(top, c)) ++moveableDeckCards;
    spdlog::debug("fernhollow: CheckAble2Win countAce = {}, moveableRowCards = {}, moveableDeckCards = {}", countAce,
                  moveableRowCards, moveableDeckCards);
    // Each comparison adds 0 or 1. With 6 stock fits, 1 column fit and 1 ace the sum is 1 + 0 + 1
    // = 2, which passes; with 5 stock fits it would be 1 and the cards are shuffled again.
    const int held = (moveableDeckCards > 5) + (moveableRowCards > 1) + (countAce > 0);
    return held >= 2;
}

engine::Routine GameControlRoutines::Deal(GameControl* self, std::shared_ptr<CardSolvableRound> round) {
    co_await WaitForInterstitial();

    Stats* stats = Stats::Instance();
    // Stops the game clock before the table is replaced, so the dealing time is not added to a
    // game.
    if (!stats->pause) stats->Pause();
    // A game that was dealt or resumed but not won is booked as lost, daily games excepted. The
    // test needs the old isWin and gameInit values, so it has to stay above the lines that reset
    // them.
    if (!self->gameInit && !self->isWin && self->gameType != GameControl::GameType::daily)
        if (TotalStats* total = TotalStats::Instance()) {
            const GameSetting* setting = GameSetting::Instance();
            total->SetGameStats(setting ? setting->cardMode : 1, false, 0, 0, 0);
        }

    self->moving = false;
    self->isWin = false;
    // Blocks undo, hints and the completion prompt while the cards are being dealt.
    self->autoPlaying = true;
    self->gameInit = false;
    ResetGameCounters();
    stats->Pause();
    stats->Reset();
    self->movingList.clear();
    if (self->uiHint) self->uiHint->Show(false);
    if (self->uiAutoComplete) self->uiAutoComplete->Show(false, nullptr);
    self->ResetTable();
    // Copies the pointers, so the shuffling below leaves the order of deck alone.
    std::vector<CardBase*> working = self->deck;

    while (true) {
        Utils::Shuffle(working);
        std::vector<std::vector<CardBase*>> layout;
        size_t next = 0;
        for (size_t i = 0; i < self->cardAnchorList.size(); ++i) {
            auto& column = layout.emplace_back();
            // Column i takes i + 1 cards. With seven columns that is 1 + 2 + ... + 7 = 28 cards,
            // and the other 24 form the stock.
            for (size_t k = 0; k <= i && next < working.size(); ++k) column.push_back(working[next++]);
        }
        const std::vector<CardBase*> rest(working.begin() + static_cast<long>(next), working.end());
        if (GameControl::CheckAble2Win(rest, layout)) break;
        // Gives up a frame after each rejected shuffle, so a run of bad layouts does not freeze
        // the screen.
        co_await engine::NextFrame();
    }

    for (CardAnchor* column : self->cardAnchorList) column->Clear();
    // Kept in a member because StartDeal is given its address and the animation goes on over later
    // frames. A null round passes a null pointer instead.
    self->dealRound_ = round ? round->ToDealRound() : DealRound{};
    if (round && !round->HasStockOrder())
        spdlog::info("fernhollow: deal {} does not fix its stock; the stock is shuffled", round->roundId);
    self->dealCardAni->StartDeal(working, self->cardDeck, self->cardAnchorList, round ? &self->dealRound_ : nullptr);
    co_await engine::Until([self] { return self->dealCardAni->finish; });

    for (CardAnchor* column : self->cardAnchorList) column->SetRefresh();
    self->cardDeck->SetRefresh();
    engine::PlayerPrefs& store = Store();
    // An empty score text makes LoadGame return false at its first test, so the previous game can
    // no longer be resumed once this one has been dealt.
    store.SetString(Stats::saveDataName, "");
    MoveHistory::Instance()->Clear();
    // Stores the fresh deal under the stock's and the columns' own types. These texts are the
    // snapshot that Restart reads back, so they have to be taken before the player can move a
    // card.
    store.SetString(self->cardDeck->type, self->cardDeck->ToJsonString());
    for (CardAnchor* column : self->cardAnchorList) store.SetString(column->type, column->ToJsonString());
    store.Save();
    self->autoPlaying = false;

    co_await engine::NextFrame();
    // Until this point currentRound still names the previous deal, so events sent during the
    // dealing animation are attributed to that one.
    self->currentRound = round;
    self->dealing_ = false;
    if (round) {
        if (round->roundType == CardSolvableRound::RoundType::daily) {
            UmengEvent::UmengOnEvent(UmengEvent::GAME_TOTAL_DAILY, round->roundId);
            UmengEvent::UmengOnEvent("game_start_daily", self->fromDailyNotice ? "notice" : "menu");
        } else {
            UmengEvent::UmengOnEvent(round->roundType == CardSolvableRound::RoundType::Random
                                         ? UmengEvent::GAME_TOTAL_RANDOM
                                         : UmengEvent::GAME_TOTAL_NORMAL,
                                     round->roundId);
        }
    }
    spdlog::info("fernhollow: dealt {}", round ? round->roundId : std::string("a shuffled deal"));
    Messenger::Broadcast("start_game");
}

// ---------------------------------------------------------------------------------------------
// Restart.

void GameControl::RestartGame() {
    // A won game or an empty table has nothing to restart.
    if (isWin || gameInit) return;
    if (uiAutoComplete && uiAutoComplete->IsShow()) uiAutoComplete->Show(false, nullptr);
    engine::SecondsScheduler::StopTag("restart_game");
    // Both flags go up before the routine waits for the interstitial, so no save, undo or hint can
    // get in between. Each way out of Restart lowers them again.
    dealing_ = true;
    autoPlaying = true;
    engine::SecondsScheduler::Start(gameObject(), GameControlRoutines::Restart(this), "restart_game");
}

engine::Routine GameControlRoutines::Restart(GameControl* self) {
    co_await WaitForInterstitial();

    engine::PlayerPrefs& store = Store();
    // Entry 0 is the stock and entry i + 1 is column i. The restore below relies on these
    // positions.
    std::vector<std::pair<std::string, std::string>> snapshot;
    snapshot.emplace_back(self->cardDeck->type, store.GetString(self->cardDeck->type));
    for (CardAnchor* column : self->cardAnchorList) snapshot.emplace_back(column->type, store.GetString(column->type));
    std::string badKey, why;
    // The snapshot is checked as a whole before the table is touched. If it fails, the current
    // cards are still in place when the new deal starts.
    if (!SavedGame::CheckTable(snapshot, badKey, why)) {
        spdlog::error("fernhollow: the restart snapshot under \"{}\" cannot be used ({}); a new game is dealt", badKey,
                      why);
        self->autoPlaying = false;
        self->dealing_ = false;
        // StartDeal stops the tag "restart_game", under which this very routine runs, so no
        // further work may follow this call.
        self->StartNewGame(false);
        co_return;
    }

    MoveHistory::Instance()->Clear();
    self->movingList.clear();
    self->ResetTable();
    // Only the stock and the columns are refilled. The waste and the foundations stay as
    // ResetTable left them, which is empty, as they are after a deal.
    self->cardDeck->FromJsonString(snapshot[0].second, self->deck);
    for (size_t i = 0; i < self->cardAnchorList.size(); ++i)
        self->cardAnchorList[i]->FromJsonString(snapshot[i + 1].second, self->deck);

    co_await engine::NextFrame();
    Stats::Instance()->Reset();
    // Blanks the stored game, so the position from before the restart cannot be resumed at the
    // next launch.
    self->SetEmptyHistory();
    self->autoPlaying = false;
    self->dealing_ = false;
    for (CardSlot* pile : MoveRule::Instance()->allCardSlot) pile->SetRefresh();
    UmengEvent::UmengOnEvent(ByKind(self->LevelId(), UmengEvent::GAME_REPLAY_NORMAL, UmengEvent::GAME_REPLAY_DAILY,
                                    UmengEvent::GAME_REPLAY_RANDOM),
                             self->LevelIdText());
    // Restarting a known round changes the difficulty points by minus DP_DOWN. Without a current
    // round, for instance after resuming a normal game, they stay as they are.
    if (self->currentRound)
        if (DataStatistics* progress = DataStatistics::Instance()) progress->UpdateDifficultyPoint(-progress->DP_DOWN);
    spdlog::info("fernhollow: restarted {}", self->LevelIdText());
}

// Falls back to the last recorded round when no round object is held, as after resuming a normal
// game, and to 0 when there is no progress record either.
int GameControl::LevelId() const {
    if (currentRound) return currentRound->id;
    const DataStatistics* progress = DataStatistics::Instance();
    return progress ? progress->GetLastRoundId() : 0;
}

std::string GameControl::LevelIdText() const {
    return currentRound ? currentRound->roundId : GAEvent::LevelIdText(LevelId());
}

// ---------------------------------------------------------------------------------------------
// Undo and leaving.

void GameControl::UndoMove() {
    // autoPlaying is also set while dealing, restarting and showing a flying hint, so undo is
    // blocked in those phases too.
    if (autoPlaying || isWin) return;
    MoveHistory* history = MoveHistory::Instance();
    std::optional<Move> move = history->Pop();
    if (!move) return;
    if (AudioSourcePool* pool = AudioSourcePool::Instance()) pool->PlaySound(kUndoSound);
    MoveRule* rule = MoveRule::Instance();
    // The move has already been taken off the history here, so a record with a bad pile number is
    // used up and the next undo goes on with the one before it.
    if (move->to < 0 || move->to >= static_cast<int>(rule->allCardSlot.size())) {
        spdlog::error("fernhollow: undo of a move to pile {} that does not exist", move->to);
        return;
    }
    rule->allCardSlot[move->to]->ReverseMove(*move);
    // Only points that were gained are taken back; a move that scored zero or less leaves the
    // score alone.
    if (move->score > 0) Stats::Instance()->MinusScore(move->score);
    // Piles 0 to 3 are the foundations, so undoing a move onto one of them reports one collected
    // card less.
    if (move->to >= 0 && move->to <= 3) Messenger::Broadcast<int>("CollectingCard", -1);
    if (GAData* counters = GAData::Instance()) counters->AddStyleCount();
}

void GameControl::SaveGameState() {
    // Pausing comes first, so the time written by SaveHistory no longer runs on. The clock is
    // paused even if the test below prevents the save.
    Stats::Instance()->Pause();
    if (!gameInit && !isWin && !dealing_) SaveHistory();
}

bool GameControl::OnEscapeKeyDown() {
    SaveGameState();
    // TODO: notification 10002 with the notifications.
    UITipQuit::Prompt(gameObject());
    return true;
}

// ---------------------------------------------------------------------------------------------
// The saved game.

std::vector<CardSlot*> GameControl::SavedPiles() const {
    // Lists the columns, the foundations, the waste and the stock. Its users pair each pile with a
    // key, so the order does not matter to them; LoadGame builds its own list because Restore
    // finds the texts by position.
    std::vector<CardSlot*> piles(cardAnchorList.begin(), cardAnchorList.end());
    piles.insert(piles.end(), cardSiteList.begin(), cardSiteList.end());
    piles.push_back(cardDraw);
    piles.push_back(cardDeck);
    return piles;
}

void GameControl::SaveHistory() {
    // The texts are all prepared before the first one goes into the store, so what is written
    // describes a single moment of the game.
    std::vector<std::pair<std::string, std::string>> entries;
    const std::string jStats = Stats::Instance()->ToJsonString();
    entries.emplace_back(Stats::saveDataName, jStats);
    for (CardSlot* pile : SavedPiles()) entries.emplace_back(SavedGame::PileKey(pile->type), pile->ToJsonString());
    entries.emplace_back(SavedGame::kGameType, std::to_string(static_cast<int>(gameType)));
    entries.emplace_back(SavedGame::kDateTime, SavedGame::FormatDate(gameDateTime));
    engine::PlayerPrefs& store = Store();
    for (const auto& [key, text] : entries) {
        spdlog::debug("fernhollow: SaveHistory saveKey = {}, {}", key, text);
        store.SetString(key, text);
    }
    spdlog::debug("fernhollow: Stats.Instance.saveDataName = {}, jStats = {}", Stats::saveDataName,
                  store.GetString(Stats::saveDataName));
    // One transaction: a kill leaves the older saved game or this one, never a mixture.
    if (!store.Save()) spdlog::error("fernhollow: the saved game could not be written; it is tried again later");
}

// Checks everything the saved game consists of before changing anything: up to the first
// assignment to gameType, each failure returns false with the table and the flags as they were.
// Empty entries are the ordinary case of no saved game and end without an error, while unreadable
// ones are logged.
bool GameControl::LoadGame() {
    spdlog::debug("fernhollow: LoadGameLoadGameLoadGame");
    engine::PlayerPrefs& store = Store();
    const std::string jStats = store.GetString(Stats::saveDataName);
    if (jStats.empty()) return false;
    // Read in this order: the stock, the waste, the columns, the foundations.
    std::vector<CardSlot*> order{cardDeck, cardDraw};
    order.insert(order.end(), cardAnchorList.begin(), cardAnchorList.end());
    order.insert(order.end(), cardSiteList.begin(), cardSiteList.end());
    std::vector<std::pair<std::string, std::string>> piles;
    for (CardSlot* pile : order) {
        const std::string key = SavedGame::PileKey(pile->type);
        std::string text = store.GetString(key);
        spdlog::debug("fernhollow: LoadGame {} = {}", key, text);
        if (text.empty()) return false;
        piles.emplace_back(key, std::move(text));
    }
    const std::string type = store.GetString(SavedGame::kGameType);
    if (type.empty()) return false;
    const std::string date = store.GetString(SavedGame::kDateTime);
    if (date.empty()) return false;

    const std::optional<int> parsedType = SavedGame::ParseGameType(type);
    if (!parsedType) {
        spdlog::error("fernhollow: the saved game under \"{}\" has the game type \"{}\"; it is not resumed",
                      SavedGame::kGameType, type);
        return false;
    }
    const std::optional<engine::LocalDate> parsedDate = SavedGame::ParseDate(date);
    if (!parsedDate) {
        spdlog::error("fernhollow: Loadgame datetime parse error. datetime = {}", date);
        return false;
    }
    // The score text is parsed here only to test it. Restore has already emptied the table when it
    // reads the text, so an unusable record must be found now.
    if (!engine::FromJson<StatsData>(jStats)) {
        spdlog::error("fernhollow: the saved game under \"{}\" is not a score record; it is not resumed",
                      Stats::saveDataName);
        return false;
    }
    std::string badKey, why;
    if (!SavedGame::CheckTable(piles, badKey, why)) {
        spdlog::error("fernhollow: the saved game under \"{}\" {}; it is not resumed", badKey, why);
        return false;
    }

    gameType = static_cast<GameType>(*parsedType);
    gameDateTime = *parsedDate;
    // Marks a game as present, so it can be saved again, restarted, or booked as lost if the
    // player deals a new one.
    gameInit = false;
    // A daily challenge is its day's deal: the round names the win in the log, the counters and analytics.
    if (gameType == GameType::daily) {
        SolvableData* sets = SolvableData::Instance();
        currentRound = sets ? sets->GetDailyRound(gameDateTime.dayOfYear) : nullptr;
        levelType = LevelType::dailyLevel;
    }
    std::vector<std::string> texts;
    for (auto& [key, text] : piles) texts.push_back(std::move(text));
    // The restore works on its own copies of the texts, because this function returns while the
    // routine still has to wait for a frame.
    engine::Routines::Start(gameObject(), GameControlRoutines::Restore(this, std::move(texts), jStats), "load_game");
    return true;
}

engine::Routine GameControlRoutines::Restore(GameControl* self, std::vector<std::string> texts, std::string stats) {
    self->autoPlaying = false;
    self->moving = false;
    self->isWin = false;
    self->movingList.clear();
    self->ShowCards(true);
    co_await engine::NextFrame();

    // texts: the stock, the waste, the columns 7..13, the foundations 0..3.
    self->ResetTable();
    self->cardDeck->FromJsonString(texts[0], self->deck);
    self->cardDraw->FromJsonString(texts[1], self->deck);
    // With seven columns the foundations start at 2 + 7 = 9, so they take texts 9 to 12, and the
    // columns below take 2 to 8.
    for (size_t i = 0; i < self->cardSiteList.size(); ++i)
        self->cardSiteList[i]->FromJsonString(texts[2 + self->cardAnchorList.size() + i], self->deck);
    for (size_t i = 0; i < self->cardAnchorList.size(); ++i)
        self->cardAnchorList[i]->FromJsonString(texts[2 + i], self->deck);
    // The moves made before the game was saved are not brought back, so undo reaches only as far
    // as the resumed position.
    MoveHistory::Instance()->Clear();
    Stats::Instance()->FromJsonString(stats);
    spdlog::info("fernhollow: resumed the saved game ({})",
                 self->gameType == GameControl::GameType::daily
                     ? "daily challenge of " + SavedGame::FormatDate(self->gameDateTime)
                     : std::string("normal"));
    Messenger::Broadcast("start_game");
    ResetGameCounters();
}

// Removes the stored entries altogether, whereas SetEmptyHistory keeps the keys with empty texts.
// LoadGame refuses a game whose entries are empty.
void GameControl::ResetData() {
    engine::PlayerPrefs& store = Store();
    store.DeleteKey(Stats::saveDataName);
    for (CardSlot* pile : SavedPiles()) store.DeleteKey(SavedGame::PileKey(pile->type));
    store.DeleteKey(SavedGame::kGameType);
    store.DeleteKey(SavedGame::kDateTime);
    store.Save();
}

void GameControl::SetEmptyHistory() {
    engine::PlayerPrefs& store = Store();
    for (CardSlot* pile : SavedPiles()) store.SetString(SavedGame::PileKey(pile->type), "");
    store.SetString(SavedGame::kGameType, "");
    store.SetString(SavedGame::kDateTime, "");
    // Unlike ResetData, this also blanks the entry of the move history.
    store.SetString(MoveHistory::saveDataName, "");
    store.SetString(Stats::saveDataName, "");
    store.Save();
}

// ---------------------------------------------------------------------------------------------
// Win and automatic completion.

bool GameControl::CheckGameWin() {
    // Later calls after the win answer true here without sending the events or booking the win
    // again.
    if (isWin) return true;
    if (cardSiteList.size() != 4) return false;
    for (CardSite* site : cardSiteList) {
        const CardBase* top = site->GetTopCard();
        // A king on top of all four foundations is taken as the finished game; the cards
        // underneath are not counted. An empty foundation ends the test at once.
        if (!top || top->rank != 13) return false;
    }
    // Set before the broadcast and OnWin, so a listener that asks again gets true at the first
    // line and does not start a second booking.
    isWin = true;
    autoPlaying = false;
    Messenger::Broadcast("finish_game");
    if (uiAutoComplete && uiAutoComplete->IsShow()) uiAutoComplete->Show(false, nullptr);
    // Read before OnWin, which clears currentRound at its end.
    const int id = LevelId();
    UmengEvent::UmengOnEvent(
        ByKind(id, UmengEvent::GAME_SUCESS_NORMAL, UmengEvent::GAME_SUCESS_DAILY, UmengEvent::GAME_SUCESS_RANDOM),
        LevelIdText());
    if (GAEvent* events = GAEvent::Instance()) {
        if (currentRound) {
            const GAEvent::Deal deal{currentRound->id, currentRound->roundId};
            events->SendProgression(Progression::Complete, GetCurrentGroup(id), &deal);
        } else {
            events->SendProgression(Progression::Complete, GetCurrentGroup(id), nullptr);
        }
    }
    OnWin();
    return true;
}

void GameControl::OnWin() {
    const std::string level = LevelIdText();  // before the progress record forgets the last deal
    const bool daily = currentRound && currentRound->roundType == CardSolvableRound::RoundType::daily;
    DataStatistics* progress = DataStatistics::Instance();
    if (progress && progress->IsNewPlayer()) progress->SetWinResult(daily);
    Stats* stats = Stats::Instance();
    if (UIGameWin* win = VictoryScreen()) {
        // The victory screen books the win and leads on to the next game.
        UIGameWin::WonGame& game = win->wonGame;
        game.daily = gameType == GameType::daily;
        game.date = gameDateTime;
        // The cast carries the number over unchanged, so LevelType and UIGameWin::DealSource must
        // keep matching values.
        game.source = static_cast<UIGameWin::DealSource>(static_cast<int>(levelType));
        // Only a normal round passes on the winning id; daily and random rounds, and a game
        // without a round, pass -1.
        game.winningID = currentRound && currentRound->roundType == CardSolvableRound::RoundType::normal
                             ? SolvableData::winningID
                             : -1;
        UIGameWin::Hooks& hooks = win->hooks;
        // The hooks and the game's data are filled in before Show, so the screen finds them ready
        // from its first moment.
        hooks.clearSavedGame = [this] { SetEmptyHistory(); };
        hooks.hideCards = [this] { ShowCards(false); };
        hooks.refreshDailyTip = [this] { ShowDailyBottomTip(); };
        hooks.openCalendar = [this] { OpenDailyCalendar(); };
        hooks.startNewGame = [this] { StartNewGame(true); };
        hooks.startRandomGame = [this] { StartRandomGame(); };
        hooks.showBanner = [this] {
            if (uiControl) uiControl->ShowBanner();
        };
        hooks.hideBanner = [this] {
            if (uiControl && uiControl->onBanner) uiControl->onBanner(false);
        };
        win->Show(true);
        win->SetData();
    } else {
        // Without the screen the win is booked here and the next deal follows.
        stats->Pause();
        stats->SetWin();
        if (TotalStats* total = TotalStats::Instance()) {
            const GameSetting* setting = GameSetting::Instance();
            total->SetGameStats(setting ? setting->cardMode : 1, true, stats->score, stats->moves, stats->timeElapse);
        }
        SetEmptyHistory();
        // Copied now because levelType may change before the delay is over. The call is tagged
        // "next_deal", so a deal, restart or resume in the meantime cancels it.
        const LevelType next = levelType;
        engine::SecondsScheduler::WaitFor(
            kNextDealAfterWin,
            [this, next] {
                if (next == LevelType::RandomLevel)
                    StartRandomGame();
                else
                    StartNewGame(true);
            },
            gameObject(), "next_deal");
    }
    spdlog::info("fernhollow: game won: {}, score {}, moves {}, time {}", level, stats->score, stats->moves,
                 Stats::FormatElapsed(stats->timeElapse));
    // The round is released last, since the data for the victory screen above still needs it. From
    // here LevelId answers from the progress record.
    currentRound = nullptr;
}

// Looks for an existing screen before creating one from the template. A null result makes OnWin
// book the win itself and schedule the next deal.
UIGameWin* GameControl::VictoryScreen() {
    if (GameObject* made = gameObject()->FindChild(kVictoryScreen)) return made->GetComponent<UIGameWin>();
    return UIDialog::Create<UIGameWin>(gameObject(), kVictoryScreen);
}

// Decides whether the rest of the game can be played automatically, and shows or hides the prompt
// to match. Since the prompt is hidden as soon as the conditions fail, a position changed by undo
// takes the offer back.
bool GameControl::CheckGamePoint() {
    if (isWin || autoPlaying) return false;
    bool ready = true;
    for (CardAnchor* column : cardAnchorList)
        if (column->HaveUnflipCard()) ready = false;
    if (ready) {
        const GameSetting* setting = GameSetting::Instance();
        // With cardMode 1, or without settings, face-up columns are enough. In other modes the
        // stock must be empty and the waste may hold at most one card: a waste of 1 passes, a
        // waste of 2 does not.
        const bool drawOne = !setting || setting->cardMode == 1;
        ready = drawOne || (cardDeck && cardDeck->Count() == 0 && cardDraw && cardDraw->Count() < 2);
    }
    if (ready) spdlog::debug("fernhollow: Reach game point!!!!!!!!");
    if (!uiAutoComplete) return ready;
    if (!ready)
        uiAutoComplete->Show(false, nullptr);
    else if (!uiAutoComplete->IsShow())
        uiAutoComplete->Show(true, [this](bool accepted) {
            if (accepted) StartAutoPlaying();
        });
    return ready;
}

void GameControl::StartAutoPlaying() {
    // Set before the routine starts, so undo, hints and CheckGamePoint are already blocked in the
    // meantime.
    autoPlaying = true;
    if (uiHint) uiHint->Show(false);
    engine::Routines::Start(gameObject(), GameControlRoutines::AutoPlay(this), "auto_playing");
}

// Plays one card at a time: while a card is in flight the loop only advances it. Otherwise it
// tests for the win, then tries the waste, then the columns, and at last turns the stock. Sending
// a card up goes back to the top of the loop, so the win test runs again after each landing.
engine::Routine GameControlRoutines::AutoPlay(GameControl* self) {
    if (self->isWin) co_return;
    MoveRule* rule = MoveRule::Instance();
    auto flyToSite = [self](CardSlot* from, CardBase* card, CardSlot* site) {
        // Recorded like a move of the player, with the source and target pile indexes and one
        // card.
        MoveHistory::Instance()->Add(
            Move::CreateMove(from->anchorIndex, site->anchorIndex, 1, false, 0, false, -1, true));
        auto mover = std::make_unique<MoveCardCtrl>(site);
        mover->speedRate = 2;
        from->PopCards(1);
        from->SetRefresh();
        card->SetHighestDepth();
        // The card belongs to the foundation from the start of its flight, so rules and the win
        // test see the new position at once. The pile is refreshed only when the flight ends.
        site->AddCards({card}, -1);
        mover->SmartMove({card}, [site](MoveCardCtrl::State) { site->SetRefresh(); });
        // movingList takes ownership of the mover, which has to stay alive until its flight is
        // over.
        self->movingList.push_back(std::move(mover));
    };
    while (true) {
        if (!self->movingList.empty()) {
            MoveCardCtrl* first = self->movingList.front().get();
            first->OnUpdate();
            co_await engine::NextFrame();
            // During the frame wait a new deal may have emptied the list and destroyed this mover.
            // Comparing the addresses first ensures that first->state is read only while the mover
            // is still at the front.
            if (!self->movingList.empty() && self->movingList.front().get() == first &&
                first->state == MoveCardCtrl::State::none)
                self->movingList.erase(self->movingList.begin());
            continue;
        }
        if (self->CheckGameWin()) co_return;
        if (CardBase* top = self->cardDraw->GetTopCard()) {
            CardSlot* site = nullptr;
            if (rule->SmartMoveSite(top, self->cardDraw, site) && site) {
                flyToSite(self->cardDraw, top, site);
                spdlog::debug("fernhollow: DoAutoPlaying SmartMoveSite = {}", top->ToString());
            }
        }
        spdlog::trace("fernhollow: loop DoAutoPlaying 3");
        if (!self->movingList.empty()) continue;
        for (CardAnchor* column : self->cardAnchorList) {
            CardBase* top = column->GetTopCard();
            CardSlot* site = nullptr;
            if (top && rule->SmartMoveSite(top, column, site) && site) {
                flyToSite(column, top, site);
                // Stops after one card, so the columns are looked at afresh once it has landed.
                break;
            }
        }
        if (!self->movingList.empty()) continue;
        // Reached only when neither the waste nor a column had a card to send up. An empty stock
        // is pressed as a pile, otherwise its top card is tapped, and the next round looks at the
        // waste again.
        if (self->cardDeck->Count() == 0)
            self->cardDeck->OnPress();
        else
            self->cardDeck->OnTapCard(self->cardDeck->GetTopCard());
        co_await engine::NextFrame();
        if (self->isWin) co_return;
    }
}

// ---------------------------------------------------------------------------------------------
// Hints.

void GameControl::ShowHint() { DoShowHint(false); }

// Moves to a foundation are offered first; the moves between piles and the glowing stock are tried
// only if there is none. Nothing happens while another hint is showing, during automatic play,
// after a win or before the first game.
void GameControl::DoShowHint(bool autoHint) {
    if (!uiHint || uiHint->IsShowing() || autoPlaying || isWin || gameInit) return;
    if (!OnShowSiteHint(autoHint)) OnShowSmartMoveHint(autoHint);
}

// Looks at the columns from first to last and then at the waste, and shows the first face-up top
// card that a foundation accepts.
bool GameControl::OnShowSiteHint(bool autoHint) {
    MoveRule* rule = MoveRule::Instance();
    std::vector<CardSlot*> sources(cardAnchorList.begin(), cardAnchorList.end());
    sources.push_back(cardDraw);
    for (CardSlot* source : sources) {
        CardBase* top = source->GetTopCard();
        CardSlot* site = nullptr;
        if (top && top->flip && rule->SmartMoveSite(top, source, site) && site) {
            PlayShowHintAni({top}, site, autoHint);
            return true;
        }
    }
    return false;
}

bool GameControl::OnShowSmartMoveHint(bool autoHint) {
    MoveRule* rule = MoveRule::Instance();
    for (CardAnchor* column : cardAnchorList) {
        const std::vector<CardBase*> run = column->GetFlippedCards();
        CardSlot* target = nullptr;
        // A run is offered only onto a pile that already holds cards, so moving a column to an
        // empty place is not suggested. The waste card below has no such limit.
        if (!run.empty() && rule->SmartMove(run, column, target) && target && target->Count() > 0) {
            PlayShowHintAni(run, target, autoHint);
            return true;
        }
    }
    if (CardBase* top = cardDraw->GetTopCard()) {
        CardSlot* target = nullptr;
        if (rule->SmartMove({top}, cardDraw, target) && target) {
            PlayShowHintAni({top}, target, autoHint);
            return true;
        }
    }
    if (CardBase* top = cardDeck->GetTopCard()) {
        PlayShiningHintAni(static_cast<float>(top->width()), static_cast<float>(top->height()),
                           cardDeck->GetPosition());
        return true;
    }
    // The stock is empty here, so the waste card only lends its size; the glow is drawn at the
    // stock's place, where the player has to press next.
    if (CardBase* top = cardDraw->GetTopCard()) {
        PlayShiningHintAni(static_cast<float>(top->width()), static_cast<float>(top->height()),
                           cardDeck->GetPosition());
        return true;
    }
    return false;
}

void GameControl::PlayShowHintAni(const std::vector<CardBase*>& cardList, CardSlot* target, bool autoHint) {
    if (cardList.empty() || !uiHint) return;
    CardBase* first = cardList.front();
    const float width = static_cast<float>(first->width());
    const float height = static_cast<float>(first->height());
    // Stretches the frame by 50 for each card after the first: three cards give b = 100, so a card
    // 200 high gets a frame of 300. Below, the centre moves down by half of b, here 50, to keep
    // the top edge on the first card.
    const float b = 50.0f * static_cast<float>(cardList.size() - 1);
    uiHint->Show(true);
    uiHint->SetSize(width, height + b);
    Vector3 local = first->transform()->localPosition();
    if (cardList.size() > 1) local.y -= b / 2;
    // The shifted position is local to the card's parent, so that parent converts it for the hint,
    // which is placed in world coordinates.
    const engine::Transform* parent = first->transform()->parent();
    const Vector3 world = parent ? parent->TransformPoint(local) : local;
    uiHint->SetPosition(world);
    spdlog::debug("fernhollow: PlayShowHintAni width = {}, height = {}, topCardPosition = ({}, {})", width, height + b,
                  world.x, world.y);
    // A hint that comes by itself only glows. One the player asked for goes on to fly copies of
    // the cards to the target.
    if (autoHint) {
        uiHint->PlayShiningAni(true);
        return;
    }
    std::vector<CardBase*> copies;
    // Copies fly in place of the real cards, so the piles, the score and the history stay as they
    // are.
    for (CardBase* card : cardList) copies.push_back(card->Duplicate());
    hintCtrl->sourceSlot = target;
    // Holds back undo and further hints until the callback lowers it again. The callback captures
    // copies by value because it runs after this function has returned.
    autoPlaying = true;
    hintCtrl->HintMove(copies, uiHint->gameObject(), [this, copies](HintMoveCtrl::State) {
        for (CardBase* copy : copies) GameObject::Destroy(copy->gameObject());
        if (uiHint) uiHint->Show(false);
        autoPlaying = false;
    });
}

void GameControl::PlayShiningHintAni(float width, float height, Vector3 postion) {
    if (!uiHint) return;
    uiHint->Show(true);
    uiHint->SetSize(width, height);
    uiHint->SetPosition(postion);
    uiHint->PlayShiningAni(true);
}

engine::Routine GameControlRoutines::IdleHint(GameControl* self) {
    while (true) {
        co_await engine::Seconds(1);
        const GameSetting* setting = GameSetting::Instance();
        // Waits for the hint setting to be 1, the game clock to be running and no automatic play.
        // Each continue returns to the one-second wait above.
        if (!setting || setting->hint != 1 || Stats::Instance()->pause || self->autoPlaying) continue;
        const int32_t now = Now();
        // The second condition allows one hint per idle spell. After a press at 100 and a hint at
        // 200, lastHintTimeStamp is no longer below the press, so the next hint needs a new press
        // first.
        if (now - self->lastInputTimeStamp > GameControl::kIdleHintSeconds &&
            self->lastHintTimeStamp < self->lastInputTimeStamp) {
            self->lastHintTimeStamp = now;
            self->DoShowHint(true);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Daily notice, bottom tip, analytics groups.

bool GameControl::NeedShowDailyNotice() {
    GameSetting* setting = GameSetting::Instance();
    if (!setting) return false;
    const engine::LocalDate today = Today();
    // On the first launch today's date is stored, so the comparison below finds the same day and
    // no notice is due yet.
    if (setting->lastDailyNotice.empty()) {
        setting->lastDailyNotice = SavedGame::FormatDate(today);
        setting->Save();
    }
    spdlog::debug("fernhollow: NeedShowDailyNotice strLastDailyNotice = {}", setting->lastDailyNotice);
    const std::optional<engine::LocalDate> last = SavedGame::ParseDate(setting->lastDailyNotice);
    if (!last) {
        spdlog::warn("fernhollow: the last daily notice date \"{}\" is not a date; the notice is due",
                     setting->lastDailyNotice);
        // ShowDailyNotice then stores a valid date, so an unreadable one leads to a single notice
        // and not to one at each launch.
        return true;
    }
    // Compares calendar days for difference, not for age, so a stored date in the future also
    // makes the notice due.
    return last->year != today.year || last->month != today.month || last->day != today.day;
}

void GameControl::ShowDailyNotice() {
    if (uiBars) uiBars->ShowDailyNotice(true);
    if (GameSetting* setting = GameSetting::Instance()) {
        // Remembering today is what limits the notice to once a day.
        setting->lastDailyNotice = SavedGame::FormatDate(Today());
        setting->Save();
    }
}

void GameControl::ShowDailyBottomTip() {
    const engine::LocalDate today = Today();
    DataDaily* daily = DataDaily::Instance();
    const DataStatistics* progress = DataStatistics::Instance();
    // The tip is hidden when today's challenge is solved or when GameInfoCount() is exactly 1. If
    // both records are missing, it is shown.
    const bool hide =
        (daily && daily->Solved(today.year, today.month, today.day)) || (progress && progress->GameInfoCount() == 1);
    if (uiBars) uiBars->ShowTip(!hide);
}

std::string GameControl::GetCurrentGroup(int id) { return GAEvent::LevelGroup(id); }

}  // namespace VantorGame
