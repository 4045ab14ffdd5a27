/*
 * Moves the table's piles between the portrait and the landscape group of placeholders. BindPlaces
 * has to fill the two placeholder lists before a layout runs, because PlacePiles looks a
 * placeholder up there by the index TableLayout gives. ChangeCardSite starts Layout as a routine
 * on the controller's object; Layout switches the groups, reparents the piles and then asks the
 * controller twice to refresh the cards.
 */
#include "game/TableArrangement.h"

#include <string>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/routines/RoutineWait.h"
#include "engine/routines/Routines.h"
#include "game/GameControl.h"
#include "game/GameState.h"
#include "game/TableLayout.h"
#include "game/UIHint.h"
#include "sdk/ads/AdSdk.h"
#include "settings/GameSetting.h"
#include "table/CardSlot.h"
#include "table/MoveRule.h"

namespace VantorGame {

using engine::GameObject;

namespace {

bool LeftHanded() { return GameSetting::Get().leftHanded == 1; }

}  // namespace

void TableArrangement::BindPlaces() {
    // The placeholders "Slot0", "Slot1", ... of a group, inactive ones included (the landscape
    // arrangement hides two of them).
    auto places = [](GameObject* group, std::vector<GameObject*>& out) {
        // A list that is already filled is kept, so calling again adds no duplicates. A null group
        // leaves its list empty, and a later call can still fill it.
        if (!out.empty() || !group) return;
        for (int i = 0;; ++i) {
            GameObject* place = nullptr;
            for (size_t c = 0; c < group->childCount(); ++c)
                if (group->child(c)->name() == "Slot" + std::to_string(i)) place = group->child(c);
            // The first missing number ends the search, which keeps list index and slot number
            // equal: with Slot0, Slot1 and Slot3 only the first two are listed.
            if (!place) break;
            out.push_back(place);
        }
    };
    places(state_.uiCardSite, state_.allCardSlot);
    places(state_.uiCardSiteLandscape, state_.allCardSlotLandscape);
}

void TableArrangement::SetLayout() {
    if (state_.uiHint) state_.uiHint->Show(false);
    // TODO: the prompt lays itself out again once it has a landscape place.
    if (ctrl_.Orientation() == 1) BannerCtrl(1);
}

void TableArrangement::BannerCtrl(int index) {
    VantorSDK::AdSdk& sdk = VantorSDK::AdSdk::Get();
    // Zero shows the banner and any other value hides it, so the 1 from SetLayout hides it in
    // landscape.
    if (index != 0) {
        sdk.HideBanner();
    } else {
        sdk.ShowBanner();
    }
}

void TableArrangement::ChangeCardSite(int orientation) {
    // Without this stop, two Layout routines could overlap, and the older one would still place
    // the piles for an orientation already left.
    layoutRoutine_.Stop();
    // TODO: the top bar, the bottom bar and the options screen lay themselves out here once they
    // exist (they listen to the same event meanwhile).
    layoutRoutine_ = engine::Routines::Start(ctrl_.gameObject(), Layout(orientation), "layout");
}

engine::Routine TableArrangement::Layout(int orientation) {
    spdlog::info("fernhollow: RefreshCards Orientation = {}", orientation);
    co_await engine::NextFrame();
    if (orientation != 0)
        ChangeLandscapeLayout();
    else
        ChangePortraitLayout();
    co_await engine::Seconds(kRelayFirst);
    ctrl_.RefreshCards();
    // Counted from the first re-lay, so the second comes about 0.7 seconds after the piles moved.
    co_await engine::Seconds(kRelaySecond);
    ctrl_.RefreshCards();
}

bool TableArrangement::PlacePiles(const std::vector<GameObject*>& places, int orientation) {
    MoveRule& rule = MoveRule::Get();
    const bool left = LeftHanded();
    bool whole = true;
    for (int i = 0; i < static_cast<int>(rule.allCardSlot.size()); ++i) {
        const int place = TableLayout::Place(i, orientation, left);
        // For example, the waste (pile 5) goes to placeholder 20 in left-handed landscape, so with
        // fewer than 21 placeholders bound it is logged and keeps its old parent.
        if (place >= 0 && place < static_cast<int>(places.size()) && places[place]) {
            rule.allCardSlot[i]->SetParent(places[place]);
            continue;
        }
        spdlog::error("fernhollow: no placeholder {} for pile {} in the {} layout", place, i,
                      orientation == 1 ? "landscape" : "portrait");
        // The loop goes on after a miss, so one missing placeholder does not stop the other piles
        // from being placed.
        whole = false;
    }
    return whole;
}

void TableArrangement::ChangePortraitLayout() {
    if (state_.uiLogo) state_.uiLogo->SetActive(true);
    if (state_.uiCardSite) state_.uiCardSite->SetActive(true);
    if (state_.uiCardSiteLandscape) state_.uiCardSiteLandscape->SetActive(false);
    PlacePiles(state_.allCardSlot, 0);
    if (state_.uiHint) state_.uiHint->Show(false);
}

void TableArrangement::ChangeLandscapeLayout() {
    if (state_.uiLogo) state_.uiLogo->SetActive(false);
    if (state_.uiCardSite) state_.uiCardSite->SetActive(false);
    if (state_.uiCardSiteLandscape) state_.uiCardSiteLandscape->SetActive(true);
    std::vector<GameObject*>& places = state_.allCardSlotLandscape;
    // The whole group is switched on first because the hidden pair depends on the hand: 14 and 15
    // right-handed, 7 and 8 left-handed. Without this, a change to the left hand would leave 14
    // and 15 inactive, although piles 12 and 13 now lie there.
    for (GameObject* place : places)
        if (place) place->SetActive(true);
    PlacePiles(places, 1);
    // Hidden only after the piles are placed. Left-handed, the spare pile sits under placeholder 7
    // and disappears with it, which costs nothing since it holds no card.
    for (int hidden : TableLayout::HiddenPlaces(1, LeftHanded()))
        if (hidden >= 0 && hidden < static_cast<int>(places.size()) && places[hidden]) places[hidden]->SetActive(false);
    if (state_.uiHint) state_.uiHint->Show(false);
}

}  // namespace VantorGame
