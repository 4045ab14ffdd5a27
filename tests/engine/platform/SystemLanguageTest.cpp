// The device's language from the desktop's locale, by the platform's language names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/SystemLanguage.h"

namespace engine {
namespace {

// The table covers what may surround the language code: a region after "_" or "-", a codeset after
// "." and a modifier after "@". Upper and lower case are alike, so "EN_gb" is English. For most
// languages the region changes nothing, but Chinese splits by it: CN and SG give simplified, TW
// and HK traditional, and a bare "zh" neither. In "zh_HK.Big5-HKSCS" the hyphen belongs to the
// codeset and must not be taken for a separator.
TEST(SystemLanguageTest, LocalesMapToThePlatformNames) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"en_US.UTF-8", "English"},
        {"de_DE.UTF-8", "German"},
        {"de_AT", "German"},
        {"fr_CA.UTF-8", "French"},
        {"es_MX", "Spanish"},
        {"it_IT@euro", "Italian"},
        {"pt_BR.UTF-8", "Portuguese"},
        {"ru_RU.KOI8-R", "Russian"},
        {"ja_JP.eucJP", "Japanese"},
        {"ko_KR.UTF-8", "Korean"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_SG", "ChineseSimplified"},
        {"zh-Hans", "ChineseSimplified"},
        {"zh_TW.UTF-8", "ChineseTraditional"},
        {"zh_HK.Big5-HKSCS", "ChineseTraditional"},
        {"zh-Hant-CN", "ChineseTraditional"},  // the script decides over the region
        {"zh", "Chinese"},
        {"zh.UTF-8", "Chinese"},
        {"sr_RS@latin", "SerboCroatian"},
        {"nb_NO.UTF-8", "Norwegian"},
        {"EN_gb", "English"},
        {"C", "Unknown"},
        {"C.UTF-8", "Unknown"},
        {"POSIX", "Unknown"},
        {"", "Unknown"},
        {"xx_YY", "Unknown"},
    };
    for (const auto& [locale, name] : cases) EXPECT_EQ(SystemLanguage::FromLocale(locale), name) << locale;
}

// Environment variables belong to the whole process, so each test starts with the three locale
// variables unset and gives back the earlier values afterwards.
class SystemLanguageEnvTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* v : kVariables) {
            const char* value = std::getenv(v);
            // The text is copied before unsetenv, which may invalidate the pointer from getenv. An
            // empty optional records "not set", which differs from set but empty.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(v);
        }
    }
    void TearDown() override {
        for (size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i])
                setenv(kVariables[i], saved_[i]->c_str(), 1);
            else
                unsetenv(kVariables[i]);
        }
        // Done here so that a test that stops halfway cannot leave its installed language to the
        // next one.
        SystemLanguage::Install(nullptr);
    }
    // Listed from strongest to weakest. saved_ is filled in this order, and TearDown pairs the two
    // by index.
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

// The variables are set from the weakest to the strongest, so each step must override the one
// before. It also shows that Current reads the environment anew on each call instead of keeping
// its first answer.
TEST_F(SystemLanguageEnvTest, TheFirstSetVariableDecidesInPosixOrder) {
    EXPECT_EQ(SystemLanguage::Current().Name(), "Unknown");
    setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(SystemLanguage::Current().Name(), "French");
    setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    EXPECT_EQ(SystemLanguage::Current().Name(), "Japanese");
    setenv("LC_ALL", "", 1);  // set but empty: passed over
    EXPECT_EQ(SystemLanguage::Current().Name(), "Japanese");
    setenv("LC_ALL", "ko_KR.UTF-8", 1);
    EXPECT_EQ(SystemLanguage::Current().Name(), "Korean");
}

TEST_F(SystemLanguageEnvTest, AnInstalledLanguageStandsInUntilRemoved) {
    // It answers German while LANG says French, so the result shows which source was used.
    struct Fixed : SystemLanguage {
        std::string Name() const override { return "German"; }
    };
    setenv("LANG", "fr_FR.UTF-8", 1);
    SystemLanguage::Install(std::make_unique<Fixed>());
    EXPECT_EQ(SystemLanguage::Current().Name(), "German");
    SystemLanguage::Install(nullptr);
    EXPECT_EQ(SystemLanguage::Current().Name(), "French");
}

}  // namespace
}  // namespace engine
