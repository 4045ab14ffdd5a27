// The player's settings and the save helpers over a real preference store in a temporary folder.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/ads/GameSaveData.h"
#include "sdk/bus/Messenger.h"
#include "settings/GameSaveData.h"
#include "settings/GameSetting.h"
#include "settings/PlayOptions.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedDataRun.h"

namespace VantorGame {

// Exercises the settings, the two save helpers and the face options against a real preference
// store. A value is written through an object or directly into the store, then read back by Load
// or after Restart, which shows whether it was kept, replaced by its default or refused. The
// sample record gives the typed save helpers something to turn into JSON and back. The objects are
// reached through Instance, and the tests fetch them again after a Restart instead of keeping old
// pointers.
struct SampleRecord {
    int wins = 0;
    std::string last;
    std::vector<int> scores;
};
// The members are written to JSON in the order listed here, which the expected texts below rely
// on.
FH_JSON_RECORD(SampleRecord, wins, last, scores)

namespace {

class SettingsTest : public fhtest::SavedDataRun {
protected:
    // Gives direct access to the store, so a test can plant values the setters would not write and
    // can check what was really stored.
    engine::PlayerPrefs& Store() { return engine::PlayerPrefs::Instance(); }
};

TEST_F(SettingsTest, FreshInstallReadsTheDefaultsAndStoresNothing) {
    GameSetting* s = GameSetting::Instance();
    EXPECT_EQ(s->hint, 1);
    EXPECT_EQ(s->sound, 1);
    EXPECT_EQ(s->cardMode, 1);
    EXPECT_EQ(s->timeMoves, 1);
    EXPECT_EQ(s->leftHanded, 0);
    EXPECT_EQ(s->scoring, 1);
    EXPECT_EQ(s->backdrop, "BG01");
    EXPECT_EQ(s->cardback, "poker_back");
    EXPECT_EQ(s->style, 0);
    EXPECT_EQ(s->googleSigned, 0);
    EXPECT_EQ(s->notify, 1);
    EXPECT_EQ(s->rateNotice, 1);
    EXPECT_EQ(s->newCardbackNotice, 1);
    EXPECT_EQ(s->newInviteCardbackNotice, 1);
    EXPECT_EQ(s->firstPlay, 1);
    EXPECT_EQ(s->lastDailyNotice, "");
    EXPECT_EQ(s->language, "");
    EXPECT_EQ(s->inviteNotice, 1);
    EXPECT_EQ(s->orientation, 2);
    EXPECT_EQ(s->themeId, 1);
    // Reading a default must not write it, so the store still has no entry after all the reads
    // above.
    EXPECT_FALSE(Store().HasKey("hint"));
}

TEST_F(SettingsTest, SaveWritesTheTwentyKeysInTheirOrder) {
    // Filled in by SaveOrder, which returns a bare array of names; the pointer and the count
    // together bound the range compared below.
    size_t count = 0;
    const char* const* order = GameSetting::SaveOrder(count);
    const std::vector<std::string> expected = {"hint",
                                               "sound",
                                               "cardMode",
                                               "timeMoves",
                                               "leftHanded",
                                               "scoring",
                                               "backdrop",
                                               "cardback",
                                               "style",
                                               "googleSigned",
                                               "notify",
                                               "rateNotice",
                                               "newCardbackNotice",
                                               "firstPlay",
                                               "lastDailyNotice",
                                               "language",
                                               "inviteNotice",
                                               "newInviteCardbackNotice",
                                               "orientation",
                                               "themeId"};
    EXPECT_EQ(std::vector<std::string>(order, order + count), expected);

    // Nothing was changed, yet all the keys must appear: Save writes values equal to their
    // defaults too.
    GameSetting::Instance()->Save();
    for (const auto& key : expected) EXPECT_TRUE(Store().HasKey(key)) << key;
}

TEST_F(SettingsTest, ChangedValuesSurviveARestart) {
    GameSetting* s = GameSetting::Instance();
    s->cardMode = 3;
    s->timeMoves = 0;  // read by nothing, kept all the same
    s->googleSigned = 1;
    s->lastDailyNotice = "12/22/2026";
    s->Save();
    // Called after Save, and no further Save follows, so the language survives only if the setter
    // stores it itself.
    s->SetLanguage("Deutsch");

    Restart();
    // The settings object is asked for again, so the values come from the store and not from the
    // old object's memory.
    GameSetting* again = GameSetting::Instance();
    EXPECT_EQ(again->cardMode, 3);
    EXPECT_EQ(again->timeMoves, 0);
    EXPECT_EQ(again->googleSigned, 1);
    EXPECT_EQ(again->lastDailyNotice, "12/22/2026");
    EXPECT_EQ(again->language, "Deutsch");
}

TEST_F(SettingsTest, SetterWithTheCurrentValueWritesNothing) {
    GameSetting* s = GameSetting::Instance();
    // 1 is already the default theme, so the setter has nothing to change and leaves the store
    // untouched.
    s->SetTheme(1);
    EXPECT_FALSE(Store().HasKey("themeId"));
    s->SetTheme(4);
    EXPECT_EQ(Store().GetInt("themeId", 0), 4);
    // Only the theme was set, but the card back is stored as well, because a real change saves
    // every setting.
    EXPECT_EQ(Store().GetString("cardback", ""), "poker_back");  // the whole record went out
}

TEST_F(SettingsTest, StoredValuesOfTheWrongTypeGiveTheDefaults) {
    // A text is stored where a number is read, and a number where a text is read. Neither is
    // converted.
    Store().SetString("cardMode", "three");
    Store().SetInt("backdrop", 7);
    Store().Save();
    Restart();
    EXPECT_EQ(GameSetting::Instance()->cardMode, 1);
    EXPECT_EQ(GameSetting::Instance()->backdrop, "BG01");
}

// Each integer setting at and just past both ends of its range: the ends are kept, the values past
// them read as the default with a log line naming the key.
TEST_F(SettingsTest, StoredIntegersOutsideTheirRangeGiveTheDefault) {
    struct Case {
        const char* key;
        int GameSetting::*field;
        int min, max;
    };
    // The field pointers let one loop check all integer settings. Bounds are inclusive, so a list
    // of kStyleCount styles ends at kStyleCount - 1. A new integer setting needs a row here to be
    // covered.
    const Case cases[] = {
        {"hint", &GameSetting::hint, 0, 1},
        {"sound", &GameSetting::sound, 0, 1},
        {"cardMode", &GameSetting::cardMode, 1, 3},
        {"timeMoves", &GameSetting::timeMoves, 0, 1},
        {"leftHanded", &GameSetting::leftHanded, 0, 1},
        {"scoring", &GameSetting::scoring, 0, 1},
        {"style", &GameSetting::style, 0, GameSetting::kStyleCount - 1},
        {"googleSigned", &GameSetting::googleSigned, 0, 1},
        {"notify", &GameSetting::notify, 0, 1},
        {"rateNotice", &GameSetting::rateNotice, 0, 10},
        {"newCardbackNotice", &GameSetting::newCardbackNotice, 0, 1},
        {"firstPlay", &GameSetting::firstPlay, 0, 1},
        {"inviteNotice", &GameSetting::inviteNotice, 0, 1},
        {"newInviteCardbackNotice", &GameSetting::newInviteCardbackNotice, 0, 1},
        {"orientation", &GameSetting::orientation, 0, 2},
        {"themeId", &GameSetting::themeId, 1, 9999},
    };
    // A plain object that has loaded nothing holds the defaults, so they are not repeated in the
    // table.
    const GameSetting defaults;
    for (const Case& c : cases) {
        // Both ends must be kept as they are. Load reads the store again into the same object, so
        // no Restart is needed.
        for (const int value : {c.min, c.max}) {
            Store().SetInt(c.key, value);
            GameSetting::Instance()->Load();
            EXPECT_EQ(GameSetting::Instance()->*c.field, value) << c.key << " " << value;
        }
        // For cardMode, with range 1 to 3, these are 0, 4 and the two extremes of int. The
        // subtraction and addition cannot overflow, as the bounds in the table are small.
        for (const int value : {c.min - 1, c.max + 1, INT_MIN, INT_MAX}) {
            Store().SetInt(c.key, value);
            LogCapture log;
            GameSetting::Instance()->Load();
            // The last good value was the maximum, so for cardMode this also shows that Load goes
            // back to 1 and does not leave the earlier 3 in place.
            EXPECT_EQ(GameSetting::Instance()->*c.field, defaults.*c.field) << c.key << " " << value;
            // The line must hold the quoted key followed by the refused value, for example
            // "cardMode" 4 with the quotes around the key.
            EXPECT_TRUE(log.Has(std::string("\"") + c.key + "\" " + std::to_string(value))) << log.Text();
        }
        // Clears the refused value, so the next setting is loaded without it.
        Store().DeleteKey(c.key);
    }
    // The range alone would let 2 pass, but only 1 and 3 are kept.
    Store().SetInt("cardMode", 2);  // between the two draw modes
    GameSetting::Instance()->Load();
    EXPECT_EQ(GameSetting::Instance()->cardMode, 1);
}

TEST_F(SettingsTest, StoredTextsThatAreNoUsableNameGiveTheDefault) {
    struct Case {
        const char* key;
        std::string GameSetting::*field;
        const char* bad;
        const char* good;
    };
    // Names may hold no path parts or blanks, so "../../prefs", "a/b", ".." and "Eng lish" are
    // refused. An empty text is refused for the card back but is a valid value for the language
    // and the last notice. Dates are month first: "13/01/2026" fails on its month and "2026-12-31"
    // on its form.
    const Case cases[] = {
        {"cardback", &GameSetting::cardback, "../../prefs", "fern_navy"},
        {"cardback", &GameSetting::cardback, "", "poker_back"},
        {"backdrop", &GameSetting::backdrop, "a/b", "BG02"},
        {"language", &GameSetting::language, "Eng lish", "ChineseTraditional"},
        {"language", &GameSetting::language, "..", ""},
        {"lastDailyNotice", &GameSetting::lastDailyNotice, "13/01/2026", "12/31/2026"},
        {"lastDailyNotice", &GameSetting::lastDailyNotice, "2026-12-31", ""},
    };
    const GameSetting defaults;
    for (const Case& c : cases) {
        // The good value is loaded first, so the later return to the default is a change wherever
        // the two differ.
        Store().SetString(c.key, c.good);
        GameSetting::Instance()->Load();
        EXPECT_EQ(GameSetting::Instance()->*c.field, c.good) << c.key;
        Store().SetString(c.key, c.bad);
        LogCapture log;
        GameSetting::Instance()->Load();
        EXPECT_EQ(GameSetting::Instance()->*c.field, defaults.*c.field) << c.key << " " << c.bad;
        EXPECT_TRUE(log.Has(c.key)) << log.Text();
        Store().DeleteKey(c.key);
    }
}

// A text saved through the plain helper is the text itself, whatever form the caller passes.
TEST_F(SettingsTest, SaveHelperStoresTextsAsGiven) {
    // The literal, the pointer and the string_view are different argument types, and all must be
    // stored as plain text. Sent through the record path they would come back as JSON strings,
    // with quotes around n42.
    GameSaveData* save = GameSaveData::Instance();
    const char* pointer = "n42";
    save->Save("Stats", "");
    save->Save("Literal", "{\"score\":5}");
    save->Save("Pointer", pointer);
    save->Save("View", std::string_view("abc"));
    EXPECT_EQ(save->Load("Stats"), "");
    // An empty text is readable as a text but holds no record, so the typed Load returns no value.
    EXPECT_FALSE(save->Load<SampleRecord>("Stats").has_value());
    EXPECT_EQ(save->Load("Literal"), "{\"score\":5}");
    EXPECT_EQ(save->Load("Pointer"), "n42");
    EXPECT_EQ(save->Load("View"), "abc");
}

TEST_F(SettingsTest, SaveHelperKeepsStringsAndRecords) {
    GameSaveData* save = GameSaveData::Instance();
    // A missing key reads as an empty text, and Exist answers whether it was there.
    EXPECT_EQ(save->Load("never"), "");
    EXPECT_FALSE(save->Exist("never"));

    save->Save("Stats", SampleRecord{3, "n42", {10, 20}});
    // The untyped Load shows the stored JSON itself: compact, with the members in their declared
    // order.
    EXPECT_EQ(save->Load("Stats"), R"({"wins":3,"last":"n42","scores":[10,20]})");
    Restart();
    auto back = GameSaveData::Instance()->Load<SampleRecord>("Stats");
    // Fatal, because the lines after it read through the optional.
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->wins, 3);
    EXPECT_EQ(back->scores, (std::vector<int>{10, 20}));
}

TEST_F(SettingsTest, EmptyOrUnparsableRecordsLoadAsAbsent) {
    GameSaveData* save = GameSaveData::Instance();
    save->Save("empty", std::string());
    EXPECT_FALSE(save->Load<SampleRecord>("empty").has_value());
    EXPECT_FALSE(save->Load<SampleRecord>("missing").has_value());

    // Capturing starts before the broken text is saved and ends after the load, so the parse
    // failure has to leave some log output. The stored text is cut off after the first member
    // name.
    engine::Log::CaptureStart();
    save->Save("broken", std::string("{\"wins\":"));
    EXPECT_FALSE(save->Load<SampleRecord>("broken").has_value());
    EXPECT_FALSE(engine::Log::CaptureStop().empty());
}

TEST_F(SettingsTest, KitHelperSavesWithAndWithoutAFlush) {
    // The namespace is spelled out because the plain name GameSaveData means the game's own class
    // here. DefaultSave is checked within the same run, Save across a Restart.
    VantorSDK::GameSaveData::DefaultSave("lastDT", SampleRecord{1, "", {}});
    EXPECT_TRUE(VantorSDK::GameSaveData::Exist("lastDT"));
    EXPECT_EQ(VantorSDK::GameSaveData::GetData("lastDT"), R"({"wins":1,"last":"","scores":[]})");
    VantorSDK::GameSaveData::Save("GDPRConfirm", SampleRecord{2, "yes", {}});
    Restart();
    auto back = VantorSDK::GameSaveData::Load<SampleRecord>("GDPRConfirm");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->last, "yes");
    // A record never saved loads as absent, just as in the game's own helper.
    EXPECT_FALSE(VantorSDK::GameSaveData::Load<SampleRecord>("AdRewardSave").has_value());
}

// The face options start off, survive a restart, refuse values outside 0..1 and announce a real
// change only, so the cards redraw once per change.
TEST_F(SettingsTest, FaceOptionsAreStoredAndAnnouncedOnAChange) {
    // The listener only counts, so the checks below can tell a real change from a Set that had no
    // effect.
    int announced = 0;
    Messenger::AddListener<>(PlayOptions::FACES_CHANGED, BusListener<>(this, [&] { ++announced; }));
    PlayOptions* options = PlayOptions::Instance();
    for (const char* key : {"fourColorDeck", "largeIndex"}) {
        SCOPED_TRACE(key);
        // Reset for each option, since both report through the same message.
        announced = 0;
        EXPECT_EQ(options->Get(key), 0);
        // Set returns whether the value is acceptable, not whether it changed anything: 2 is
        // refused, while 0 on an option that is already 0 succeeds silently.
        EXPECT_FALSE(options->Set(key, 2));
        EXPECT_TRUE(options->Set(key, 0));
        EXPECT_EQ(announced, 0);
        EXPECT_TRUE(options->Set(key, 1));
        EXPECT_EQ(announced, 1);
        EXPECT_EQ(Store().GetInt(key, 0), 1);
    }
    // The stock count does not alter the card faces, so the count stays at the 1 left by the last
    // pass of the loop.
    EXPECT_TRUE(options->Set("stockCount", 1));
    EXPECT_EQ(announced, 1);
    // The lambda differs from the one added above, so the listener is identified by its owner,
    // this. It has to go before the test ends, as the first lambda refers to the local counter.
    Messenger::RemoveListener<>(PlayOptions::FACES_CHANGED, BusListener<>(this, [] {}));

    // Overwrites the stored 1 with a value outside the range. After the restart this option is
    // back at 0, while fourColorDeck keeps its 1, so a bad value affects only its own option.
    Store().SetInt("largeIndex", 5);
    Restart();
    EXPECT_EQ(PlayOptions::Instance()->fourColorDeck, 1);
    EXPECT_EQ(PlayOptions::Instance()->largeIndex, 0);
}

}  // namespace
}  // namespace VantorGame
