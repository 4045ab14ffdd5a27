// Makes the localization's components known to screen templates by name.
#pragma once

namespace VantorGame {

// Registers LocalizedText: settings "key" (the localization key, any case) and "cap" (a
// LetterType by name, EVERY_WORD … FIRST_LETTER in any case, or by number; EVERY_WORD when absent).
void RegisterLocalizationComponents();

}  // namespace VantorGame
