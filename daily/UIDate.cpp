/*
 * Draws one calendar cell and reports clicks on it. The owner calls SetDate first, which clears
 * the crown and the marker, and then sets the looks the day needs. Crown and marker state live in
 * the active flags of the icons, with no copy kept. Clicks and awards leave through one message
 * carrying the cell.
 */
#include "daily/UIDate.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "presentation/PartFinder.h"
#include "presentation/Utils.h"
#include "sdk/bus/Messenger.h"

namespace VantorGame {

namespace {

void Show(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (engine::GameObject* o = part.get()) o->SetActive(shown);
}

bool Shown(const engine::Ref<engine::GameObject>& part) {
    const engine::GameObject* o = part.get();
    return o && o->activeSelf();
}

}  // namespace

void UIDate::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::GameObject* self = gameObject();
    const PartFinder parts(self, "UIDate");
    uiNumber = parts.Text("Number");
    uiNumberSelected = parts.Text("NumberSelected");
    uiIconCrown = parts.Object("Crown");
    uiIconPlatinumCrown = parts.Object("PlatinumCrown");
    uiTodayIcon = parts.Object("Today");
    uiBefore = parts.Object("Before");
    ani = engine::Ref<engine::Animation>(self->GetComponent<engine::Animation>());
}

// Leaves clickable and the playable look as they were, so a reused cell needs both set again.
void UIDate::SetDate(int y, int m, int d) {
    Bind();
    year = y;
    month = m;
    day = d;
    const std::string number = d > 0 ? std::to_string(d) : std::string();
    if (engine::Text* t = uiNumber.get()) t->SetText(number);
    if (engine::Text* t = uiNumberSelected.get()) t->SetText(number);
    ShowCrown(false, false);
    ShowMarker(false);
}

void UIDate::Blank() {
    // Day 0 turns both number texts into empty strings.
    SetDate(0, 0, 0);
    SetPlayable(false);
    clickable = false;
}

void UIDate::SetPlayable(bool playable) {
    Bind();
    Show(uiBefore, playable);
}

void UIDate::ShowCrown(bool crown, bool platinum) {
    Bind();
    // Platinum wins: with both flags true the ordinary crown stays hidden.
    Show(uiIconCrown, crown && !platinum);
    Show(uiIconPlatinumCrown, platinum);
}

// A missing icon counts as not shown.
bool UIDate::HasCrown() const { return Shown(uiIconCrown) || Shown(uiIconPlatinumCrown); }

void UIDate::ShowMarker(bool shown) {
    Bind();
    Show(uiTodayIcon, shown);
    // The selected day's number sits on the marker in its own colour.
    if (engine::Text* t = uiNumber.get()) t->gameObject()->SetActive(!shown);
    if (engine::Text* t = uiNumberSelected.get()) t->gameObject()->SetActive(shown);
}

bool UIDate::MarkerShown() const { return Shown(uiTodayIcon); }

void UIDate::PlayGetCrown(bool platinum) {
    // The crown is set before the broadcast, so listeners already find HasCrown true if the icon
    // exists.
    ShowCrown(!platinum, platinum);
    if (engine::Animation* a = ani.get()) Utils::PlayAnim(a, kGetCrownClip);
    Messenger::Broadcast<UIDate*>(kClickMessage, this);
}

// Sent whatever clickable holds; a listener has to read that flag from the cell.
void UIDate::OnPointerClick(engine::PointerEventData&) { Messenger::Broadcast<UIDate*>(kClickMessage, this); }

}  // namespace VantorGame
