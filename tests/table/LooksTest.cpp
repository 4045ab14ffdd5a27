// The current theme, the sprite cache's lookups, the card's sprite names and face styles and the sound pool's switch.
#include <gmock/gmock.h>

#include "TableFixture.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Image.h"
#include "presentation/AudioSourcePool.h"
#include "presentation/SpriteCache.h"
#include "presentation/TexturePool.h"
#include "settings/GameSetting.h"
#include "settings/PlayOptions.h"
#include "settings/ThemeManager.h"
#include "tests/support/LogCapture.h"

namespace VantorGame::test {
namespace {

using ::testing::ElementsAre;

class LooksTest : public TableFixture {};

// Gives "" alike for no image, no sprite and a disabled image, so an expected "" says that no
// picture shows, not which of the three is the cause.
std::string SpriteOf(const engine::Image* image) {
    return image && image->sprite() && image->enabled() ? image->sprite()->name() : "";
}

TEST_F(LooksTest, TheCurrentThemeFollowsTheSettingAndAnUnknownIdGivesNone) {
    ThemeManager* themes = ThemeManager::Instance();
    ASSERT_GE(themes->themes().size(), 2u);
    EXPECT_EQ(themes->GetCurrentTheme()->id, 1);
    GameSetting::Instance()->themeId = 2;
    EXPECT_EQ(themes->GetCurrentTheme()->pokerBack, "fern_navy");
    // No theme has this id, and the lookup gives null instead of falling back to theme 1, so its
    // result needs a check before use.
    GameSetting::Instance()->themeId = 99;
    EXPECT_EQ(themes->GetCurrentTheme(), nullptr);
}

TEST_F(LooksTest, EachThemeGivesTheCardItsFacePipsOrSuitAndPortraitsOrSuit) {
    // Themes 1 and 5 have no pictures per rank but portraits; 3 has both; 4 has pictures per rank
    // and big suits for the court cards.
    struct Case {
        int theme;
        // Card notation: suit letter and rank, so "D10" is the ten of diamonds.
        const char* card;
        const char* number;
        const char* suit;
        // The big picture in the middle: a name ending in a rank belongs to that one card, as
        // fern_face_clubs_13 does, while fern_face_hearts is the plain suit.
        const char* big;
        const char* face;
        const char* back;
    };
    const Case cases[] = {
        {1, "H1", "fern_rank_red_01", "fern_suit_hearts", "fern_face_hearts", "fern_face_front", "fern_crimson_back"},
        {1, "C13", "fern_rank_black_13", "fern_suit_clubs", "fern_face_clubs_13", "fern_face_front",
         "fern_crimson_back"},
        {3, "S1", "parlour_rank_black_01", "parlour_suit_spades", "parlour_face_spades_01", "parlour_face_front",
         "parlour_back"},
        {3, "D10", "parlour_rank_red_10", "parlour_suit_diamonds", "parlour_face_diamonds_10", "parlour_face_front",
         "parlour_back"},
        {3, "H12", "parlour_rank_red_12", "parlour_suit_hearts", "parlour_face_hearts_12", "parlour_face_front",
         "parlour_back"},
        {4, "C7", "meadow_rank_black_07", "meadow_suit_clubs", "meadow_face_clubs_07", "meadow_face_front",
         "meadow_back"},
        {4, "D11", "meadow_rank_red_11", "meadow_suit_diamonds", "meadow_face_diamonds", "meadow_face_front",
         "meadow_back"},
        {5, "S9", "midnight_rank_black_09", "midnight_suit_spades", "midnight_face_spades", "midnight_face_front",
         "midnight_back"},
        {5, "H13", "midnight_rank_red_13", "midnight_suit_hearts", "midnight_face_hearts_13", "midnight_face_front",
         "midnight_back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.theme) + " " + c.card);
        GameSetting::Instance()->themeId = c.theme;
        CardBase* card = Card(c.card);
        // The card takes its art from the current theme here, so this has to follow the change of
        // themeId.
        card->UpdateCard();
        for (int s = 0; s < 2; ++s) {  // both face styles show the same art
            EXPECT_EQ(SpriteOf(card->cardNumberStyle[s]), c.number);
            EXPECT_EQ(SpriteOf(card->cardColorStyle[s]), c.suit);
            EXPECT_EQ(SpriteOf(card->cardColorBigStyle[s]), c.big);
            EXPECT_EQ(SpriteOf(card->cardFrontStyle[s]), c.face);
            EXPECT_EQ(SpriteOf(card->cardBackStyle[s]), c.back);
        }
    }
}

TEST_F(LooksTest, AThemeRowWhoseArtIsMissingLeavesPicturesOutButKeepsTheTemplatesFace) {
    // The first update puts theme 3's intact art on the card, so the second one has something to
    // replace.
    GameSetting::Instance()->themeId = 3;
    CardBase* card = Card("H5");
    card->UpdateCard();
    Theme* theme = const_cast<Theme*>(ThemeManager::Instance()->GetCurrentTheme());
    // The const_cast reaches the manager's own row, not a copy, so the whole row is saved here and
    // put back straight after the second update. The checks read only the card, so they can wait
    // until the row is whole again.
    const Theme saved = *theme;
    theme->pokerFront = "no_such_face";
    theme->portrait = 0;
    card->UpdateCard();
    *theme = saved;
    EXPECT_EQ(SpriteOf(card->cardColorBigStyle[0]), "");
    // Theme 3 normally gives parlour_face_front. The template's own sprite here shows that a
    // failed lookup neither keeps the previous theme's face nor leaves the card without one.
    EXPECT_EQ(SpriteOf(card->cardFrontStyle[0]), "fern_face_front");
    EXPECT_EQ(SpriteOf(card->cardNumberStyle[0]), "parlour_rank_red_05");
}

// Each variant's boxes are the art's (tools/art/README.md): classic, large print, large index.
TEST_F(LooksTest, TheFaceVariantsShowTheirPartsInTheArtsBoxes) {
    struct Box {
        const char* part;
        // Both arrays are indexed by face style: the large index is entry 2, so its "Number" box
        // is 48 by 50 at (-23, 41).
        engine::Vector2 size[3], at[3];
    };
    const Box boxes[] = {
        {"Number", {{36, 42}, {42, 49}, {48, 50}}, {{-28, 42}, {-26, 40.5f}, {-23, 41}}},
        {"Suit", {{32, 32}, {34, 34}, {42, 42}}, {{28, 43}, {27, 44}, {25, 42}}},
        {"Big", {{78, 78}, {72, 72}, {64, 64}}, {{0, -22}, {0, -24}, {0, -27}}},
        {"Face", {{96, 134}, {96, 134}, {96, 134}}, {{0, 0}, {0, 0}, {0, 0}}},
    };
    CardBase* card = Card("S1");
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.part);
        for (int s = 0; s < 3; ++s) {
            auto* rt = dynamic_cast<engine::RectTransform*>(card->styleGo[s]->FindChild(b.part)->transform());
            // Ends the test here when the part's transform is of another type, before the pointer
            // is used below.
            ASSERT_NE(rt, nullptr);
            EXPECT_EQ(rt->size(), b.size[s]) << s;
            EXPECT_EQ(rt->anchoredPosition(), b.at[s]) << s;
        }
    }
}

// The four-colour deck and the large index in looks with portraits, with pips and with neither; a
// look that lacks one of their sprites shows its classic one for that part only.
TEST_F(LooksTest, TheFaceOptionsPickTheirSpritesAndTheLargeIndexVariant) {
    struct Case {
        int theme;
        const char* card;
        // The values for the options "fourColorDeck" and "largeIndex", 1 for on. Four colours turn
        // diamonds blue and clubs green; hearts and spades keep red and black, so H5 with both on
        // is still fern_rank_large_red_05.
        int four, large;
        // Only this name changes with the large index: C12 with both options on gets
        // fern_rank_large_green_12, but its suit stays fern_suit_green_clubs.
        const char* number;
        const char* suit;
        const char* big;
    };
    const Case cases[] = {
        {1, "D7", 1, 0, "fern_rank_blue_07", "fern_suit_blue_diamonds", "fern_face_blue_diamonds"},
        {1, "C12", 1, 1, "fern_rank_large_green_12", "fern_suit_green_clubs", "fern_face_green_clubs_12"},
        {1, "H5", 1, 1, "fern_rank_large_red_05", "fern_suit_hearts", "fern_face_hearts"},
        {1, "S13", 0, 1, "fern_rank_large_black_13", "fern_suit_spades", "fern_face_spades_13"},
        {1, "D3", 0, 1, "fern_rank_large_red_03", "fern_suit_diamonds", "fern_face_diamonds"},
        {3, "D10", 1, 0, "parlour_rank_blue_10", "parlour_suit_blue_diamonds", "parlour_face_blue_diamonds_10"},
        {4, "C11", 1, 1, "meadow_rank_large_green_11", "meadow_suit_green_clubs", "meadow_face_green_clubs"},
        {5, "C1", 1, 0, "midnight_rank_green_01", "midnight_suit_green_clubs", "midnight_face_green_clubs"},
        {6, "D13", 1, 1, "ember_rank_large_blue_13", "ember_suit_blue_diamonds", "ember_face_blue_diamonds"},
    };
    PlayOptions* options = PlayOptions::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.theme) + " " + c.card);
        GameSetting::Instance()->themeId = c.theme;
        options->Set("fourColorDeck", c.four);
        options->Set("largeIndex", c.large);
        // Called once the theme and both options are set, so a single refresh brings all three to
        // the card.
        ctrl()->ChangeCardFaces();
        CardBase* card = Card(c.card);
        // The large index is a variant of its own as well as another sprite, so the checks must
        // look at the parts of the variant that is now shown.
        const int shown = c.large ? CardBase::kLargeIndexStyle : 0;
        EXPECT_EQ(card->style, shown);
        EXPECT_TRUE(card->styleGo[shown]->activeInHierarchy());
        EXPECT_EQ(SpriteOf(card->cardNumberStyle[shown]), c.number);
        EXPECT_EQ(SpriteOf(card->cardColorStyle[shown]), c.suit);
        EXPECT_EQ(SpriteOf(card->cardColorBigStyle[shown]), c.big);
    }

    // A name the cache cannot tell apart is a missing sprite.
    SpriteCache* cache = SpriteCache::Instance();
    // Each name is already in the cache, so adding a second sprite under it makes the lookup fail,
    // as if the art were not there. The texture is borrowed from slot_column because only the name
    // matters.
    for (const char* name : {"fern_rank_large_blue_07", "fern_face_blue_diamonds", "fern_suit_green_clubs"})
        cache->Add(engine::Sprite::Create(cache->GetSprite("slot_column")->texture(), name));
    // Both options are still on from the last case, {6, "D13", 1, 1}, so the checks below read
    // style 2 and expect four colours wherever the sprite can be found.
    GameSetting::Instance()->themeId = 1;
    ctrl()->ChangeCardFaces();
    CardBase* d7 = Card("D7");
    // Without the large blue rank the number gives up the blue but keeps its large form: it is
    // fern_rank_large_red_07, not fern_rank_blue_07.
    EXPECT_EQ(SpriteOf(d7->cardNumberStyle[2]), "fern_rank_large_red_07");
    // This sprite is still unique, so the suit stays blue beside a red number: each part falls
    // back by itself.
    EXPECT_EQ(SpriteOf(d7->cardColorStyle[2]), "fern_suit_blue_diamonds");
    EXPECT_EQ(SpriteOf(d7->cardColorBigStyle[2]), "fern_face_diamonds");
    EXPECT_EQ(SpriteOf(Card("C4")->cardColorStyle[2]), "fern_suit_clubs");

    options->Set("fourColorDeck", 0);
    options->Set("largeIndex", 0);
    ctrl()->ChangeCardFaces();
    // Turning both options off must bring the card back to variant 0 with its plain red rank, not
    // just change the sprites of the variant on show.
    EXPECT_EQ(d7->style, 0);
    EXPECT_EQ(SpriteOf(d7->cardNumberStyle[0]), "fern_rank_red_07");
}

// Changing the variant mid-clip: the clip of the variant left behind would never end, so the
// shake or flip ends with the change; a drag is the player's and stays.
TEST_F(LooksTest, AFaceChangeEndsAShakeOrFlipButKeepsADrag) {
    CardBase* card = Card("S4");
    card->SetCard(CardBase::Suit::Spades, 4, true);
    card->ShakeCard();
    ASSERT_TRUE(card->IsShaking());
    card->SetStyle(CardBase::kLargeIndexStyle);
    EXPECT_FALSE(card->IsShaking());
    // The variant left behind must be back at its resting place, or it would appear shifted when
    // it is next shown.
    EXPECT_EQ(card->styleGo[0]->transform()->localPosition(), engine::Vector3{});
    // The second argument asks for the animation, which is what puts the card into the flip state,
    // even though it is face up already.
    card->Flip(true, true);
    ASSERT_EQ(card->state, CardBase::State::flip);
    card->SetStyle(0);
    EXPECT_EQ(card->state, CardBase::State::ide);
    // The scale is checked on the variant the flip was running on, not on the one now shown; a
    // leftover scale would distort that variant later.
    EXPECT_EQ(card->styleGo[CardBase::kLargeIndexStyle]->transform()->localScale(), engine::Vector3::One());
    // Set by hand, since SetStyle only has to see the state; no pointer is needed.
    card->state = CardBase::State::drag;
    card->SetStyle(1);
    EXPECT_EQ(card->state, CardBase::State::drag);
}

TEST_F(LooksTest, FlippingShowsTheBackOnlyFaceDownAndTheShadowsOnlyFaceUp) {
    CardBase* card = Card("S7");
    card->Flip(false, false);
    EXPECT_TRUE(card->cardBackStyle[0]->gameObject()->activeSelf());
    EXPECT_FALSE(card->frontShadowStyle[0]->activeSelf());
    // A state other than ide, so that the last check would notice a Flip that resets it.
    card->state = CardBase::State::drag;
    card->Flip(true, false);
    EXPECT_FALSE(card->cardBackStyle[0]->gameObject()->activeSelf());
    EXPECT_TRUE(card->frontShadowStyle[0]->activeSelf());
    EXPECT_EQ(card->state, CardBase::State::drag);  // no animation, state untouched
}

TEST_F(LooksTest, EveryFaceVariantShowsTheCardAndAStyleTheTemplateLacksShowsTheFirst) {
    struct Case {
        int asked;
        int shown;
    };
    // The styles 7 and -1 lie outside the three the template has. As 7 is asked for right after 2,
    // showing 0 proves a return to the first variant and not that the current one was kept.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{7, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(c.asked);
        CardBase* card = Card("H1");
        // Made before SetStyle so that it catches the message, which is expected only when the
        // style shown differs from the one asked for.
        LogCapture log;
        card->SetStyle(c.asked);
        EXPECT_EQ(log.Has("has no style"), c.shown != c.asked);
        ASSERT_EQ(card->styleGo.size(), 3u);
        EXPECT_EQ(card->style, c.shown);
        for (int s = 0; s < 3; ++s) EXPECT_EQ(card->styleGo[s]->activeInHierarchy(), s == c.shown) << s;
        // Set after the change of style, so the picture and the turn are checked on the variant
        // now in use.
        card->SetCard(CardBase::Suit::Hearts, 1, true);
        EXPECT_EQ(SpriteOf(card->cardNumberStyle[c.shown]), "fern_rank_red_01");
        EXPECT_FALSE(card->cardBackStyle[c.shown]->gameObject()->activeSelf());
        card->Flip(false, false);
        EXPECT_TRUE(card->cardBackStyle[c.shown]->gameObject()->activeSelf());
    }
}

TEST_F(LooksTest, TheSpriteCacheFindsOnlyUniqueNames) {
    SpriteCache* cache = SpriteCache::Instance();
    EXPECT_NE(cache->GetSprite("fern_face_front"), nullptr);
    EXPECT_NE(cache->GetSprite("BG01"), nullptr);  // subfolders too
    EXPECT_EQ(cache->GetSprite("no_such_sprite"), nullptr);
    // A second sprite under a name that was found a moment ago; the texture it carries does not
    // matter.
    auto twin = engine::Sprite::Create(cache->GetSprite("slot_column")->texture(), "fern_face_front");
    cache->Add(twin);
    // With two candidates the cache returns neither the first nor the latest, so a duplicate name
    // hides both sprites.
    EXPECT_EQ(cache->GetSprite("fern_face_front"), nullptr);
}

TEST_F(LooksTest, WithSoundOffThePoolPlaysNothing) {
    GameSetting::Instance()->sound = 0;
    AudioSourcePool::Instance()->PlaySound("undo.wav");
    EXPECT_TRUE(Sounds().empty());
    GameSetting::Instance()->sound = 1;
    AudioSourcePool::Instance()->PlaySound("undo.wav");
    // The list holds exactly one entry, so the call made with the sound off was dropped and not
    // held back until the sound came on. The entry also shows the folder put before the name.
    EXPECT_THAT(Sounds(), ElementsAre("Sound/undo.wav"));
}

TEST(TexturePoolColors, CountsOpaqueColoursMostFrequentFirstAndTurnsThemGrey) {
    // Four pixels of four bytes each: red, blue, red and one with alpha 0. Red is counted twice
    // and comes first, blue follows, and the transparent pixel is left out, which makes two
    // colours.
    const std::vector<uint8_t> rgba{255, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0, 255, 9, 9, 9, 0};
    const auto colors = TexturePool::CollectTextureColors(2, 2, rgba);
    ASSERT_EQ(colors.size(), 2u);
    EXPECT_EQ(colors[0], (TexturePool::Color32{255, 0, 0, 255}));
    const auto grey = TexturePool::CollectBlackAndWhite(colors);
    // The grey values fit the luma weights 0.2126 for red and 0.0722 for blue: 255 * 0.2126 is
    // 54.2, cut to 54, and 255 * 0.0722 is 18.4, cut to 18. The order of the colours is kept, and
    // the alpha goes from 255 to 229.
    EXPECT_EQ(grey[0], (TexturePool::Color32{54, 54, 54, 229}));
    EXPECT_EQ(grey[1], (TexturePool::Color32{18, 18, 18, 229}));
}

}  // namespace
}  // namespace VantorGame::test
