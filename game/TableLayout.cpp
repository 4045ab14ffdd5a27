#include "game/TableLayout.h"

namespace VantorGame {

namespace {

// Rows: portrait right, portrait left, landscape right, landscape left; columns: piles 0-13.
// The spare pile (4) takes the top row's empty place: placeholder 4 right-handed, 1 in portrait
// left-handed; in landscape it goes under a hidden placeholder.
constexpr int kPlaces[4][TableLayout::kPiles] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
    {3, 4, 5, 6, 1, 2, 0, 7, 8, 9, 10, 11, 12, 13},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
    {16, 17, 18, 19, 7, 20, 21, 9, 10, 11, 12, 13, 14, 15},
};

int Row(int orientation, bool leftHanded) { return (orientation == 1 ? 2 : 0) + (leftHanded ? 1 : 0); }

}  // namespace

int TableLayout::Place(int pile, int orientation, bool leftHanded) {
    if (pile < 0 || pile >= kPiles) return -1;
    return kPlaces[Row(orientation, leftHanded)][pile];
}

std::array<int, 2> TableLayout::HiddenPlaces(int orientation, bool leftHanded) {
    if (orientation != 1) return {-1, -1};
    return leftHanded ? std::array<int, 2>{7, 8} : std::array<int, 2>{14, 15};
}

}  // namespace VantorGame
