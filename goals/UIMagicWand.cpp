/*
 * Carries out a use of the magic wand: UseItem books the change through BookUse, stores it, and
 * then hands the booking to PlayOut for the show. PlayOutRoutine waits out the figure and calls
 * back into PlayOut's land step, which flies the card and ends in Finish. running_ is set from
 * PlayOut until Finish or a new deal, and IsEnabled refuses another use while it is set.
 */
#include "goals/UIMagicWand.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/RoutineWait.h"
#include "engine/routines/Routines.h"
#include "goals/DataMagicWand.h"
#include "presentation/MessageDefine.h"
#include "sdk/bus/GAEvent.h"
#include "sdk/bus/Messenger.h"
#include "sdk/bus/UmengEvent.h"
#include "settings/GameSaveData.h"
#include "table/CardBase.h"
#include "table/CardSite.h"
#include "table/CardSlot.h"
#include "table/Move.h"
#include "table/MoveCardCtrl.h"
#include "table/MoveHistory.h"
#include "table/MoveRule.h"
#include "table/PileIndex.h"

namespace VantorGame {

namespace {

// The parameters are taken by value because the coroutine keeps its own copies across the waits,
// after PlayOut has returned. A face-up card reaches land after 2.0 s, a face-down one after 2.0 +
// 0.4 = 2.4 s.
engine::Routine PlayOutRoutine(UIMagicWand* self, UIMagicWand::Booked b, engine::Vector3 cardPlace,
                               std::function<void()> land) {
    if (engine::GameObject* w = self->wand.get()) {
        w->SetActive(true);
        w->transform()->SetPosition(cardPlace);
        // Turned about the vertical axis over the first column, so the figure stays on the table.
        const float x = b.from && b.from->anchorIndex == 7 ? -1.0f : 1.0f;
        w->transform()->SetLocalScale({x, 1, 1});
    }
    if (engine::Animator* a = self->anim.get()) a->Play("Open");
    co_await engine::Seconds(UIMagicWand::kFigureSeconds);
    if (!b.wasFaceUp) co_await engine::Seconds(UIMagicWand::kTurnSeconds);
    if (engine::GameObject* w = self->wand.get()) w->SetActive(false);
    land();
}

}  // namespace

void UIMagicWand::Awake() {
    Messenger::AddListener(MessageDefine::START_GAME, BusListener<>(this, [this] {
                               enabled = true;
                               expendCount = 0;
                               // A deal during a use's presentation ends it.
                               if (running_) {
                                   // This path does not go through Finish, so afterMove and its
                                   // win check do not run for a deal that is already gone.
                                   routine_.Stop();
                                   running_ = false;
                                   if (engine::GameObject* c = uiContent.get()) c->SetActive(false);
                               }
                           }));
    Messenger::AddListener(MessageDefine::FINISH_GAME, BusListener<>(this, [this] { enabled = false; }));
}

void UIMagicWand::OnDestroy() {
    Messenger::RemoveListener(MessageDefine::START_GAME, BusListener<>(this, {}));
    Messenger::RemoveListener(MessageDefine::FINISH_GAME, BusListener<>(this, {}));
}

void UIMagicWand::Bind() {
    engine::GameObject* self = gameObject();
    // Only empty references are looked up, so parts assigned beforehand stay. The wand comes
    // before the animator because the animator is read from the wand's object.
    if (!uiContent.get()) uiContent = engine::Ref<engine::GameObject>(self->FindChild("Content"));
    if (!wand.get()) wand = engine::Ref<engine::GameObject>(self->FindChild("Content/Wand"));
    if (!anim.get())
        if (engine::GameObject* w = wand.get())
            anim = engine::Ref<engine::Animator>(w->GetComponent<engine::Animator>());
    if (engine::GameObject* c = uiContent.get()) c->SetActive(false);
}

bool UIMagicWand::IsEnabled() const {
    // A missing autoCompleting hook counts as not completing.
    return enabled && !running_ && !(hooks.autoCompleting && hooks.autoCompleting());
}

std::optional<UIMagicWand::Booked> UIMagicWand::BookUse() {
    CardSlot* site = nullptr;
    CardBase* card = MoveRule::Get().FindMagicCard(site);
    CardSlot* from = card ? card->GetSourceSlot() : nullptr;
    // All checks come before the first change, so an empty result leaves piles and history as they
    // were.
    if (!card || !site || !from) return std::nullopt;
    auto& stack = from->cardStack;
    const auto at = std::find(stack.begin(), stack.end(), card);
    if (at == stack.end()) return std::nullopt;

    // Place and face are taken before the erase and the flip, which would both change them. In a
    // pile of five with the card at index 2, stackIndex is 2 and the two cards above it move down
    // by one.
    Booked b{card, from, site, static_cast<int>(at - stack.begin()), card->flip, false};
    stack.erase(at);
    if (!b.wasFaceUp) card->Flip(true, true);
    // Only columns turn up a new top card. If the card came from below the top, the top card is
    // the same as before, and flipped stays false when it already lies face up.
    if (PileIndex::IsColumn(from->anchorIndex))
        if (CardBase* top = from->GetTopCard(); top && !top->flip) {
            from->FlipTopCard(true);
            b.flipped = true;
        }
    MoveHistory::Get().Add(
        Move::CreateMove(from->anchorIndex, site->anchorIndex, 1, b.flipped, 0, false, b.stackIndex, b.wasFaceUp));
    // The card joins the foundation now; its picture stays where it was until the flight.
    site->AddCards({card}, -1);
    from->SetRefresh();
    return b;
}

void UIMagicWand::UseItem() {
    if (!IsEnabled()) return;
    DataMagicWand& data = DataMagicWand::Get();
    if (data.GetCount() <= 0) return;
    // The booking happens before anything is spent, so a use without a card leaves the wand count
    // and expendCount alone.
    std::optional<Booked> booked = BookUse();
    if (!booked) {
        spdlog::warn("fernhollow: the magic wand finds no card to bring to a foundation; no wand is spent");
        return;
    }
    // Counts the uses in this deal, as START_GAME sets it back to 0. Uses one and two have their
    // own event; the third and all later ones share RS_WAND_SINK_TIMES_3.
    ++expendCount;
    GAEvent& ga = GAEvent::Get();
    ga.SendUserResources(expendCount == 1   ? GAEvent::RS_WAND_SINK_TIMES_1
                         : expendCount == 2 ? GAEvent::RS_WAND_SINK_TIMES_2
                                            : GAEvent::RS_WAND_SINK_TIMES_3,
                         0);
    // The spent wand and the saved game with the move go to the store in one commit.
    data.StageCount(-1);
    if (hooks.saveGame) hooks.saveGame();
    // A failed commit is only logged: the table has already changed, so the presentation must
    // still run.
    if (!GameSaveData::Get().Commit())
        spdlog::error("fernhollow: the magic wand's use could not be stored; it is written with the next save");
    if (data.GetCount() == 0) UmengEvent::UmengOnEvent(UmengEvent::MAGIC_WAND_NUM_0);
    UmengEvent::UmengOnEvent(UmengEvent::MAGIC_WAND_USED, hooks.roundId ? hooks.roundId() : std::string());
    ga.SendUserResources(GAEvent::RS_WAND_SINK_GAME, 1);
    // The mask keeps the index within the four letters whatever the suit's value; suit 2, for
    // example, prints S.
    spdlog::info("fernhollow: magic wand brings {}{} from pile {} (place {}) to pile {}; {} wands left",
                 "DHSC"[static_cast<int>(booked->card->suit) & 3], booked -> card -> rank,
                 booked -> from -> anchorIndex, booked -> stackIndex, booked -> to -> anchorIndex, data.GetCount());
    PlayOut(*booked);
}

void UIMagicWand::PlayOut(Booked booked) {
    running_ = true;
    if (engine::GameObject* c = uiContent.get()) c->SetActive(true);
    engine::Vector3 place = booked.card->transform()->position();
    auto land = [this, booked] {
        CardBase* card = booked.card;
        CardSlot* to = booked.to;
        // A new deal or an undo during the figure moved the card elsewhere: nothing to fly.
        if (card->GetSourceSlot() != to || !to->moveCtrl) {
            Finish();
            return;
        }
        // Finish comes last, so running_ holds until the flight is over and both piles are
        // refreshed. The source pile is copied into the callback because booked belongs to the
        // land step.
        to->moveCtrl->SmartMove({card}, [this, to, from = booked.from](auto) {
            to->SetRefresh();
            from->SetRefresh();
            Finish();
        });
    };
    routine_ = engine::Routines::Start(gameObject(), PlayOutRoutine(this, booked, place, land), "magic wand");
    // With no routine nothing would ever call land, so the overlay would stay up and IsEnabled
    // would stay false. The move itself is already booked.
    if (!routine_) Finish();
}

void UIMagicWand::Finish() {
    // A flight's callback that arrives after a new deal has cleared running_ stops here and does
    // not call afterMove. Below, the flag is cleared before the hook, so the hook already sees the
    // use as ended.
    if (!running_) return;
    running_ = false;
    if (engine::GameObject* c = uiContent.get()) c->SetActive(false);
    if (hooks.afterMove) hooks.afterMove();
}

}  // namespace VantorGame
