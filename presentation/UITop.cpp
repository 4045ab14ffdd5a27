/*
 * Keeps one set of score, time and move texts and moves them between a portrait bar and a
 * landscape column. Awake binds the objects and listens for the hand switch, FixedUpdate fills the
 * texts, and SetLayout picks the container. LandScapeSwitchHand then sets the column's side
 * margins, both from SetLayout and from the message.
 */
#include "presentation/UITop.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/LayoutGroup.h"
#include "presentation/MessageDefine.h"
#include "presentation/Orientation.h"
#include "presentation/UIControl.h"
#include "sdk/bus/Messenger.h"
#include "settings/GameSetting.h"

namespace VantorGame {

namespace {

engine::Text* TextAt(engine::GameObject* root, const char* path) {
    engine::GameObject* o = root->FindChild(path);
    return o ? o->GetComponent<engine::Text>() : nullptr;
}

bool LeftHanded() {
    const GameSetting* setting = GameSetting::Instance();
    return setting && setting->leftHanded != 0;
}

// The screen root's orientation wins when there is one; otherwise it is taken from Orientation
// directly.
int LayoutInForce() {
    return UIControl::Instance ? UIControl::Instance->currentOrientation() : Orientation::CurrentOrientation();
}

}  // namespace

void UITop::Awake() {
    Bind();
    Messenger::AddListener(MessageDefine::LANDSCAPE_SWITCH_HAND,
                           BusListener<>(gameObject(), [this] { LandScapeSwitchHand(); }));
}

void UITop::OnDestroy() {
    // The callback is left empty because the lambda added in Awake was not kept; the message and
    // the object identify the listener.
    Messenger::RemoveListener(MessageDefine::LANDSCAPE_SWITCH_HAND, BusListener<>(gameObject(), {}));
}

// Fills only the references that are still empty, so ones set beforehand stay. The text paths
// start at TopBar, so they must be looked up before SetLayout moves the figures into the column.
// The column is bound before its layout group, which is read from it.
void UITop::Bind() {
    engine::GameObject* root = gameObject();
    if (!uiTopBar.get()) uiTopBar = engine::Ref<engine::GameObject>(root->FindChild("TopBar"));
    if (!uiSideFigures.get()) uiSideFigures = engine::Ref<engine::GameObject>(root->FindChild("SideFigures"));
    if (!layoutGroup.get() && uiSideFigures.get())
        layoutGroup = engine::Ref<engine::LayoutGroup>(uiSideFigures.get()->GetComponent<engine::LayoutGroup>());
    if (!uiScore.get()) uiScore = engine::Ref<engine::Text>(TextAt(root, "TopBar/Score/Value"));
    if (!uiTime.get()) uiTime = engine::Ref<engine::Text>(TextAt(root, "TopBar/Time/Value"));
    if (!uiMoves.get()) uiMoves = engine::Ref<engine::Text>(TextAt(root, "TopBar/Moves/Value"));
}

void UITop::FixedUpdate() {
    if (!readFigures) return;
    const Figures f = readFigures();
    if (auto* t = uiScore.get()) t->SetText(fmt::format("{0}", f.score));
    if (auto* t = uiMoves.get()) t->SetText(fmt::format("{0}", f.moves));
    if (auto* t = uiTime.get()) t->SetText(fmt::format("{0}", f.time));
}

void UITop::SetLayout() {
    const bool landscape = LayoutInForce() == Orientation::landscape;
    engine::GameObject* bar = uiTopBar.get();
    engine::GameObject* column = uiSideFigures.get();
    engine::GameObject* to = landscape ? column : bar;
    // The parent of each text is moved, not the text itself, so the whole figure goes along with
    // its value.
    if (to)
        for (auto* text : {uiScore.get(), uiTime.get(), uiMoves.get()})
            if (text && text->gameObject()->parent()) text->gameObject()->parent()->SetParent(to, false);
    if (bar) bar->SetActive(!landscape);
    if (column) column->SetActive(landscape);
    engine::LayoutGroup* group = layoutGroup.get();
    if (!group) return;
    // The column's own top and bottom margins stay; the sides are the layout's.
    engine::LayoutGroup::Padding p = group->padding();
    // Portrait keeps these zeros; in landscape the call below replaces them with the hand's
    // margins.
    p.left = p.right = 0;
    group->SetPadding(p);
    if (landscape) LandScapeSwitchHand();
}

void UITop::LandScapeSwitchHand() {
    engine::LayoutGroup* group = layoutGroup.get();
    if (!group) return;
    engine::LayoutGroup::Padding p = group->padding();
    // Exactly one side gets the room: a left-handed player has left 120 and right 0 with the
    // figures at the upper right, a right-handed one the mirror image.
    p.left = LeftHanded() ? kSideBarRoom : 0;
    p.right = LeftHanded() ? 0 : kSideBarRoom;
    group->SetPadding(p);
    group->SetChildAlignment(LeftHanded() ? engine::TextAnchor::UpperRight : engine::TextAnchor::UpperLeft);
}

}  // namespace VantorGame
