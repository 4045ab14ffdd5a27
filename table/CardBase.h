// One playing card on the table: identity, face, state, the pile that holds it, its looks and its flights.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenHandle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/EndDragHandler.h"
#include "engine/ui/PointerClickHandler.h"
#include "table/CardData.h"

namespace engine {
class Animation;
class GameObject;
class Image;
class Sprite;
}  // namespace engine

namespace VantorGame {

class CardShake;
class CardSlot;

// The card never checks a rule: taps and drags go to its pile. Looks come from the current theme
// through the sprite cache; the picture tree is Prefabs/CardBase (style variants "Style0", ...,
// each with Shadow, Face, Number, Suit, Big and Back). A number card of a theme that has a picture
// per rank ("{pokerFront}_{suit}_01" ... "_10") shows it, else the one suit picture; a theme
// without its own face sprite keeps the template's face (the face is also what takes the taps).
// The four-colour deck (PlayOptions) paints diamonds blue and clubs green: their sprites carry the
// colour before the suit ("{pokerColor}_blue_diamonds", "{pokerFront}_green_clubs_12") and their
// rank figures the colour word ("{pokerNumber}_blue_07"). The large-index faces are the variant
// "Style2", whatever the chosen style, with their own figures ("{pokerNumber}_large_red_07"). A
// theme that lacks such a sprite shows its classic one. Depth is the sibling order in the cards
// container (higher is drawn later); a lifted card (dragged or flying) stays above every card at
// rest, whatever depth those are given, until it lands.
class CardBase : public engine::Behaviour,
                 public engine::PointerClickHandler,
                 public engine::BeginDragHandler,
                 public engine::DragHandler,
                 public engine::EndDragHandler {
public:
    enum class Suit : int32_t { Diamonds = 0, Hearts = 1, Spades = 2, Clubs = 3 };
    enum class State : int32_t { ide = 0, click = 1, drag = 2, shake = 3, move = 4, flip = 5, auto_move = 6 };

    static constexpr const char* kTemplate = "Prefabs/CardBase";
    static constexpr const char* kShakeClip = "Poker_shake_spring_in";
    static constexpr const char* kFlipClip = "Poker_show_spring_in";
    static constexpr float kMoveSeconds = 0.2f;
    // The template's variant of the large-index faces.
    static constexpr int kLargeIndexStyle = 2;

    int style = 0;
    std::vector<engine::GameObject*> styleGo;
    std::vector<engine::Image*> cardColorStyle;
    std::vector<engine::Image*> cardColorBigStyle;
    std::vector<engine::Image*> cardNumberStyle;
    std::vector<engine::Image*> cardBackStyle;
    std::vector<engine::Image*> cardFrontStyle;
    std::vector<engine::Animation*> aniStyle;
    std::vector<CardShake*> shakeStyle;
    std::vector<engine::GameObject*> frontShadowStyle;
    std::vector<engine::GameObject*> backShadowStyle;
    std::string suitSprite = "{0}_{1}";
    std::string cardBlackNum = "{0}_black_{1:D2}";
    std::string cardRedNum = "{0}_red_{1:D2}";
    std::string cardJack = "{0}_{1}_11";
    std::string cardQueen = "{0}_{1}_12";
    std::string cardKing = "{0}_{1}_13";
    std::string cardBackString = "{0}_back";
    std::string cardPip = "{0}_{1}_{2:D2}";
    std::string cardFrontString = "{0}_front";
    Suit suit = Suit::Diamonds;
    int rank = 1;
    bool flip = false;
    bool clickable = false;
    State state = State::ide;
    CardSlot* slot = nullptr;
    float scaleDiff = 1;
    engine::Vector3 myPosition{};

    // A card from the template under parent (local position zero, scale one).
    static CardBase* Create(engine::GameObject* parent);
    // Finds the style variants' parts by name; safe to call again.
    void Bind();

    void Awake() override;
    void Start() override;

    void SetCard(Suit s, int r, bool f);
    void SetCardBack();
    void UpdateCard();
    // Shows the variant; leaving one whose shake or flip clip plays ends that clip and its state.
    void SetStyle(int s);
    // The variant the options ask for: the large index, else the settings' face style.
    static int ChosenStyle();
    void Flip(bool f, bool ani);
    void ShowShadows();
    void HideShadows();
    int width() const;
    int height() const;

    void SetPosition(engine::Vector3 position);
    engine::Vector3 GetPosition() const;
    void SetDepth(int d);
    int GetDepth() const;
    void SetHighestDepth();
    void MoveTo(engine::Vector3 position, float speed, engine::Ease ease, bool refresh);
    bool IsMoving() const;
    // Ends the card's flight where it is (a drag takes the card over).
    void StopMoving();
    // How the card lies for drawing: 0 at rest, 1 flying, 2 dragged. Higher lifts are drawn above
    // lower ones, whatever depth the cards at rest are given.
    int Lift() const { return state == State::drag ? 2 : IsMoving() ? 1 : 0; }
    void SetSlot(CardSlot* pile) { slot = pile; }
    CardSlot* GetSourceSlot() const { return slot; }
    CardBase* Duplicate() const;
    CardData ToCardData() const;
    void ShakeCard();
    void StopShaking();
    void SetIdle() { state = State::ide; }
    // The clips' end events return a shaking or turning card to idle; they never cancel a drag.
    void ShakeStop() {
        if (state == State::shake) state = State::ide;
    }
    void FlipStop() {
        if (state == State::flip) state = State::ide;
    }
    // In the shake state, or its shake clip still plays (a refused tap leaves the tapped card idle).
    bool IsShaking() const;
    bool Clickable() const { return clickable && state == State::ide; }
    bool Dragable() const { return clickable && (state == State::ide || state == State::shake); }
    std::string ToString() const;

    // Pointer input on the card's picture (screen points are pixels, top-left origin).
    void OnPointerClick();
    void OnBeginDrag();
    void OnDrag(engine::Vector2 screenPoint);
    void OnEndDrag();
    // The same, from the engine's pointer routing.
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    static bool IsRed(Suit s) { return static_cast<int>(s) < 2; }
    static bool SameColor(Suit a, Suit b) { return IsRed(a) == IsRed(b); }
    static const char* SuitName(Suit s);  // "diamonds", "hearts", "spades", "clubs"

private:
    void SetImageSprite(engine::Image* image, const std::string& name);
    bool ControllerClickable() const;
    engine::Animation* StylePlayer() const;
    // Puts the sibling cards back in order of Lift (flying above resting, dragged above both),
    // keeping the order within each.
    void KeepLiftedOnTop();

    // The centre picture's sprite name for this theme and card; suitName may carry the four-colour
    // deck's colour ("blue_diamonds"), and a missing picture of that deck falls back to the classic.
    std::string CentreSprite(const std::string& pokerFront, int portrait, const std::string& suitName) const;

    bool bound_ = false;
    std::vector<std::shared_ptr<engine::Sprite>> templateFace_;
    engine::TweenHandle move_;
};

}  // namespace VantorGame
