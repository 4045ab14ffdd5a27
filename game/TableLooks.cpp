#include "game/TableLooks.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "game/GameControl.h"
#include "game/GameState.h"
#include "presentation/SpriteCache.h"
#include "presentation/Utils.h"
#include "settings/Localization.h"
#include "settings/TableLook.h"
#include "settings/ThemeManager.h"
#include "table/CardBase.h"

namespace VantorGame {

void TableLooks::SetLanguage() {
    // The shared helpers' texts (GetLocalizationValue) come from the same table as the screens' texts.
    Utils::SetLocalizationSource(&Localization::Get);
    Localization::ChooseLanguage();
}

void TableLooks::ChangeBackdrop() {
    engine::GameObject* backdrop = ctrl_.gameObject()->FindChild("Backdrop");
    engine::Image* image = backdrop ? backdrop->GetComponent<engine::Image>() : nullptr;
    const ThemeManager* themes = ThemeManager::Instance();
    if (image) TableLook::ShowBackdrop(*image, themes ? themes->GetCurrentTheme() : nullptr);
}

void TableLooks::ChangeTheme() {
    TableLook::FollowTheme();
    ChangeBackdrop();
    ChangeCardBack();
}

void TableLooks::ChangeCardBack() {
    for (CardBase* card : state_.deck) card->UpdateCard();
    const ThemeManager* themes = ThemeManager::Instance();
    const SpriteCache* cache = SpriteCache::Instance();
    spdlog::info("looks: the cards show the back '{}'",
                 TableLook::CardBack(themes ? themes->GetCurrentTheme() : nullptr,
                                     [cache](const std::string& n) { return cache && cache->GetSprite(n); }));
}

}  // namespace VantorGame
