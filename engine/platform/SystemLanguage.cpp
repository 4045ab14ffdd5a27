/*
 * Turns the process's locale into a language name. Name takes the first locale variable that has
 * text, and FromLocale cuts off the leading letters as a code and looks it up in a table. Chinese
 * takes a separate path that also weighs script and region. Current returns the installed object
 * or else a desktop one that adds nothing to the base class.
 */
#include "engine/platform/SystemLanguage.h"

#include <cstdlib>
#include <utility>

namespace engine {

namespace {

// ISO 639 codes to the platform's language names.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},     {"be", "Belarusian"},    {"bg", "Bulgarian"},
    {"ca", "Catalan"},       {"cs", "Czech"},      {"da", "Danish"},        {"de", "German"},
    {"el", "Greek"},         {"en", "English"},    {"es", "Spanish"},       {"et", "Estonian"},
    {"eu", "Basque"},        {"fi", "Finnish"},    {"fo", "Faroese"},       {"fr", "French"},
    {"he", "Hebrew"},        {"hi", "Hindi"},      {"hr", "SerboCroatian"}, {"hu", "Hungarian"},
    {"id", "Indonesian"},    {"is", "Icelandic"},  {"it", "Italian"},       {"iw", "Hebrew"},
    {"ja", "Japanese"},      {"ko", "Korean"},     {"lt", "Lithuanian"},    {"lv", "Latvian"},
    {"nb", "Norwegian"},     {"nl", "Dutch"},      {"nn", "Norwegian"},     {"no", "Norwegian"},
    {"pl", "Polish"},        {"pt", "Portuguese"}, {"ro", "Romanian"},      {"ru", "Russian"},
    {"sh", "SerboCroatian"}, {"sk", "Slovak"},     {"sl", "Slovenian"},     {"sr", "SerboCroatian"},
    {"sv", "Swedish"},       {"th", "Thai"},       {"tr", "Turkish"},       {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
};

// Touches only A to Z, so the result does not depend on the C locale as std::tolower's does.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = Lower(c);
    return out;
}

std::string ChineseName(std::string_view rest) {
    // rest: what follows "zh" up to the codeset, such as "_TW", "-Hant-HK", "@hans" or nothing.
    const std::string r = LowerAscii(rest);
    // A script outranks a region: "-Hant-CN" gives ChineseTraditional, although cn alone would
    // give ChineseSimplified.
    if (r.find("hant") != std::string::npos) return "ChineseTraditional";
    if (r.find("hans") != std::string::npos) return "ChineseSimplified";
    // The region is the two characters after the separator, so "_TW" gives "tw"; the size test
    // ensures that both exist. A bare "zh" leaves it empty and ends as "Chinese".
    const std::string region = r.size() >= 3 && (r[0] == '_' || r[0] == '-') ? r.substr(1, 2) : std::string();
    if (region == "tw" || region == "hk" || region == "mo") return "ChineseTraditional";
    if (region == "cn" || region == "sg") return "ChineseSimplified";
    return "Chinese";
}

class DesktopSystemLanguage final : public SystemLanguage {};

std::unique_ptr<SystemLanguage>& Installed() {
    static std::unique_ptr<SystemLanguage> installed;
    return installed;
}

}  // namespace

// The order follows POSIX precedence, and an empty variable counts as unset. The first one with
// text decides, even if its language turns out to be unknown.
std::string SystemLanguage::Name() const {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return FromLocale(value);
    }
    return "Unknown";
}

std::string SystemLanguage::FromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier], or the tag form language[-script][-region].
    const size_t dot = locale.find('.');
    const std::string_view name = locale.substr(0, dot);
    size_t end = 0;
    // "de_AT.UTF-8" has been cut to "de_AT", and the scan stops at the underscore, leaving "de".
    // The locale "C" becomes "c", which is not in the table and gives "Unknown".
    while (end < name.size() && ((name[end] >= 'a' && name[end] <= 'z') || (name[end] >= 'A' && name[end] <= 'Z')))
        ++end;
    const std::string code = LowerAscii(name.substr(0, end));
    if (code == "zh") {
        // A script given as a modifier of the codeset form ("zh_CN.UTF-8@hant") counts too.
        const size_t at = locale.find('@');
        std::string rest(name.substr(end));
        // For "zh_CN.UTF-8@hant" the rest becomes "_CN-hant", where the script is found before the
        // region is considered.
        if (at != std::string_view::npos) rest += "-" + std::string(locale.substr(at + 1));
        return ChineseName(rest);
    }
    for (const auto& [iso, language] : kLanguages)
        if (code == iso) return std::string(language);
    return "Unknown";
}

const SystemLanguage& SystemLanguage::Current() {
    static const DesktopSystemLanguage desktop;
    const auto& installed = Installed();
    if (installed) return *installed;
    return desktop;
}

// Takes ownership and destroys the previous object, so references obtained earlier from Current
// may dangle. A null pointer brings the desktop object back.
void SystemLanguage::Install(std::unique_ptr<SystemLanguage> language) { Installed() = std::move(language); }

}  // namespace engine
