// Which card back and which backdrop the table shows: the theme's, or the player's own choice from the lists.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Image;
class Sprite;
class Texture;
}  // namespace engine

namespace VantorGame {

struct Theme;

// The settings "cardback" and "backdrop" hold the names chosen in the card-back and backdrop
// lists. Whether each one is the player's choice or still follows the theme is kept beside them,
// under "cardbackChosen" and "backdropChosen" (1 chosen, anything else: the theme's), so that
// every choice shows, even one that equals the default's name. Choosing a theme makes the table
// follow the theme again: both settings go back to their defaults and both marks are cleared.
class TableLook {
public:
    static constexpr const char* kCardbackChosen = "cardbackChosen";
    static constexpr const char* kBackdropChosen = "backdropChosen";
    static constexpr const char* kThemeBack = "{0}_back";

    // The card-back sprite name the table draws. A chosen back that has no sprite (exists says
    // so) falls back to the theme's, with one log line per name.
    static std::string CardBack(const Theme* theme, const std::function<bool(const std::string&)>& exists);
    // The backdrop the table shows: a built-in name ("BG03") or a player's file by its full path;
    // empty when there is neither a choice nor a current theme.
    static std::string Backdrop(const Theme* theme);

    // Shows the backdrop on the table's image: a built-in one at once, a player's picture once it
    // is read (a frame or more later; the image keeps its picture meanwhile). A backdrop that cannot
    // be shown gives the theme's, with a log line.
    static void ShowBackdrop(engine::Image& image, const Theme* theme);
    // The middle square of a picture (the table's backdrop and the list's thumbnails are square, so
    // any picture covers them without being stretched).
    static std::shared_ptr<engine::Sprite> SquareSprite(std::shared_ptr<engine::Texture> texture);

    // The player's choice in the lists: stored at once (a choice already stored writes nothing).
    static void ChooseCardBack(const std::string& name);
    static void ChooseBackdrop(const std::string& name);
    // A theme was chosen: the table follows it again.
    static void FollowTheme();

    static bool CardBackChosen();
    static bool BackdropChosen();
};

}  // namespace VantorGame
