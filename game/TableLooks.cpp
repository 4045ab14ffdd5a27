/*
 * Applies the chosen looks to the table: the texts' language, the backdrop image and the pictures
 * of the cards in the shared deck. A theme change runs through the backdrop and the card backs as
 * well. The count in state_.BackCount tells the first backdrop, which simply appears, from later
 * ones, which may fade over the picture before them.
 */
#include "game/TableLooks.h"

#include <spdlog/spdlog.h>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Image.h"
#include "game/GameControl.h"
#include "game/GameState.h"
#include "presentation/SpriteCache.h"
#include "presentation/Utils.h"
#include "settings/DataBackdrop.h"
#include "settings/Localization.h"
#include "settings/PlayOptions.h"
#include "settings/TableLook.h"
#include "settings/ThemeManager.h"
#include "table/CardBase.h"

namespace VantorGame {

void TableLooks::SetLanguage() {
    // The shared helpers' texts (GetLocalizationValue) come from the same table as the screens' texts.
    Utils::SetLocalizationSource(&Localization::Get);
    Localization::ChooseLanguage();
}

namespace {

// A copy of the backdrop's picture just above it, fading out.
void FadeOut(engine::GameObject& backdrop, const engine::Image& image, std::shared_ptr<engine::Sprite> shown) {
    engine::GameObject* parent = backdrop.parent();
    const auto* from = dynamic_cast<const engine::RectTransform*>(backdrop.transform());
    // Without a parent or a rect transform there is nowhere to lay the copy, so the new picture
    // just appears without a fade.
    if (!parent || !from) return;
    engine::GameObject* copy = engine::GameObject::CreateRect("BackdropFading", parent);
    // One place after the backdrop puts the copy directly over it but still beneath the siblings
    // that followed.
    copy->SetSiblingIndex(backdrop.siblingIndex() + 1);
    auto* rect = dynamic_cast<engine::RectTransform*>(copy->transform());
    rect->SetAnchors(from->anchorMin(), from->anchorMax());
    rect->SetPivot(from->pivot());
    rect->SetSizeDelta(from->sizeDelta());
    rect->SetAnchoredPosition(from->anchoredPosition());
    auto* picture = copy->AddComponent<engine::Image>();
    picture->SetSprite(std::move(shown));
    picture->SetType(image.type());
    picture->SetPreserveAspect(image.preserveAspect());
    picture->SetColor(image.color());
    // The copy covers the backdrop for about four seconds and must not catch touches meanwhile.
    picture->SetRaycastTarget(false);
    // The copy can be destroyed while the tween still runs, so both lambdas go through a Ref and
    // test it instead of keeping a raw pointer.
    engine::Ref<engine::Image> target(picture);
    // The fade starts from the alpha copied from the backdrop, not from a fixed 1: an image at 0.8
    // fades from 0.8 to 0.
    engine::Tween::To([target] { return target.get() ? target.get()->color().a : 0.f; },
                      [target](float a) {
                          if (engine::Image* p = target.get()) {
                              engine::Color c = p->color();
                              c.a = a;
                              p->SetColor(c);
                          }
                      },
                      0.f, TableLooks::kFadeSeconds);
    // Destroyed at 4.1 seconds, a tenth after the tween's length, so the copy is not cut off
    // before it has faded out.
    Utils::WaitFor(
        TableLooks::kFadeSeconds + 0.1f, [copy] { engine::GameObject::Destroy(copy); }, copy);
}

}  // namespace

void TableLooks::ChangeBackdrop() {
    // Counted before the image is looked up, so a call that finds no image counts too.
    ++state_.BackCount;
    engine::GameObject* backdrop = ctrl_.gameObject()->FindChild("Backdrop");
    engine::Image* image = backdrop ? backdrop->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    // Taken before ShowBackdrop replaces the sprite, since the fading copy needs the old one.
    const auto before = image->sprite();
    const Theme* theme = ThemeManager::Get().GetCurrentTheme();
    TableLook::ShowBackdrop(*image, theme);
    // A picture read from a file arrives later: the old one fades over whatever shows meanwhile.
    const bool later = DataBackdrop::IsBackdropFile(TableLook::Backdrop(theme));
    // No fade on the first backdrop or when there was no picture before. An unchanged sprite
    // normally means the same backdrop was set again, but for a file it may only mean that the new
    // picture has not arrived, so a file fades regardless.
    if (state_.BackCount > 1 && before && (image->sprite() != before || later)) {
        FadeOut(*backdrop, *image, before);
        spdlog::info("looks: backdrop {} fades in over the last", state_.BackCount);
    }
}

void TableLooks::ChangeTheme() {
    // Has to come first: the backdrop and the back are both worked out through TableLook, so
    // refreshing them earlier would show the old choice.
    TableLook::FollowTheme();
    ChangeBackdrop();
    ChangeCardBack();
}

void TableLooks::ChangeCardFaces() {
    const int style = CardBase::ChosenStyle();
    for (CardBase* card : state_.deck) {
        // The style is set before the update so that the card is redrawn with the new one.
        card->SetStyle(style);
        card->UpdateCard();
    }
    const PlayOptions* options = PlayOptions::Instance();
    spdlog::info("looks: the cards show the {} deck{}", options && options->fourColorDeck ? "four-colour" : "classic",
                 options && options->largeIndex ? " with large indices" : "");
}

void TableLooks::ChangeCardBack() {
    for (CardBase* card : state_.deck) card->UpdateCard();
    const SpriteCache& cache = SpriteCache::Get();
    // Used only for the log line; the lambda tells CardBack whether the cache has a sprite of a
    // given name.
    spdlog::info("looks: the cards show the back '{}'",
                 TableLook::CardBack(ThemeManager::Get().GetCurrentTheme(),
                                     [&cache](const std::string& n) { return cache.GetSprite(n) != nullptr; }));
}

}  // namespace VantorGame
