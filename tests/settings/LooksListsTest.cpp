// The card-back, card-face and backdrop lists, and what the table shows of a choice: the numbered backs
// up to the first gap, a choice stored and announced (again without a write when it is already
// stored), the player's pictures read off the main thread with unreadable files left out, and a
// theme choice bringing the theme's own look back.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/Texture.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "engine/storage/ScreenTemplate.h"
#include "engine/ui/Toggle.h"
#include "game/GameComponents.h"
#include "game/UIBackdrop.h"
#include "game/UIBackdropItem.h"
#include "game/UICardBack.h"
#include "game/UICardBackItem.h"
#include "game/UICardFront.h"
#include "presentation/MessageDefine.h"
#include "presentation/SpriteCache.h"
#include "sdk/bus/Messenger.h"
#include "settings/DataBackdrop.h"
#include "settings/GameSetting.h"
#include "settings/Localization.h"
#include "settings/TableLook.h"
#include "settings/ThemeManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SavedDataRun.h"
#include "tests/support/SourceTemplates.h"

namespace VantorGame {
namespace {

namespace fs = std::filesystem;

// Exercises the lists of backs, faces and backdrops, and the look the table takes from a choice. A
// list is created from its template under root_, shown, and given frames in which it fills its
// items; turning on an item's toggle then leads to the setting, the stored preference and a bus
// event. The player's pictures are read on a worker thread, so those tests run frames until the
// reading is done. Restart ends the scene and reads the settings back from storage, so objects
// made before it must not be used after it.
const fs::path kAssets = fs::path(FH_SOURCE_DIR) / "assets";

// A file that cannot be opened gives an empty vector, which is why the caller checks the size
// before it uses the bytes.
std::vector<char> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Adds the real assets, the game's component templates and a parent for the dialogs to the
// saved-data run. Tests that need certain card backs fill the sprite cache themselves.
class LooksListsTest : public fhtest::SavedDataRun {
protected:
    // The base is set up first and torn down last. The templates sit in an optional so that they
    // can be made after the base's set-up and dropped before its teardown, instead of living as
    // long as the fixture.
    void SetUp() override {
        SavedDataRun::SetUp();
        // Remembered before SetFolder replaces it, so TearDown can put it back.
        savedSprites_ = engine::SpriteLoader::folder();
        templates_.emplace({RegisterGameComponents});
        engine::SpriteLoader::SetFolder(kAssets.string());
        Localization::Reload();
        root_ = engine::GameObject::CreateRect("Root");
    }
    void TearDown() override {
        // Destroyed at once, since no further frame runs here. The pointer is null after a
        // Restart, when there is nothing left to destroy.
        if (root_) engine::GameObject::DestroyImmediate(root_);
        engine::SpriteLoader::SetFolder(savedSprites_);
        templates_.reset();
        SavedDataRun::TearDown();
    }

    // A restart ends the scene, and the lists under root_ with it.
    void Restart() {
        // Cleared so that TearDown does not destroy an object that went with the old scene.
        root_ = nullptr;
        SavedDataRun::Restart();
    }
    template <class T>
    T* Make() {
        // The dialog is switched off after creation, so it appears only when a test calls Show.
        // EXPECT is used because the ASSERT macros need a function that returns void.
        T* list = UIDialog::Create<T>(root_);
        EXPECT_NE(list, nullptr);
        if (list) list->gameObject()->SetActive(false);
        return list;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Application::Instance()->Frame(0.05f);
    }
    // The sprite cache holding one small back for each number.
    static void Backs(std::initializer_list<int> numbers) {
        SpriteCache* cache = SpriteCache::Instance();
        // Emptied first, so a back added earlier cannot fill a gap the test relies on.
        cache->Clear();
        const uint8_t px[4] = {200, 30, 30, 255};
        for (int n : numbers) {
            // Numbers are padded to two digits: 7 gives "Card-Back-BG-07", 12 would give
            // "Card-Back-BG-12".
            const std::string name = std::string("Card-Back-BG-") + (n < 10 ? "0" : "") + std::to_string(n);
            cache->Add(engine::Sprite::Create(engine::Texture::FromPixels(1, 1, px), name));
        }
    }
    // Counts the broadcasts of one bus event while it lives.
    struct Count {
        // The members are initialised before this body runs, so the listener is ready when it is
        // added. Its callback holds this object's address, so a Count must stay where it was made.
        explicit Count(const char* event) : event_(event) { Messenger::AddListener(event_, listener_); }
        // Runs also when a failed ASSERT leaves the test early, so the bus keeps no pointer to a
        // dead listener.
        ~Count() { Messenger::RemoveListener(event_, listener_); }
        int n = 0;
        const char* event_;
        BusListener<> listener_{this, [this] { ++n; }};
    };
    static fs::path Folder() { return engine::DataFolder::Current().Root() / DataBackdrop::kFolderName; }

    engine::GameObject* root_ = nullptr;

private:
    std::optional<fhtest::SourceTemplates> templates_;
    std::string savedSprites_;
};

TEST_F(LooksListsTest, CardBackListShowsTheBacksUpToTheFirstMissingNumber) {
    // Number 8 is missing, so the list ends at 7 and never offers 9, although the cache holds it.
    Backs({1, 2, 3, 4, 5, 6, 7, 9});
    UICardBack* list = Make<UICardBack>();
    list->Show(false);
    Frames(2);
    ASSERT_EQ(list->itemList.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        UICardBackItem* item = list->itemList[i].get();
        // Textures count from 1 and object names from 0: the first item is named "00" and shows
        // "Card-Back-BG-01".
        EXPECT_EQ(item->textureName(), "Card-Back-BG-0" + std::to_string(i + 1));
        EXPECT_EQ(item->gameObject()->name(), "0" + std::to_string(i));
        EXPECT_FALSE(item->Locked());
        // While the table follows the theme no back is marked.
        EXPECT_FALSE(item->toggle.get()->isOn());
    }
    list->Close(false);
    list->Show(false);
    Frames(2);
    // Showing the list again must not append the same backs a second time.
    EXPECT_EQ(list->itemList.size(), 7u);
}

TEST_F(LooksListsTest, ChoosingABackStoresAndAnnouncesItAndChoosingItAgainOnlyAnnounces) {
    Backs({1, 2, 3});
    UICardBack* list = Make<UICardBack>();
    list->Show(false);
    Frames(2);
    ASSERT_EQ(list->itemList.size(), 3u);
    Count changed(MessageDefine::CARD_BACK_CHANGED);
    UICardBackItem* third = list->itemList[2].get();
    third->toggle.get()->SetIsOn(true);
    EXPECT_EQ(changed.n, 1);
    EXPECT_EQ(Stored("cardback"), "Card-Back-BG-03");
    EXPECT_TRUE(TableLook::CardBackChosen());

    // A value put behind the settings' back shows whether they are written again.
    engine::PlayerPrefs::Instance().SetInt("hint", 0);
    // The handler is called directly because the toggle is already on.
    third->OnItemClick(true);
    EXPECT_EQ(changed.n, 2);
    // Saving the settings again would replace this 0 with the hint value held in memory.
    EXPECT_EQ(engine::PlayerPrefs::Instance().GetInt("hint", -1), 0);

    // Shown again, the list marks the stored back and announces nothing.
    third->toggle.get()->SetIsOnWithoutNotify(false);
    list->Close(false);
    list->Show(false);
    Frames(2);
    // The mark was taken off by hand before the list was shown, so it can only be back because
    // showing reads the stored choice.
    EXPECT_TRUE(third->toggle.get()->isOn());
    EXPECT_FALSE(list->itemList[0].get()->toggle.get()->isOn());
    EXPECT_EQ(changed.n, 2);
}

TEST_F(LooksListsTest, FaceStyleToggleStoresItsStyleAndShowingStoresNothing) {
    UICardFront* faces = Make<UICardFront>();
    ASSERT_EQ(faces->uiCardFrontList.size(), 2u);
    Count changed(MessageDefine::CARD_FRONT_CHANGED);
    faces->Show(false);
    Frames(1);
    EXPECT_TRUE(faces->uiCardFrontList[0].get()->isOn());
    EXPECT_EQ(changed.n, 0);
    faces->uiCardFrontList[1].get()->SetIsOn(true);  // the first turns off
    // One click changes two toggles, the chosen one on and the other off, but only the first may
    // announce: 1, not 2.
    EXPECT_EQ(changed.n, 1);
    EXPECT_EQ(engine::PlayerPrefs::Instance().GetInt("style", -1), 1);
    faces->uiCardFrontList[0].get()->SetIsOn(true);
    EXPECT_EQ(engine::PlayerPrefs::Instance().GetInt("style", -1), 0);
    EXPECT_EQ(changed.n, 2);
}

TEST_F(LooksListsTest, BackdropListOffersTheBuiltInOnesAndThePicturesThatCanBeRead) {
    fs::create_directories(Folder());
    const std::vector<char> good = ReadBytes(kAssets / "Textures/Demo/badge.png");
    // Guards the edits below, which reach up to byte 23, and makes sure that half the file still
    // holds a whole header.
    ASSERT_GT(good.size(), 100u);
    std::vector<char> huge = good;  // the header says 5000 x 5000
    // A PNG stores its width at byte 16 and its height at byte 20, each in four bytes with the
    // highest first: 00 00 13 88 is 5000.
    for (int at : {16, 20}) {
        huge[at] = 0, huge[at + 1] = 0, huge[at + 2] = static_cast<char>(0x13), huge[at + 3] = static_cast<char>(0x88);
    }
    // Each bad file fails at a different step: no bytes, no picture format, a good header with
    // half the data, and a size that is refused. The reason is the text expected in the log.
    const struct {
        const char* file;
        std::vector<char> bytes;
        const char* reason;  // empty: offered
    } files[] = {
        {"empty.png", {}, "empty"},
        {"notes.png", {'h', 'e', 'l', 'l', 'o', '\n'}, "not a picture the game reads"},
        {"cut.png", std::vector<char>(good.begin(), good.begin() + good.size() / 2), "cannot be decoded"},
        {"huge.png", huge, "5000x5000"},
        {"mine.png", good, ""},
    };
    for (const auto& f : files)
        std::ofstream(Folder() / f.file, std::ios::binary).write(f.bytes.data(), f.bytes.size());
    DataBackdrop::Instance()->RefreshBGData();
    // The folder scan counts all five files; the unreadable ones drop out only when the list reads
    // them.
    ASSERT_EQ(DataBackdrop::Instance()->dataPathBackdrop.size(), std::size(files));

    LogCapture log;
    UIBackdrop* list = Make<UIBackdrop>();
    list->Show(false);
    // The files are read on a worker thread: frames go on (in real time) until it is done.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!list->built() && std::chrono::steady_clock::now() < deadline) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(list->built());
    Frames(2);
    const size_t builtIn = DataBackdrop::ResourceNames().size();
    ASSERT_EQ(builtIn, 6u);
    // Six built-in backdrops plus the one readable picture make seven items, with the player's
    // picture at the end.
    ASSERT_EQ(list->itemList.size(), builtIn + 1);
    EXPECT_EQ(list->itemList[0].get()->textureName(), "BG01");
    EXPECT_EQ(list->itemList[0].get()->gameObject()->name(), "01");
    UIBackdropItem* mine = list->itemList.back().get();
    EXPECT_EQ(mine->textureName(), (Folder() / "mine.png").string());
    EXPECT_EQ(mine->gameObject()->name(), "00");
    for (const auto& f : files) {
        if (!*f.reason) continue;
        const std::string line = std::string(f.file) + "' is left out: ";
        // The reason is searched from the file's own line onwards, so one logged earlier for
        // another file does not count.
        const size_t at = log.Text().find(line);
        ASSERT_NE(at, std::string::npos) << f.file;
        EXPECT_NE(log.Text().find(f.reason, at), std::string::npos) << f.file;
    }
    // A fresh installation marks "BG01", the default.
    EXPECT_TRUE(list->itemList[0].get()->toggle.get()->isOn());
    for (size_t i = 1; i < list->itemList.size(); ++i) EXPECT_FALSE(list->itemList[i].get()->toggle.get()->isOn());

    // A second showing adds nothing, even for a file put there since.
    std::ofstream(Folder() / "later.png", std::ios::binary).write(good.data(), good.size());
    list->Close(false);
    list->Show(false);
    Frames(3);
    EXPECT_EQ(list->itemList.size(), builtIn + 1);

    Count changed(MessageDefine::BACKDROP_CHANGED);
    mine->toggle.get()->SetIsOn(true);
    EXPECT_EQ(changed.n, 1);
    // A player's picture is stored by its full path, a built-in backdrop by its bare name.
    EXPECT_EQ(Stored("backdrop"), mine->textureName());
    // The player's picture is kept over a restart.
    Restart();
    // The path is built anew, because the item that held it went with the old scene.
    EXPECT_EQ(GameSetting::Instance()->backdrop, (Folder() / "mine.png").string());
}

TEST_F(LooksListsTest, TheTableShowsAChoiceUntilAThemeIsChosen) {
    ThemeManager* themes = ThemeManager::Instance();
    ASSERT_GE(themes->themes().size(), 2u);
    const Theme second = themes->themes()[1];  // a copy: restarts make the theme table again
    // With "BG01" as the theme's own backdrop, a chosen "BG01" could not be told from following
    // the theme.
    ASSERT_NE(second.background, "BG01");
    GameSetting::Instance()->SetTheme(second.id);
    // CardBack asks this function whether a back's picture can be had; here the answer is yes for
    // any name.
    const auto any = [](const std::string&) { return true; };
    EXPECT_EQ(TableLook::Backdrop(&second), second.background);
    EXPECT_EQ(TableLook::CardBack(&second, any), second.pokerBack + "_back");

    // "BG01" is also the setting's default: chosen, it shows all the same.
    TableLook::ChooseBackdrop("BG01");
    TableLook::ChooseCardBack("Card-Back-BG-05");
    Restart();
    EXPECT_EQ(TableLook::Backdrop(&second), "BG01");
    EXPECT_EQ(TableLook::CardBack(&second, any), "Card-Back-BG-05");
    {
        LogCapture log;
        // With the chosen back unavailable, the theme's back is shown and the missing name is
        // logged.
        EXPECT_EQ(TableLook::CardBack(&second, [](const std::string&) { return false; }), second.pokerBack + "_back");
        EXPECT_NE(log.Text().find("Card-Back-BG-05"), std::string::npos);
    }

    TableLook::FollowTheme();
    Restart();
    EXPECT_EQ(TableLook::Backdrop(&second), second.background);
    EXPECT_EQ(TableLook::CardBack(&second, any), second.pokerBack + "_back");
    // The stored names are back at their defaults, yet "BG01" was also stored while it counted as
    // chosen. So the name alone does not decide what is shown: whether a choice was made is kept
    // apart from it, and lasts over a restart.
    EXPECT_EQ(Stored("backdrop"), "BG01");
    EXPECT_EQ(Stored("cardback"), "poker_back");
}

TEST_F(LooksListsTest, ThumbnailsOfLargePicturesAreScaledDownAndSmallOnesKept) {
    const std::vector<uint8_t> wide(600 * 300 * 4, 200), small(100 * 50 * 4, 200);
    auto big = engine::Texture::FromPixels(600, 300, wide.data());
    // The longer side is brought to 256 and the other follows: 600 x 300 becomes 256 x 128, as 300
    // * 256 / 600 = 128.
    auto thumb = engine::Texture::Scaled(big, DataBackdrop::kThumbnailSide);
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(thumb->width(), 256);
    EXPECT_EQ(thumb->height(), 128);
    auto little = engine::Texture::FromPixels(100, 50, small.data());
    // A picture that already fits is not copied: the same texture comes back.
    EXPECT_EQ(engine::Texture::Scaled(little, DataBackdrop::kThumbnailSide), little);
}

TEST_F(LooksListsTest, TableShowsAPlayersPictureAndTheThemesBackdropWhenThePictureIsGone) {
    const Theme first = ThemeManager::Instance()->themes().front();
    fs::create_directories(Folder());
    fs::copy_file(kAssets / "Textures/Demo/badge.png", Folder() / "mine.png");
    engine::GameObject* table = engine::GameObject::CreateRect("Backdrop", root_);
    engine::Image* image = table->AddComponent<engine::Image>();
    // Chooses a backdrop, shows it and runs frames until the loader is idle, then gives the name
    // of the texture on the image, or an empty string if there is none.
    const auto shown = [&](const std::string& choice) {
        TableLook::ChooseBackdrop(choice);
        // Cleared, so the picture of an earlier call cannot pass for the result of this one.
        image->SetSprite(nullptr);
        TableLook::ShowBackdrop(*image, &first);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!DataBackdrop::Instance()->Idle() && std::chrono::steady_clock::now() < deadline) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const auto& sprite = image->sprite();
        return sprite && sprite->texture() ? sprite->texture()->name() : std::string();
    };
    EXPECT_NE(shown((Folder() / "mine.png").string()).find("mine.png"), std::string::npos);
    LogCapture log;
    // This file was never put in the folder, so the picture shown must be the theme's.
    EXPECT_NE(shown((Folder() / "gone.png").string()).find(first.background), std::string::npos);
    EXPECT_TRUE(log.Has("gone.png' cannot be shown"));
}

TEST_F(LooksListsTest, StoredBackdropMustBeABuiltInNameOrAFileOfTheBackdropFolder) {
    // The place decides, not whether the file exists: "holiday photo.jpg" is kept although the
    // test never creates it. Paths outside the folder, through "..", or in a subfolder are
    // refused, and the default "BG01" takes their place.
    const struct {
        std::string stored;
        bool kept;
    } cases[] = {
        {"BG04", true},
        {(Folder() / "holiday photo.jpg").string(), true},
        {"/etc/passwd", false},
        {(Folder() / ".." / "prefs.sqlite").string(), false},
        {(Folder() / "sub" / "x.png").string(), false},
        {"BG/x.png", false},
    };
    for (const auto& c : cases) {
        // Written straight into the preferences, past the setting; the check happens when the
        // restart reads it.
        Put("backdrop", c.stored);
        Restart();
        EXPECT_EQ(GameSetting::Instance()->backdrop, c.kept ? c.stored : "BG01") << c.stored;
    }
}

}  // namespace
}  // namespace VantorGame
