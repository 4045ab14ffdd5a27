/*
 * Runs one playing card: its pictures, its face, its movement and the player's input on it. Bind
 * collects the template's style variants into parallel lists, SetCard paints all of them from the
 * theme, and SetStyle shows one. Input is filtered by state and by the table host, then passed to
 * the card's slot, which decides what a tap or drag does. state ties these together: taps need
 * ide, drag steps need drag, and a shake or flip has to end before the card takes taps again.
 * myPosition is the resting place, while the transform may be in flight.
 */
#include "table/CardBase.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/anim/Animation.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/storage/ScreenTemplate.h"
#include "engine/ui/PointerEventData.h"
#include "presentation/SpriteCache.h"
#include "settings/GameSetting.h"
#include "settings/PlayOptions.h"
#include "settings/TableLook.h"
#include "settings/Theme.h"
#include "settings/ThemeManager.h"
#include "table/CardShake.h"
#include "table/CardSlot.h"
#include "table/PileIndex.h"
#include "table/TableHost.h"

namespace VantorGame {

using engine::GameObject;
using engine::Vector3;

const char* CardBase::SuitName(Suit s) {
    switch (s) {
        case Suit::Diamonds: return "diamonds";
        case Suit::Hearts: return "hearts";
        case Suit::Spades: return "spades";
        case Suit::Clubs: return "clubs";
    }
    // Reached when an integer outside the four suits was cast to Suit; a valid name keeps the
    // sprite lookups well formed.
    return "diamonds";
}

// Makes a card under parent, from the template or as a bare one, and does not return null for a
// missing template.
CardBase* CardBase::Create(GameObject* parent) {
    GameObject* go = engine::ScreenTemplate::Instantiate(kTemplate, parent);
    CardBase* card = go ? go->GetComponent<CardBase>() : nullptr;
    if (!card) {
        // Without the template the card still plays (no pictures); the template's absence is logged.
        spdlog::error("fernhollow: card template {} has no CardBase; making a bare card", kTemplate);
        // An object without the component is of no use, so it is removed before the bare one takes
        // its place.
        if (go) GameObject::DestroyImmediate(go);
        go = GameObject::CreateRect("CardBase", parent);
        static_cast<engine::RectTransform*>(go->transform())->SetSizeDelta({96, 134});
        card = go->AddComponent<CardBase>();
    }
    go->transform()->SetLocalPosition({});
    go->transform()->SetLocalScale(Vector3::One());
    // Bind must come before SetStyle, which would otherwise find no variants and treat the card as
    // bare.
    card->Bind();
    card->SetStyle(card->style);
    // Read after the local position is reset, and in world space, as SetPosition and MoveTo store
    // it.
    card->myPosition = go->transform()->position();
    return card;
}

// Builds the lists that share one index, the style number. Both Create and Start call it, and the
// flag stops a second pass from adding every entry twice.
void CardBase::Bind() {
    if (bound_) return;
    bound_ = true;
    styleGo.clear();
    for (int i = 0;; ++i) {
        GameObject* s = gameObject()->FindChild("Style" + std::to_string(i));
        // The first gap ends the search: with Style0, Style1 and Style3 only two variants are
        // found.
        if (!s) break;
        styleGo.push_back(s);
        auto image = [s](const char* name) -> engine::Image* {
            GameObject* o = s->FindChild(name);
            return o ? o->GetComponent<engine::Image>() : nullptr;
        };
        // A null is stored for a missing part, so that index i means the same variant in every
        // list. Readers therefore test both the size and the entry.
        cardColorStyle.push_back(image("Suit"));
        cardColorBigStyle.push_back(image("Big"));
        cardNumberStyle.push_back(image("Number"));
        cardBackStyle.push_back(image("Back"));
        engine::Image* face = image("Face");
        cardFrontStyle.push_back(face);
        // The template's own face is kept here because SetCard overwrites the image, and needs it
        // again for a theme without a face.
        templateFace_.push_back(face ? face->sprite() : nullptr);
        aniStyle.push_back(s->GetComponent<engine::Animation>());
        CardShake* shake = s->GetComponent<CardShake>();
        if (!shake) shake = s->AddComponent<CardShake>();
        shakeStyle.push_back(shake);
        frontShadowStyle.push_back(s->FindChild("Shadow"));
        backShadowStyle.push_back(s->FindChild("BackShadow"));
    }
}

void CardBase::Awake() {
    myPosition = transform()->localPosition();
    style = ChosenStyle();
}

// The large-index option overrides the stored style; without a PlayOptions instance the stored one
// applies.
int CardBase::ChosenStyle() {
    const PlayOptions* options = PlayOptions::Instance();
    if (options && options->largeIndex) return kLargeIndexStyle;
    return GameSetting::Get().style;
}

// Leaves the card untappable: clickable stays false until other code sets it.
void CardBase::Start() {
    Bind();
    clickable = false;
    state = State::ide;
    for (CardShake* s : shakeStyle) {
        if (!s) continue;
        // These callbacks report the end of the shake and flip clips; SetStyle makes the same two
        // calls by hand when it cuts a clip short.
        s->cb = [this] { ShakeStop(); };
        s->flipCB = [this] { FlipStop(); };
    }
    // Scales drag distances to a height of 720: a screen 1440 high gives 0.5. OnDrag works it out
    // again.
    scaleDiff = 720.0f / static_cast<float>(engine::Screen::height());
}

void CardBase::SetImageSprite(engine::Image* image, const std::string& name) {
    if (!image) return;
    auto sprite = SpriteCache::Get().GetSprite(name);
    // A missing sprite leaves the image empty rather than a plain rectangle.
    image->SetEnabled(sprite != nullptr);
    image->SetSprite(std::move(sprite));
}

// Sets identity and face, then picks sprite names from the most specific to the plainest, taking
// the first that the cache has. A missing variant falls back to the classic art.
void CardBase::SetCard(Suit s, int r, bool f) {
    suit = s;
    rank = r;
    // Done before the theme test, so the card has its right side up even with no theme to paint
    // from.
    Flip(f, false);
    const Theme* theme = ThemeManager::Get().GetCurrentTheme();
    if (!theme) return;  // no current theme: identity and face only (the theme table logs why)
    const SpriteCache& cache = SpriteCache::Get();
    const auto has = [&cache](const std::string& name) { return cache.GetSprite(name) != nullptr; };
    const PlayOptions* options = PlayOptions::Instance();
    const bool fourColor = options && options->fourColorDeck;
    const bool largeIndex = options && options->largeIndex;
    const std::string suitName = SuitName(s);
    // The four-colour deck repaints two suits; hearts and spades keep their sprites.
    static const char* const kFourTones[] = {"blue", "red", "black", "green"};
    // Indexed by the suit's value, so the order is diamonds, hearts, spades, clubs. The mask keeps
    // the index within the four entries.
    const char* tone = fourColor ? kFourTones[static_cast<int>(s) & 3] : IsRed(s) ? "red" : "black";
    const bool repainted = fourColor && (s == Suit::Diamonds || s == Suit::Clubs);
    const std::string tinted = repainted ? std::string(tone) + "_" + suitName : suitName;
    std::string symbol = engine::Format(suitSprite, theme->pokerColor, tinted);
    // Only a repainted suit can lack its tinted symbol while the plain one exists, so only then is
    // the cache asked.
    if (repainted && !has(symbol)) symbol = engine::Format(suitSprite, theme->pokerColor, suitName);
    const std::string classicNumber = engine::Format(IsRed(s) ? cardRedNum : cardBlackNum, theme->pokerNumber, r);
    std::string number = classicNumber;
    if (fourColor || largeIndex) {
        const std::string set = theme->pokerNumber + (largeIndex ? "_large" : "");
        // D2 pads the rank to two digits. With both options on, the 7 of clubs tries
        // <set>_large_green_07, then <set>_large_black_07, then <set>_green_07, and last the
        // classic name.
        number = engine::Format("{0}_{1}_{2:D2}", set, tone, r);
        // A look without the large figures shows its own; without the four colours, red or black.
        if (!has(number) && largeIndex) number = engine::Format("{0}_{1}_{2:D2}", set, IsRed(s) ? "red" : "black", r);
        if (!has(number)) number = engine::Format("{0}_{1}_{2:D2}", theme->pokerNumber, tone, r);
        if (!has(number)) number = classicNumber;
    }
    std::string centre = CentreSprite(theme->pokerFront, theme->portrait, tinted);
    if (repainted && !has(centre)) centre = CentreSprite(theme->pokerFront, theme->portrait, suitName);
    auto face = cache.GetSprite(engine::Format(cardFrontString, theme->pokerFront));
    // Every style variant shows the theme's art, so a change of style needs no new sprites.
    for (size_t i = 0; i < styleGo.size(); ++i) {
        if (i < cardColorStyle.size()) SetImageSprite(cardColorStyle[i], symbol);
        if (i < cardNumberStyle.size()) SetImageSprite(cardNumberStyle[i], number);
        if (i < cardColorBigStyle.size()) SetImageSprite(cardColorBigStyle[i], centre);
        // The face stays drawn (and tappable) with the template's own picture when the theme lacks one.
        if (i < cardFrontStyle.size() && cardFrontStyle[i])
            cardFrontStyle[i]->SetSprite(face ? face : i < templateFace_.size() ? templateFace_[i] : nullptr);
    }
    // The back is chosen apart from the face, so it can also be changed alone through this method.
    SetCardBack();
}

// Ranks 1 to 10 use their own pip picture if the cache has it. Otherwise, and for higher ranks,
// the name is built from front and suit, with separate patterns for 11, 12 and 13 when portrait is
// 1.
std::string CardBase::CentreSprite(const std::string& pokerFront, int portrait, const std::string& suitName) const {
    if (rank >= 1 && rank <= 10) {
        const std::string pip = engine::Format(cardPip, pokerFront, suitName, rank);
        if (SpriteCache::Get().GetSprite(pip)) return pip;
    }
    std::string big = "{0}_{1}";
    if (portrait == 1 && rank == 11) big = cardJack;
    if (portrait == 1 && rank == 12) big = cardQueen;
    if (portrait == 1 && rank == 13) big = cardKing;
    return engine::Format(big, pokerFront, suitName);
}

void CardBase::SetCardBack() {
    const Theme* theme = ThemeManager::Get().GetCurrentTheme();
    if (!theme) return;
    // The player's chosen back, else the theme's.
    const SpriteCache& cache = SpriteCache::Get();
    const std::string back =
        TableLook::CardBack(theme, [&cache](const std::string& name) { return cache.GetSprite(name) != nullptr; });
    for (engine::Image* image : cardBackStyle) SetImageSprite(image, back);
}

// Repaints the same card from the current theme and options, without a flip clip.
void CardBase::UpdateCard() { SetCard(suit, rank, flip); }

// Shows one variant and hides the rest. Order matters: the old variant is cleaned up while style
// still names it, since StylePlayer looks it up by that field.
void CardBase::SetStyle(int s) {
    if (styleGo.empty()) {  // a bare card (its template's absence is logged) has no variants to show
        style = s;
        return;
    }
    // With three variants, a stored 5 or -1 becomes 0.
    if (s < 0 || s >= static_cast<int>(styleGo.size()) || !styleGo[s]) {
        // A stored style the template does not have would hide the card: show the first one.
        spdlog::error("fernhollow: the card template has no style {}; showing style 0", s);
        s = 0;
    }
    // Skipped when the style stays the same, so setting it again does not cut off a running shake
    // or flip.
    if (s != style && style >= 0 && style < static_cast<int>(styleGo.size()) && styleGo[style]) {
        // A clip of the variant left behind would never end: end it now, and its shake or flip.
        if (engine::Animation* player = StylePlayer();
            player && (player->IsPlaying(kShakeClip) || player->IsPlaying(kFlipClip)))
            player->Stop();
        styleGo[style]->transform()->SetLocalPosition({});
        styleGo[style]->transform()->SetLocalScale(Vector3::One());
        ShakeStop();
        FlipStop();
    }
    for (GameObject* o : styleGo)
        if (o) o->SetActive(false);
    if (s < static_cast<int>(styleGo.size()) && styleGo[s]) styleGo[s]->SetActive(true);
    style = s;
}

// Turns every variant, not just the visible one, so a later change of style shows the right side.
// Only a turn face up can be animated; face down is immediate whatever ani says.
void CardBase::Flip(bool f, bool ani) {
    flip = f;
    for (engine::Image* back : cardBackStyle)
        if (back) back->gameObject()->SetActive(!f);
    for (GameObject* o : frontShadowStyle)
        if (o) o->SetActive(f);
    for (GameObject* o : backShadowStyle)
        if (o) o->SetActive(f);
    if (f && ani) {
        // Blocks taps while the clip runs, as OnPointerClick accepts only ide. FlipStop, called
        // through flipCB, is the end of it.
        state = State::flip;
        engine::Animation* player = StylePlayer();
        if (player && player->GetState(kFlipClip)) {
            // Rewound first, so a clip stopped halfway starts from its beginning.
            player->Rewind(kFlipClip);
            player->Play(kFlipClip);
        } else {
            state = State::ide;  // no clip to end the flip
        }
    }
}

void CardBase::ShowShadows() {
    // Touches the shown variant only. The size test also covers a bare card, whose lists are
    // empty.
    if (style < static_cast<int>(frontShadowStyle.size()) && frontShadowStyle[style])
        frontShadowStyle[style]->SetActive(true);
    if (style < static_cast<int>(backShadowStyle.size()) && backShadowStyle[style])
        backShadowStyle[style]->SetActive(true);
}

void CardBase::HideShadows() {
    if (style < static_cast<int>(frontShadowStyle.size()) && frontShadowStyle[style])
        frontShadowStyle[style]->SetActive(false);
    if (style < static_cast<int>(backShadowStyle.size()) && backShadowStyle[style])
        backShadowStyle[style]->SetActive(false);
}

// Width of the back picture, cut to a whole number; without one, that of the card's rectangle,
// which is 96 for a bare card.
int CardBase::width() const {
    const engine::Image* back = style < static_cast<int>(cardBackStyle.size()) ? cardBackStyle[style] : nullptr;
    if (back && back->sprite()) return static_cast<int>(back->sprite()->size().x);
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    return rt ? static_cast<int>(rt->size().x) : 0;
}

int CardBase::height() const {
    const engine::Image* back = style < static_cast<int>(cardBackStyle.size()) ? cardBackStyle[style] : nullptr;
    if (back && back->sprite()) return static_cast<int>(back->sprite()->size().y);
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    return rt ? static_cast<int>(rt->size().y) : 0;
}

// Sets resting place and transform together, so a StopShaking that follows puts the card back
// here.
void CardBase::SetPosition(Vector3 position) {
    myPosition = position;
    transform()->SetPosition(position);
}

// The live place, which differs from myPosition while the card flies or is dragged.
Vector3 CardBase::GetPosition() const { return transform()->position(); }

void CardBase::SetDepth(int d) {
    gameObject()->SetSiblingIndex(d);
    // The new index may put this card above a lifted one, or a lifted card below others, so the
    // order is restored each time.
    KeepLiftedOnTop();
}

// Orders the siblings by lift, 0 below 1 below 2, and keeps the order within each group. Lifts of
// 0, 2, 1, 0 end as 0, 0, 1, 2.
void CardBase::KeepLiftedOnTop() {
    GameObject* parent = gameObject()->parent();
    if (!parent) return;
    // One list for each lift, so Lift must stay within 0 to 2. The siblings are collected before
    // any is moved, because moving one shifts the indices being walked.
    std::vector<GameObject*> lifted[3];
    int highest = 0;
    bool inOrder = true;
    for (size_t i = 0; i < parent->childCount(); ++i) {
        GameObject* child = parent->child(i);
        const CardBase* card = child->GetComponent<CardBase>();
        const int lift = card ? card->Lift() : 0;
        if (lift < highest) inOrder = false;
        highest = std::max(highest, lift);
        lifted[lift].push_back(child);
    }
    // In the usual case nothing is lifted out of place and no sibling is touched.
    if (inOrder) return;
    // The cards of lift 1 go to the end first, then those of lift 2 go past them; reversed, lift 1
    // would end on top.
    for (int lift = 1; lift < 3; ++lift)
        for (GameObject* o : lifted[lift]) o->SetAsLastSibling();
}

int CardBase::GetDepth() const { return gameObject()->siblingIndex(); }

// Highest among the cards that are not lifted: SetDepth still puts lifted siblings above.
void CardBase::SetHighestDepth() { SetDepth(52); }

void CardBase::MoveTo(Vector3 position, float speed, engine::Ease ease, bool refresh) {
    // An older flight is ended first, or two tweens would pull the same transform to different
    // places.
    move_.Kill();
    // Speed divides the time, so 2 halves it; zero or a negative speed counts as 1.
    const double seconds = kMoveSeconds / (speed > 0 ? speed : 1) * PlayOptions::FlightPace();
    const double started = engine::Time::time();
    move_ = engine::Tween::Move(transform(), position, seconds)
                .SetEase(ease)
                .OnComplete([this, position, refresh, started] {
                    // Set on landing, so during the flight myPosition still holds the place the
                    // card left.
                    myPosition = position;
                    spdlog::debug("fernhollow: {} flew for {:.4f} s of game time", ToString(),
                                  engine::Time::time() - started);
                    // slot is read at landing, so the refresh goes to the pile that holds the card
                    // by then.
                    if (refresh && slot) slot->SetRefresh();
                });
}

bool CardBase::IsMoving() const { return move_.active(); }

void CardBase::StopMoving() { move_.Kill(); }

// Copies place, identity, slot pointer and style, but not state or a running flight. Nothing here
// adds the copy to the slot's own cards.
CardBase* CardBase::Duplicate() const {
    CardBase* copy = Create(gameObject()->parent());
    copy->transform()->SetPosition(GetPosition());
    copy->SetCard(suit, rank, flip);
    copy->slot = slot;
    copy->SetStyle(style);
    copy->SetCardBack();
    return copy;
}

CardData CardBase::ToCardData() const { return CardData{static_cast<int>(suit), rank, flip}; }

// The clip player of the shown variant, or null for a bare card or a variant without one; callers
// have to test it.
engine::Animation* CardBase::StylePlayer() const {
    return style >= 0 && style < static_cast<int>(aniStyle.size()) ? aniStyle[style] : nullptr;
}

bool CardBase::IsShaking() const {
    // Either sign is enough: the state, or a clip still playing after the state has moved on.
    if (state == State::shake) return true;
    const engine::Animation* player = StylePlayer();
    return player && player->IsPlaying(kShakeClip);
}

void CardBase::ShakeCard() {
    state = State::shake;
    engine::Animation* player = StylePlayer();
    if (player && player->GetState(kShakeClip)) {
        player->Rewind(kShakeClip);
        player->Play(kShakeClip);
    }
}

void CardBase::StopShaking() {
    state = State::ide;
    if (engine::Animation* player = StylePlayer()) player->Stop();
    // The clip moves the style variant; put it back, and the card too unless it is on its way
    // somewhere else.
    if (style >= 0 && style < static_cast<int>(styleGo.size()) && styleGo[style])
        styleGo[style]->transform()->SetLocalPosition({});
    // A flying card is left to its tween; myPosition is still its old place, and setting it would
    // make the card jump back.
    if (!IsMoving()) transform()->SetPosition(myPosition);
}

std::string CardBase::ToString() const {
    static const char* const names[] = {"Diamonds", "Hearts", "Spades", "Clubs"};
    return std::string("Card suit = ") + names[static_cast<int>(suit) & 3] + ", rank = " + std::to_string(rank) +
           ", flip = " + (flip ? "True" : "False");
}

bool CardBase::ControllerClickable() const {
    // With no current table host the card takes no input.
    TableHost* host = TableHost::Current();
    return host && host->Clickable();
}

void CardBase::OnPointerClick() {
    spdlog::debug("fernhollow: tap {} clickable = {}, state = {}", ToString(), clickable, static_cast<int>(state));
    spdlog::debug("fernhollow: tap Clickable() = {}, controller Clickable() = {}", Clickable(), ControllerClickable());
    // All three must agree: the card is enabled, it is idle, and the table takes input.
    if (!clickable || state != State::ide || !ControllerClickable()) return;
    // Set before the slot is asked, so a tap arriving during that call is refused. If the slot
    // declines, or there is none, the card is idle again; if it accepts, the state is left as the
    // slot's handling made it.
    state = State::click;
    if (!slot || !slot->OnTapCard(this)) state = State::ide;
}

void CardBase::OnBeginDrag() {
    // A shaking card may be picked up (its pile stops the shake).
    if (!Dragable() || !ControllerClickable() || !slot) return;
    // The drag state is not set here. If it is not set during this call, the OnDrag and OnEndDrag
    // that follow do nothing.
    slot->OnDragCard(this);
}

// Turns the pointer into a movement for the slot, which moves the cards.
void CardBase::OnDrag(engine::Vector2 screenPoint) {
    if (state != State::drag || !slot) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const Vector3 here = GetPosition();
    // The pointer is projected at the card's own depth, so both points lie on one plane and their
    // difference is a plain shift.
    const float depth = camera->WorldToScreenPoint(here).z;
    const Vector3 pointer = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, depth});
    // The window may have changed size since the card was made.
    scaleDiff = 720.0f / static_cast<float>(std::max(1, engine::Screen::height()));
    // Passes the distance from card to pointer, scaled: 10 units to the right on a screen 1440
    // high arrive as 5.
    slot->OnDraging(this, {(pointer.x - here.x) * scaleDiff, (pointer.y - here.y) * scaleDiff, 0});
}

void CardBase::OnEndDrag() {
    if (state != State::drag || !slot) return;
    slot->OnDropCard(this);
}

// Drops only the repeated click on a foundation; on other piles a double click counts as another
// ordinary tap.
void CardBase::OnPointerClick(engine::PointerEventData& eventData) {
    // A double click sends a card home: its first tap already did when a foundation takes it, so
    // the second one must not take it off again.
    if (eventData.clickCount >= 2 && slot && PileIndex::IsSite(slot->anchorIndex)) return;
    OnPointerClick();
}
void CardBase::OnBeginDrag(engine::PointerEventData&) { OnBeginDrag(); }
// Only the pointer's place matters here; the slot gets the shift worked out by the overload above.
void CardBase::OnDrag(engine::PointerEventData& eventData) { OnDrag(eventData.position); }
void CardBase::OnEndDrag(engine::PointerEventData&) { OnEndDrag(); }

}  // namespace VantorGame
