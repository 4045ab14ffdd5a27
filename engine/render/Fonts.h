// Where the texts' font files are, and which fonts stand in, glyph by glyph, for those the first one lacks.
#pragma once

#include <string>
#include <vector>

namespace engine {

// The default chains: DejaVuSans.ttf (Latin, Cyrillic, the suit symbols), then
// DroidSansFallbackFull.ttf (Chinese, Japanese), then NanumGothic.ttf (Korean); the bold chain
// starts with DejaVuSans-Bold.ttf and ends with NanumGothicBold.ttf. Fonts open from their files,
// so a large fallback font costs little memory. The default folder is <program folder>/assets/Fonts.
class Fonts {
public:
    static void SetFolder(std::string folder);
    static const std::string& folder();
    // File names inside the folder, tried in order for each character.
    static void SetChain(bool bold, std::vector<std::string> files);
    static const std::vector<std::string>& chain(bool bold);
    // Whether some font of the chain draws the character (false when none of its files opens).
    static bool HasGlyph(char32_t character, bool bold = false);
    // Closes every open font (they reopen on use).
    static void ClearCache();
};

}  // namespace engine
