// The themes as looks: six or more, each its own art; the card-back and backdrop lists; and every
// theme's 52 cards told apart, rank, suit and colour, at the smallest size the layouts show a card,
// in each face style, the four-colour deck and the large index.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/tools/art/ArtFiles.h"

namespace {

const char* const kSuits[] = {"diamonds", "hearts", "spades", "clubs"};  // suit order: two red, two black

// The card's boxes in layout units (tools/art/README.md): face, rank figure, small suit, centre.
struct Box {
    double x, y, w, h;
};
constexpr Box kFace{0, 0, 96, 134};
// Each face style's boxes; everything that identifies a card lies in the top of the card, which is
// what a column shows of a covered card.
struct FaceStyle {
    int style;
    Box rank, suit, centre;
    double identityHeight;
};
const FaceStyle kStyles[] = {
    {0, {2, 4, 36, 42}, {60, 8, 32, 32}, {9, 50, 78, 78}, 46},
    {1, {1, 2, 42, 49}, {58, 6, 34, 34}, {12, 55, 72, 72}, 51},  // the large print
    {2, {1, 1, 48, 50}, {52, 4, 42, 42}, {16, 62, 64, 64}, 50},  // the large index, its own figures
};
// The decks the cards are composed in: a face style, and the four-colour deck or the classic.
struct Deck {
    const FaceStyle& style;
    bool four;
};
const Deck kDecks[] = {
    {kStyles[0], false}, {kStyles[1], false}, {kStyles[0], true}, {kStyles[2], false}, {kStyles[2], true}};
// The smallest cards the layouts show (landscape): 0.7 of their size, on a 720-pixel short side.
constexpr double kSmallest = 0.7;

std::string TwoDigits(int n) { return ArtFiles::TwoDigits(n); }

// One theme's cards composed the way the card view lays them out, at one scale.
class CardComposer {
public:
    CardComposer(const ArtFiles::Row& theme, const std::map<std::string, fs::path>& files, const Deck& deck,
                 double scale)
        : theme_(theme), files_(files), style_(deck.style), four_(deck.four), scale_(scale) {
        w_ = static_cast<int>(std::ceil(kFace.w * scale));
        h_ = static_cast<int>(std::ceil(kFace.h * scale));
    }

    int w() const { return w_; }
    int h() const { return h_; }

    // RGBA pixels of the face alone (layers = false) or of the whole card; empty when a sprite is
    // missing or refused, with its name in *missing.
    std::vector<uint8_t> Compose(int suit, int rank, bool layers, std::string* missing) {
        // The four-colour deck paints diamonds blue and clubs green; the large index has its figures.
        static const char* const kTones[] = {"red", "red", "black", "black"};
        static const char* const kFourTones[] = {"blue", "red", "black", "green"};
        const std::string tone = (four_ ? kFourTones : kTones)[suit];
        const bool repainted = four_ && (suit == 0 || suit == 3);
        const std::string suitName = (repainted ? tone + "_" : "") + kSuits[suit];
        const std::string figures = theme_.at("pokerNumber") + (style_.style == 2 ? "_large_" : "_");
        std::vector<uint8_t> canvas(static_cast<size_t>(w_) * h_ * 4, 0);
        std::vector<std::pair<std::string, Box>> parts = {{theme_.at("pokerFront") + "_front", kFace}};
        if (layers) {
            parts.push_back({figures + tone + "_" + TwoDigits(rank), style_.rank});
            parts.push_back({theme_.at("pokerColor") + "_" + suitName, style_.suit});
            parts.push_back({ArtFiles::CentreSprite(theme_, suitName, rank, files_), style_.centre});
        }
        for (const auto& [name, box] : parts) {
            const ArtFiles::Raster* r = Sprite(name, box);
            if (!r) {
                *missing = name;
                return {};
            }
            Blend(&canvas, *r, static_cast<int>(std::lround(box.x * scale_)),
                  static_cast<int>(std::lround(box.y * scale_)));
        }
        return canvas;
    }

private:
    const ArtFiles::Raster* Sprite(const std::string& name, const Box& box) {
        // One raster per name: within a style every sprite has one box.
        auto cached = rasters_.find(name);
        if (cached != rasters_.end()) return cached->second.rgba.empty() ? nullptr : &cached->second;
        ArtFiles::Raster r;
        auto file = files_.find(name);
        if (file != files_.end())
            r = ArtFiles::Rasterize(file->second, static_cast<int>(std::ceil(box.w * scale_)),
                                    static_cast<int>(std::ceil(box.h * scale_)));
        auto& kept = rasters_[name] = std::move(r);
        return kept.rgba.empty() ? nullptr : &kept;
    }

    void Blend(std::vector<uint8_t>* canvas, const ArtFiles::Raster& r, int ox, int oy) const {
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x) {
                const int cx = ox + x, cy = oy + y;
                if (cx < 0 || cy < 0 || cx >= w_ || cy >= h_) continue;
                const uint8_t* src = r.At(x, y);
                uint8_t* dst = &(*canvas)[(static_cast<size_t>(cy) * w_ + cx) * 4];
                const double a = src[3] / 255.0, keep = dst[3] / 255.0 * (1 - a), out = a + keep;
                if (out <= 0) continue;
                for (int c = 0; c < 3; ++c)
                    dst[c] = static_cast<uint8_t>(std::lround((src[c] * a + dst[c] * keep) / out));
                dst[3] = static_cast<uint8_t>(std::lround(out * 255));
            }
    }

    const ArtFiles::Row& theme_;
    const std::map<std::string, fs::path>& files_;
    const FaceStyle& style_;
    bool four_;
    double scale_;
    int w_ = 0, h_ = 0;
    std::map<std::string, ArtFiles::Raster> rasters_;
};

// Pixels of the top rows whose colour differs clearly between two composed cards.
int DifferingPixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int w, int rows) {
    int n = 0;
    for (int i = 0; i < w * rows; ++i) {
        int most = 0;
        for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(a[i * 4 + c] - b[i * 4 + c]));
        n += most > 60;
    }
    return n;
}

// How strongly the ink of a card's top leans to one channel (0 red, 1 green, 2 blue): the mean of
// that channel minus the larger of the other two, over the pixels where the card differs clearly
// from its bare face.
double Tint(const std::vector<uint8_t>& card, const std::vector<uint8_t>& face, int w, int rows, int channel) {
    double sum = 0;
    int n = 0;
    for (int i = 0; i < w * rows; ++i) {
        int most = 0;
        for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(card[i * 4 + c] - face[i * 4 + c]));
        if (most <= 60) continue;
        const uint8_t* p = &card[i * 4];
        sum += p[channel] - std::max(p[(channel + 1) % 3], p[(channel + 2) % 3]);
        ++n;
    }
    return n ? sum / n : 0;
}

TEST(ThemeLooks, SixOrMoreThemesEachWithItsOwnArtUnlockingInListOrder) {
    std::vector<std::string> header;
    const auto rows = ArtFiles::ReadThemes(&header);
    const auto files = ArtFiles::SpriteFiles();
    ASSERT_GE(rows.size(), 6u);
    // A look is its own when no other row shares any of its sprite sets or its backdrop.
    for (const char* column : {"pokerFront", "pokerColor", "pokerNumber", "pokerBack", "background"}) {
        std::set<std::string> seen;
        for (const auto& row : rows)
            EXPECT_TRUE(seen.insert(row.at(column)).second) << "theme " << row.at("id") << " shares its " << column;
    }
    int portraits = 0, pips = 0, previous = std::numeric_limits<int>::min();
    for (const auto& row : rows) {
        portraits += row.at("portrait") == "1";
        pips += ArtFiles::HasPips(row, files);
        const int deal = std::stoi(row.at("deal"));
        EXPECT_GE(deal, previous) << "theme " << row.at("id") << " unlocks before the one listed above it";
        previous = deal;
    }
    EXPECT_LE(std::stoi(rows.front().at("deal")), 0) << "the first theme is always unlocked";
    EXPECT_GE(portraits, 2);
    EXPECT_GE(pips, 2) << "themes whose number cards show the classic pip layout";
}

TEST(ThemeLooks, TheCardBackListHasEightBacksAndTheBackdropListSix) {
    const auto files = ArtFiles::SpriteFiles();
    int backs = 0;
    while (files.count("Card-Back-BG-" + TwoDigits(backs + 1))) ++backs;  // the list stops at the first gap
    EXPECT_GE(backs, 8);
    int backdrops = 0;
    for (const auto& entry : fs::directory_iterator(ArtFiles::Ui() / "BG"))
        backdrops += entry.path().extension() == ".svg";
    EXPECT_GE(backdrops, 6);
}

TEST(ThemeLooks, EveryThemesCardsAreToldApartByRankSuitAndColourAtTheSmallestSize) {
    std::vector<std::string> header;
    const auto rows = ArtFiles::ReadThemes(&header);
    const auto files = ArtFiles::SpriteFiles();
    for (const Deck& deck : kDecks)
        for (const auto& theme : rows) {
            SCOPED_TRACE("theme " + theme.at("id") + ", face style " + std::to_string(deck.style.style) +
                         (deck.four ? ", four colours" : ""));
            CardComposer composer(theme, files, deck, kSmallest);
            const int rows_shown = static_cast<int>(std::lround(deck.style.identityHeight * kSmallest));
            std::string missing;
            const auto face = composer.Compose(0, 1, false, &missing);
            ASSERT_FALSE(face.empty()) << "cannot draw " << missing;
            std::vector<std::vector<uint8_t>> cards;
            std::vector<std::array<double, 3>> tint;  // per card: red, green, blue lean of its ink
            for (int suit = 0; suit < 4; ++suit)
                for (int rank = 1; rank <= 13; ++rank) {
                    cards.push_back(composer.Compose(suit, rank, true, &missing));
                    ASSERT_FALSE(cards.back().empty()) << "cannot draw " << missing;
                    auto& t = tint.emplace_back();
                    for (int c = 0; c < 3; ++c) t[c] = Tint(cards.back(), face, composer.w(), rows_shown, c);
                }
            // Two cards whose top parts differ in only a few pixels cannot be told apart on a column.
            int closest = std::numeric_limits<int>::max(), a = 0, b = 0;
            for (size_t i = 0; i < cards.size(); ++i)
                for (size_t j = i + 1; j < cards.size(); ++j) {
                    const int d = DifferingPixels(cards[i], cards[j], composer.w(), rows_shown);
                    if (d < closest) closest = d, a = static_cast<int>(i), b = static_cast<int>(j);
                }
            EXPECT_GE(closest, 40) << "cards " << a << " and " << b << " (suit * 13 + rank - 1) look alike";
            // Each suit's colour leans clearly its own way (red cards red; in four colours diamonds
            // blue and clubs green), and the suits of another colour lean that way much less, by hue,
            // not just lightness.
            struct Ink {
                std::vector<int> suits;
                int channel;
            };
            const std::vector<Ink> inks =
                deck.four ? std::vector<Ink>{{{1}, 0}, {{0}, 2}, {{3}, 1}} : std::vector<Ink>{{{0, 1}, 0}};
            for (const Ink& ink : inks) {
                double least = std::numeric_limits<double>::max(), mostOther = -255;
                for (int suit = 0; suit < 4; ++suit)
                    for (int rank = 0; rank < 13; ++rank) {
                        const double t = tint[suit * 13 + rank][ink.channel];
                        const bool own = std::find(ink.suits.begin(), ink.suits.end(), suit) != ink.suits.end();
                        if (own)
                            least = std::min(least, t);
                        else
                            mostOther = std::max(mostOther, t);
                    }
                SCOPED_TRACE("colour channel " + std::to_string(ink.channel));
                EXPECT_GT(least, 40) << "a card's ink is not its suit's colour";
                EXPECT_GT(least - mostOther, 40) << "two suit colours are too close in hue";
            }
        }
}

}  // namespace
