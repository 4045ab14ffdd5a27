// The piles' indices on the table (anchorIndex, and a move's from and to), by what each pile is.
#pragma once

namespace VantorGame {

// Foundations 0-3, the spare pile 4 (never holds a card), the waste 5, the stock 6, columns 7-13.
struct PileIndex {
    static constexpr int kFirstSite = 0;
    static constexpr int kSiteCount = 4;
    static constexpr int kSpare = 4;
    static constexpr int kWaste = 5;
    static constexpr int kStock = 6;
    static constexpr int kFirstColumn = 7;
    static constexpr int kColumnCount = 7;
    static constexpr int kCount = kFirstColumn + kColumnCount;

    static constexpr bool IsSite(int index) { return index >= kFirstSite && index < kFirstSite + kSiteCount; }
    static constexpr bool IsColumn(int index) { return index >= kFirstColumn && index < kCount; }
};

}  // namespace VantorGame
