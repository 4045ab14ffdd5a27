/*
 * Decides which card back and backdrop are shown, and stores the choices. Two marks in PlayerPrefs
 * say whether the names held by GameSetting count as the player's own; without a mark the theme's
 * names are used. Choosing a look sets its mark together with its name, and FollowTheme clears
 * both marks. ShowBackdrop puts a built-in picture up at once but asks DataBackdrop for a player's
 * file, whose callback first checks that the choice still stands.
 */
#include "settings/TableLook.h"

#include <algorithm>
#include <set>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Format.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/Texture.h"
#include "engine/storage/PlayerPrefs.h"
#include "settings/DataBackdrop.h"
#include "settings/GameSetting.h"
#include "settings/Theme.h"

namespace VantorGame {

namespace {

bool Chosen(const char* key) { return engine::PlayerPrefs::Instance().GetInt(key, 0) == 1; }

// Sets the mark; true when the store changed.
bool Mark(const char* key, bool on) {
    engine::PlayerPrefs& store = engine::PlayerPrefs::Instance();
    // A state that already matches needs no write, with one exception: a key holding some other
    // number, such as 0, reads as not chosen but still exists, so turning the mark off deletes it.
    if (Chosen(key) == on && (on || !store.HasKey(key))) return false;
    if (on)
        store.SetInt(key, 1);
    else
        store.DeleteKey(key);
    return true;
}

// Sets the mark and the name as one choice. The two member pointers let the card back and the
// backdrop share these steps.
void Choose(const char* key, const std::string& name, void (GameSetting::*set)(const std::string&),
            std::string GameSetting::*field) {
    GameSetting& setting = GameSetting::Get();
    const bool marked = Mark(key, true);
    // Compared before the setter runs, because afterwards the field and the name would be equal.
    const bool changed = setting.*field != name;
    (setting.*set)(name);  // saves (and flushes the mark with it) when the name changed
    // Choosing the name the setting already holds, such as the default's, changes only the mark,
    // so the mark needs a save of its own.
    if (marked && !changed) engine::PlayerPrefs::Instance().Save();
}

}  // namespace

bool TableLook::CardBackChosen() { return Chosen(kCardbackChosen); }
bool TableLook::BackdropChosen() { return Chosen(kBackdropChosen); }

std::string TableLook::CardBack(const Theme* theme, const std::function<bool(const std::string&)>& exists) {
    // A pokerBack of "red" gives "red_back"; without a theme the name is empty.
    const std::string themeBack = theme ? engine::Format(kThemeBack, theme->pokerBack) : std::string();
    if (!CardBackChosen()) return themeBack;
    const std::string& chosen = GameSetting::Get().cardback;
    // Without an exists function the chosen name is returned unchecked.
    if (!exists || exists(chosen)) return chosen;
    static std::set<std::string> told;
    if (told.insert(chosen).second)
        spdlog::warn("looks: the chosen card back '{}' has no picture; the theme's '{}' is shown", chosen, themeBack);
    return themeBack;
}

std::string TableLook::Backdrop(const Theme* theme) {
    if (BackdropChosen()) return GameSetting::Get().backdrop;
    return theme ? theme->background : std::string();
}

// Gives null for a missing texture or one without area. A picture of 1920 by 1080 has the side
// 1080 and gives the rectangle (420, 0, 1080, 1080), which cuts 420 from the left and from the
// right.
std::shared_ptr<engine::Sprite> TableLook::SquareSprite(std::shared_ptr<engine::Texture> texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return nullptr;
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    const float side = std::min(w, h);
    // Copied now because the texture pointer is moved into the sprite below and cannot be read
    // after that.
    const std::string name = texture->name();
    auto sprite =
        std::make_shared<engine::Sprite>(std::move(texture), engine::Rect{(w - side) / 2, (h - side) / 2, side, side});
    sprite->SetName(name);
    return sprite;
}

namespace {

// A built-in backdrop on the image; false (nothing changed) when it has no picture.
bool ShowBuiltIn(engine::Image& image, const std::string& name) {
    if (name.empty()) return false;
    auto sprite = engine::SpriteLoader::Load(std::string(DataBackdrop::kResourceFolder) + "/" + name);
    if (!sprite) return false;
    image.SetSprite(std::move(sprite));
    spdlog::info("looks: the table shows the backdrop '{}'", name);
    return true;
}

// The theme's own backdrop in place of one that cannot be shown.
void ShowThemeInstead(engine::Image& image, const std::string& chosen, const std::string& why,
                      const std::string& themeBackdrop) {
    spdlog::warn("looks: the backdrop '{}' cannot be shown ({}); the theme's '{}' is shown", chosen, why,
                 themeBackdrop);
    // When the theme's backdrop is the very one that just failed, it is not tried a second time.
    if (chosen == themeBackdrop || !ShowBuiltIn(image, themeBackdrop))
        spdlog::warn("looks: the theme's backdrop '{}' cannot be shown either; the current one stays", themeBackdrop);
}

}  // namespace

void TableLook::ShowBackdrop(engine::Image& image, const Theme* theme) {
    const std::string themeBackdrop = theme ? theme->background : std::string();
    const std::string chosen = Backdrop(theme);
    if (!DataBackdrop::IsBackdropFile(chosen)) {
        if (!ShowBuiltIn(image, chosen)) ShowThemeInstead(image, chosen, "no such picture", themeBackdrop);
        return;
    }
    // The picture may arrive after the image is gone, so the callback holds a Ref and stops when
    // that gives null, where a plain reference would dangle.
    engine::Ref<engine::Image> target(&image);
    DataBackdrop::Get().RequestPicture(
        chosen, 0, image.gameObject(),
        [target, chosen, themeBackdrop](std::shared_ptr<engine::Texture> texture, const std::string& error) {
            engine::Image* shown = target.get();
            if (!shown) return;
            // A later choice may have replaced this one while the picture was read.
            if (!BackdropChosen() || GameSetting::Get().backdrop != chosen) return;
            // A null sprite means the texture is missing or has no area, and leads to the theme's
            // backdrop below.
            if (auto sprite = SquareSprite(std::move(texture))) {
                shown->SetSprite(std::move(sprite));
                spdlog::info("looks: the table shows the player's picture '{}'", chosen);
                return;
            }
            ShowThemeInstead(*shown, chosen, error, themeBackdrop);
        });
}

void TableLook::ChooseCardBack(const std::string& name) {
    Choose(kCardbackChosen, name, &GameSetting::SetCardback, &GameSetting::cardback);
}

void TableLook::ChooseBackdrop(const std::string& name) {
    Choose(kBackdropChosen, name, &GameSetting::SetBackdrop, &GameSetting::backdrop);
}

void TableLook::FollowTheme() {
    GameSetting& setting = GameSetting::Get();
    const GameSetting defaults;
    // Both marks are cleared, whatever the first one was.
    const bool backMarked = Mark(kCardbackChosen, false);
    // A call of its own: joined to the first by ||, it would be skipped whenever the first
    // returned true.
    const bool backdropMarked = Mark(kBackdropChosen, false);
    const bool marks = backMarked || backdropMarked;
    const bool names = setting.cardback != defaults.cardback || setting.backdrop != defaults.backdrop;
    if (!marks && !names) return;
    // The fields are set directly and not through their setters, so one Save covers both names.
    setting.cardback = defaults.cardback;
    setting.backdrop = defaults.backdrop;
    setting.Save();
}

}  // namespace VantorGame
