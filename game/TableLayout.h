// Which placeholder of the main screen holds each of the fourteen piles, in the four arrangements.
#pragma once

#include <array>

namespace VantorGame {

// Orientation 0 portrait (placeholders 0-13 of the portrait group), 1 landscape (0-21 of the
// landscape group). Piles: 0-3 foundations, 4 the spare pile, 5 the waste, 6 the stock, 7-13 the
// columns. The spare pile never holds a card; it takes the top row's gap.
class TableLayout {
public:
    static constexpr int kPiles = 14;
    static constexpr int kPortraitPlaces = 14;
    static constexpr int kLandscapePlaces = 22;

    // The placeholder index of pile `pile` (0-13) in an arrangement; -1 for a pile out of range.
    static int Place(int pile, int orientation, bool leftHanded);
    // The two landscape placeholders left empty for the hand (none in portrait: {-1, -1}).
    static std::array<int, 2> HiddenPlaces(int orientation, bool leftHanded);
    // The number of placeholders an arrangement needs.
    static int PlaceCount(int orientation) { return orientation == 1 ? kLandscapePlaces : kPortraitPlaces; }
};

}  // namespace VantorGame
