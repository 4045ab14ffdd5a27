// The device's language, by the platform's language names ("German", "ChineseSimplified", "Chinese").
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The desktop reads the locale of the environment: the first of LC_ALL, LC_MESSAGES and LANG that
// is set and not empty, as POSIX orders them. A locale names its language by its ISO code
// ("de_DE.UTF-8", "pt_BR", "sr@latin"); Chinese is ChineseSimplified for zh_CN, zh_SG and Hans,
// ChineseTraditional for zh_TW, zh_HK, zh_MO and Hant, and plain "Chinese" for zh alone. A
// locale without a language ("C", "POSIX", none) or with a code the platform has no name for
// gives "Unknown".
class SystemLanguage {
public:
    virtual ~SystemLanguage() = default;
    virtual std::string Name() const;

    // The platform's name for a locale text.
    static std::string FromLocale(std::string_view locale);

    // The language in use: the desktop one unless a test or another platform installed its own.
    static const SystemLanguage& Current();
    // nullptr restores the desktop one.
    static void Install(std::unique_ptr<SystemLanguage> language);
};

}  // namespace engine
