// The language chosen at start and by the player, and texts that show a key and follow the language.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Text.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "engine/storage/ScreenTemplate.h"
#include "presentation/UILoadingScene.h"
#include "sdk/bus/Messenger.h"
#include "settings/GameSetting.h"
#include "settings/Localization.h"
#include "settings/LocalizationComponents.h"
#include "settings/LocalizedText.h"
#include "settings/UIConstantString.h"
#include "tests/support/AppRun.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestName.h"

namespace VantorGame {
namespace {

namespace fs = std::filesystem;

// Runs the localization code in a temporary application with small tables written to disk, a faked
// device language and labels built from templates. The tests follow one path: a stored or device
// language becomes the table's current language, a key is looked up, and the text is cased and put
// into the Text component. Language, resource root, table and own names are global state, so the
// fixture sets them up before each test and resets them afterwards. The odd casing in the table
// shows whether a text was kept or re-cased.
constexpr const char* kGermanTable =
    "key,English,German,French\n"
    "language,English,Deutsch,Français\n"
    "new game,NEW game,NEUES spiel,NOUVELLE partie\n"
    "good luck,GOOD LUCK,viel Glück,bonne chance\n"
    "draw one,draw ONE card,eine Karte ziehen,piocher une carte\n"
    "tagged,[ff0000]RED[-] card,[ff0000]ROTE[-] Karte,[ff0000]CARTE[-] rouge\n";

// Has two Chinese columns but none called plain "Chinese", and no German, so both device names
// need a fallback.
constexpr const char* kTableWithoutGerman =
    "key,English,French,ChineseSimplified,ChineseTraditional\n"
    "language,English,Français,简体中文,繁體中文\n";

// Stands in for the platform's answer. Install takes it by unique_ptr, so a new one is made for
// each call of Device.
struct FixedLanguage : engine::SystemLanguage {
    explicit FixedLanguage(std::string n) : name(std::move(n)) {}
    std::string Name() const override { return name; }
    std::string name;
};

class LocalizationTest : public ::testing::Test {
protected:
    // The order matters: the folder must exist before UseTable writes into it, and the old root
    // must be read before it is replaced. The components are registered before any Label is
    // instantiated from a template.
    void SetUp() override {
        fs::create_directories(run_.dir() / "assets" / "Localization");
        previousRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(run_.dir() / "assets");
        run_.Start();
        engine::RegisterRenderComponents();
        RegisterLocalizationComponents();
        UseTable(kGermanTable);
    }
    // Puts global state back for the next test. The root is restored before Reload, so the table
    // is not read again from this run's folder, and the own names are cleared because they are
    // built once and then kept.
    void TearDown() override {
        run_.Stop();
        engine::SystemLanguage::Install(nullptr);
        engine::Resources::SetRoot(previousRoot_);
        engine::LocalizationTable::Main().SetCurrentLanguage("English");
        Localization::Reload();
        UIConstantString::COUNTRY_LANGUAGE.clear();
    }
    void UseTable(const char* csv) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Reload reads the file. Opening it also discards the previous table.
        std::ofstream(run_.dir() / "assets" / "Localization" / "Localization.csv") << csv;
        Localization::Reload();
    }
    static void Device(const std::string& name) {
        engine::SystemLanguage::Install(std::make_unique<FixedLanguage>(name));
    }
    static std::string Current() { return Localization::Table().currentLanguage(); }

    // An object with a Text and a LocalizedText of the key and casing, made from a template.
    engine::Text* Label(const std::string& key, const nlohmann::json& cap = "CUSTOM") {
        // The braces decide the shape: a list of pairs that start with a string becomes an object,
        // and the outer list of two such objects becomes the components array.
        const nlohmann::json node = {
            {"name", "Label"},
            {"components", {{{"component", "Text"}}, {{"component", "LocalizedText"}, {"key", key}, {"cap", cap}}}}};
        engine::GameObject* o = engine::ScreenTemplate::Instantiate(node, nullptr, "test");
        return o ? o->GetComponent<engine::Text>() : nullptr;
    }
    void Frame() { run_.app().Frame(0.016f); }

    fhtest::AppRun run_{fhtest::TestName("l10n"), {.dataFolder = "data"}};
    fs::path previousRoot_;
};

TEST_F(LocalizationTest, AtStartTheDeviceLanguageIsFollowedWhenTheTableKnowsIt) {
    struct Case {
        const char* table;
        const char* device;
        const char* shown;
    };
    // With the German table a German device gets German; without that column it falls back to
    // English. Plain "Chinese" goes to the traditional column, while an exact column name is taken
    // as it is.
    const std::vector<Case> cases = {
        {kGermanTable, "German", "German"},
        {kTableWithoutGerman, "German", "English"},
        {kTableWithoutGerman, "Chinese", "ChineseTraditional"},  // plain Chinese, no column of that name
        {kTableWithoutGerman, "ChineseSimplified", "ChineseSimplified"},
        {kGermanTable, "Unknown", "English"},
    };
    for (const Case& c : cases) {
        UseTable(c.table);
        Device(c.device);
        // Made anew for each case, so a line logged by an earlier case cannot satisfy this one.
        LogCapture log;
        Localization::ChooseLanguage();
        EXPECT_EQ(Current(), c.shown) << c.device;
        EXPECT_TRUE(log.Has("supported language = English")) << c.device;
        // An empty setting means "follow the device". If the found language were stored here, a
        // later change of the device language would go unnoticed.
        EXPECT_EQ(GameSetting::Instance()->language, "") << "the setting keeps following the device";
    }
    EXPECT_FALSE(engine::PlayerPrefs::Instance().HasKey("language"));
}

TEST_F(LocalizationTest, AStoredChoiceWinsOverTheDeviceEvenWhenTheTableLacksIt) {
    Device("German");
    GameSetting::Instance()->language = "French";
    Localization::ChooseLanguage();
    EXPECT_EQ(Current(), "French");
    // A language without a column stays the current one, so the player's choice is not lost.
    // Lookups and casing use the first column instead, which is why Current and ShownLanguage
    // differ here.
    GameSetting::Instance()->language = "Klingon";
    Localization::ChooseLanguage();
    EXPECT_EQ(Current(), "Klingon");
    EXPECT_EQ(Localization::Get("New Game"), "NEW game");  // texts of the first language meanwhile
    EXPECT_EQ(Localization::ShownLanguage(), "English");   // and cased as that language is
}

// The start-up screen draws before the main screen chooses the language.
TEST_F(LocalizationTest, TheLoadingScreenShowsThePlayersLanguageOnItsFirstFrame) {
    UILoadingScene::keepLogLevel = true;
    Device("German");
    // The empty string stands for no stored choice, so the German device decides; "French"
    // overrides it.
    for (const char* stored : {"", "French"}) {
        GameSetting::Instance()->language = stored;
        // Undoes the language picked in the previous pass, so each pass has to choose for itself.
        engine::LocalizationTable::Main().SetCurrentLanguage("English");
        engine::Text* label = Label("new game");
        ASSERT_NE(label, nullptr);
        auto* screen = label->gameObject()->AddComponent<UILoadingScene>();
        // Names a screen that does not exist, so the language can only have been chosen by the
        // loading screen itself.
        screen->mainScene = "Prefabs/NotThere";
        Frame();
        // The first character of an empty string is the terminating zero, so this picks the German
        // text when nothing is stored.
        EXPECT_EQ(label->text(), *stored ? "NOUVELLE partie" : "NEUES spiel") << stored;
        engine::GameObject::Destroy(label->gameObject());
        Frame();
    }
    UILoadingScene::keepLogLevel = false;
}

TEST_F(LocalizationTest, ThePlayersChoiceIsStoredAndAnnouncedOnce) {
    int announced = 0;
    BusListener<> counter(this, [&] { ++announced; });
    Messenger::AddListener(Localization::LANGUAGE_CHANGED, counter);
    EXPECT_TRUE(Localization::ChangeLanguage("French"));
    EXPECT_EQ(Current(), "French");
    EXPECT_EQ(engine::PlayerPrefs::Instance().GetString("language", ""), "French");
    // Choosing the current language again returns false and sends no second message, so the count
    // stays at one.
    EXPECT_FALSE(Localization::ChangeLanguage("French"));
    EXPECT_EQ(announced, 1);
    // The listener's lambda refers to the local counter, so it has to leave the bus before the
    // test returns.
    Messenger::RemoveListener(Localization::LANGUAGE_CHANGED, counter);
}

TEST_F(LocalizationTest, TextsAreCasedAsTheirTemplateSaysWithoutColourTags) {
    struct Case {
        const char* key;
        nlohmann::json cap;
        const char* shown;
    };
    // Casing names are accepted in either case, and 4 means FIRST_LETTER. Colour tags are removed
    // before the result is compared: "[ff0000]RED[-] card" becomes "RED card", or "Red Card" with
    // EVERY_WORD. A key without an entry shows an empty text.
    const std::vector<Case> cases = {
        {"New Game", "EVERY_WORD", "New Game"},  // the key is looked up lower-cased
        {"good luck", "FIRST_LETTER", "Good luck"},
        {"good luck", "first_letter", "Good luck"},
        {"good luck", 4, "Good luck"},
        {"good luck", "LOWER", "good luck"},
        {"new game", "UPPER", "NEW GAME"},
        {"new game", "CUSTOM", "NEW game"},
        {"tagged", "CUSTOM", "RED card"},
        {"tagged", "EVERY_WORD", "Red Card"},
        {"not in the table", "CUSTOM", ""},
    };
    std::vector<engine::Text*> labels;
    for (const Case& c : cases) labels.push_back(Label(c.key, c.cap));
    // All labels are made first; one frame then fills them in together.
    Frame();
    for (size_t i = 0; i < cases.size(); ++i) {
        ASSERT_NE(labels[i], nullptr);
        EXPECT_EQ(labels[i]->text(), cases[i].shown) << cases[i].key << " " << cases[i].cap;
    }
}

// Title case is English's habit: other languages keep the table's casing, at most raising the first letter.
TEST_F(LocalizationTest, CasingFollowsTheLanguage) {
    using L = LetterType;
    struct Case {
        const char* text;
        LetterType cap;
        const char* language;
        const char* shown;
    };
    // In English "GOOD LUCK" with FIRST_LETTER lowers the rest to "Good luck", but German keeps
    // the capital of "Glück", as its nouns need it. For the same reason LOWER leaves "Neues Spiel"
    // alone. "1 Karte ziehen" starts with a digit, so nothing is raised. UPPER applies in German
    // and Russian too, and Chinese text has no case to change.
    const std::vector<Case> cases = {
        {"draw ONE card", L::EVERY_WORD, "English", "Draw One Card"},
        {"GOOD LUCK", L::FIRST_LETTER, "English", "Good luck"},
        {"Good Luck", L::LOWER, "English", "good luck"},
        {"1 Karte ziehen", L::EVERY_WORD, "German", "1 Karte ziehen"},
        {"tägliche Herausforderung", L::EVERY_WORD, "German", "Tägliche Herausforderung"},
        {"viel Glück", L::FIRST_LETTER, "German", "Viel Glück"},
        {"Neues Spiel", L::LOWER, "German", "Neues Spiel"},
        {"Punkte", L::UPPER, "German", "PUNKTE"},
        {"завершить автоматически", L::EVERY_WORD, "Russian", "Завершить автоматически"},
        {"очки", L::UPPER, "Russian", "ОЧКИ"},
        {"nouvelle partie", L::CUSTOM, "French", "nouvelle partie"},
        {"新游戏", L::EVERY_WORD, "ChineseSimplified", "新游戏"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalizedText::Cased(c.text, c.cap, c.language), c.shown) << c.text << " in " << c.language;
}

TEST_F(LocalizationTest, ShownTextsRedrawWhenTheLanguageChangesAndLeaveTheBusWhenDestroyed) {
    engine::Text* title = Label("draw one", "EVERY_WORD");
    engine::Text* wish = Label("good luck", "FIRST_LETTER");
    Frame();
    EXPECT_EQ(title->text(), "Draw One Card");
    // No frame runs between the change and the checks: the labels are updated while the message is
    // being sent.
    Localization::ChangeLanguage("German");
    EXPECT_EQ(title->text(), "Eine Karte ziehen");
    EXPECT_EQ(wish->text(), "Viel Glück");

    engine::GameObject::Destroy(title->gameObject());
    Frame();
    Localization::ChangeLanguage("French");  // the destroyed text is no longer called
    EXPECT_EQ(wish->text(), "Bonne chance");
    // Two labels listened and one was destroyed, so only the listener of the remaining label may
    // be left.
    EXPECT_EQ(Messenger::table().ListenerCount(Localization::LANGUAGE_CHANGED), 1u);
}

TEST_F(LocalizationTest, ABadCasingIsLoggedAndEveryWordIsKept) {
    // Opened before the label is made, so that a complaint raised while the template is read is
    // caught as well.
    LogCapture log;
    engine::Text* label = Label("new game", "SHOUTING");
    Frame();
    // The unknown name falls back to EVERY_WORD, which turns the table's "NEW game" into "New
    // Game".
    EXPECT_EQ(label->text(), "New Game");
    EXPECT_TRUE(log.Has("LocalizedText.cap"));
}

TEST_F(LocalizationTest, LanguagesAreShownByTheirOwnNamesAndAMissingTableShowsKeys) {
    EXPECT_EQ(UIConstantString::GetCountyLanguage("German"), "Deutsch");
    EXPECT_EQ(UIConstantString::GetCountyLanguage("French"), "Français");
    EXPECT_EQ(UIConstantString::GetCountyLanguage("Klingon"), "");
    UseTable(kTableWithoutGerman);
    // The new table has no German column, so this name can only come from the list built by the
    // first call above.
    EXPECT_EQ(UIConstantString::GetCountyLanguage("German"), "Deutsch") << "built once per run";

    fs::remove(run_.dir() / "assets" / "Localization" / "Localization.csv");
    LogCapture log;
    Localization::Reload();
    EXPECT_TRUE(log.Has("localization table"));
    // Without a table a lookup gives an empty text rather than the key.
    EXPECT_EQ(Localization::Get("new game"), "");
    Localization::ChooseLanguage();  // nothing to choose from: English
    EXPECT_EQ(Current(), "English");
}

}  // namespace
}  // namespace VantorGame
