// The current theme, the sprite cache's lookups, the card's sprite names and the sound pool's switch.
#include <gmock/gmock.h>

#include "TableFixture.h"
#include "engine/render/Image.h"
#include "presentation/AudioSourcePool.h"
#include "presentation/SpriteCache.h"
#include "presentation/TexturePool.h"
#include "settings/GameSetting.h"
#include "settings/ThemeManager.h"
#include "tests/support/LogCapture.h"

namespace VantorGame::test {
namespace {

using ::testing::ElementsAre;

class LooksTest : public TableFixture {};

std::string SpriteOf(const engine::Image* image) {
    return image && image->sprite() && image->enabled() ? image->sprite()->name() : "";
}

TEST_F(LooksTest, TheCurrentThemeFollowsTheSettingAndAnUnknownIdGivesNone) {
    ThemeManager* themes = ThemeManager::Instance();
    ASSERT_GE(themes->themes().size(), 2u);
    EXPECT_EQ(themes->GetCurrentTheme()->id, 1);
    GameSetting::Instance()->themeId = 2;
    EXPECT_EQ(themes->GetCurrentTheme()->pokerBack, "fern_navy");
    GameSetting::Instance()->themeId = 99;
    EXPECT_EQ(themes->GetCurrentTheme(), nullptr);
}

TEST_F(LooksTest, ACardTakesItsSpritesFromTheThemeWithTwoDigitRanksAndCourtPortraits) {
    struct Case {
        const char* card;
        int portrait;
        const char* number;
        const char* big;
    };
    const Case cases[] = {
        {"H1", 1, "fern_rank_red_01", "fern_face_hearts"},
        {"C13", 1, "fern_rank_black_13", "fern_face_clubs_13"},
        {"C13", 0, "fern_rank_black_13", "fern_face_clubs"},
    };
    Theme* theme = const_cast<Theme*>(ThemeManager::Instance()->GetCurrentTheme());
    for (const Case& c : cases) {
        theme->portrait = c.portrait;
        CardBase* card = Card(c.card);
        card->UpdateCard();
        EXPECT_EQ(SpriteOf(card->cardNumberStyle[0]), c.number);
        EXPECT_EQ(SpriteOf(card->cardColorBigStyle[0]), c.big);
        EXPECT_EQ(SpriteOf(card->cardBackStyle[0]), "fern_crimson_back");
    }
}

TEST_F(LooksTest, FlippingShowsTheBackOnlyFaceDownAndTheShadowsOnlyFaceUp) {
    CardBase* card = Card("S7");
    card->Flip(false, false);
    EXPECT_TRUE(card->cardBackStyle[0]->gameObject()->activeSelf());
    EXPECT_FALSE(card->frontShadowStyle[0]->activeSelf());
    card->state = CardBase::State::drag;
    card->Flip(true, false);
    EXPECT_FALSE(card->cardBackStyle[0]->gameObject()->activeSelf());
    EXPECT_TRUE(card->frontShadowStyle[0]->activeSelf());
    EXPECT_EQ(card->state, CardBase::State::drag);  // no animation, state untouched
}

TEST_F(LooksTest, BothFaceStylesShowTheCardAndAStyleTheTemplateLacksShowsTheFirst) {
    struct Case {
        int asked;
        int shown;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{7, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(c.asked);
        CardBase* card = Card("H1");
        LogCapture log;
        card->SetStyle(c.asked);
        EXPECT_EQ(log.Has("has no style"), c.shown != c.asked);
        ASSERT_EQ(card->styleGo.size(), 2u);
        EXPECT_EQ(card->style, c.shown);
        for (int s = 0; s < 2; ++s) EXPECT_EQ(card->styleGo[s]->activeInHierarchy(), s == c.shown) << s;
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
    auto twin = engine::Sprite::Create(cache->GetSprite("slot_column")->texture(), "fern_face_front");
    cache->Add(twin);
    EXPECT_EQ(cache->GetSprite("fern_face_front"), nullptr);
}

TEST_F(LooksTest, WithSoundOffThePoolPlaysNothing) {
    GameSetting::Instance()->sound = 0;
    AudioSourcePool::Instance()->PlaySound("undo.wav");
    EXPECT_TRUE(Sounds().empty());
    GameSetting::Instance()->sound = 1;
    AudioSourcePool::Instance()->PlaySound("undo.wav");
    EXPECT_THAT(Sounds(), ElementsAre("Sound/undo.wav"));
}

TEST(TexturePoolColors, CountsOpaqueColoursMostFrequentFirstAndTurnsThemGrey) {
    const std::vector<uint8_t> rgba{255, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0, 255, 9, 9, 9, 0};
    const auto colors = TexturePool::CollectTextureColors(2, 2, rgba);
    ASSERT_EQ(colors.size(), 2u);
    EXPECT_EQ(colors[0], (TexturePool::Color32{255, 0, 0, 255}));
    const auto grey = TexturePool::CollectBlackAndWhite(colors);
    EXPECT_EQ(grey[0], (TexturePool::Color32{54, 54, 54, 229}));
    EXPECT_EQ(grey[1], (TexturePool::Color32{18, 18, 18, 229}));
}

}  // namespace
}  // namespace VantorGame::test
