// The game's static helpers: logging, time stamps and formats, random picks, texts, files and screen sides.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "engine/core/Vector3.h"
#include "sdk/bus/EventDefine.h"

#include "engine/routines/Routine.h"

namespace engine {
class Animation;
class Animator;
class GameObject;
class RawImage;
}  // namespace engine

namespace VantorGame {

class Utils {
public:
    static inline std::vector<std::string> allInstalledPackages;

    // "[Fernhollow] [debug:{type}] {text}" at info level.
    static void DebugLog(EventDefine::DebugType type, const std::string& text);

    // One uniform random permutation, drawn from GetRandomInt.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (size_t n = list.size(); n >= 2; --n) {
            const size_t k = static_cast<size_t>(GetRandomInt(static_cast<int>(n)));
            std::swap(list[k], list[n - 1]);
        }
    }
    // Uniform integer in 0 .. max - 1 (0 when max is not positive).
    static int GetRandomInt(int max) { return engine::Random::Global().Range(0, max); }
    template <class T>
    static std::vector<T> RemoveAt(const std::vector<T>& array, size_t index) {
        std::vector<T> out = array;
        if (index < out.size()) out.erase(out.begin() + static_cast<long>(index));
        return out;
    }
    // "MM:SS" with whole minutes (6000 gives 100:00).
    static std::string FormatTime(int seconds);
    static bool IsVeryClose(engine::Vector3 a, engine::Vector3 b) {
        return engine::Vector3::SqrDistance(a, b) < 0.001f;
    }

    template <class E>
    static E ToEnum(int value, E defaultValue) {
        return engine::EnumFromNumber<E>(value).value_or(defaultValue);
    }
    template <class E>
    static E ToEnum(const std::string& name, E defaultValue) {
        return engine::EnumFromName<E>(name).value_or(defaultValue);
    }
    template <class T>
    static std::string JoinToString(const std::vector<T>& items, const std::string& separator) {
        std::string out;
        for (size_t i = 0; i < items.size(); ++i) {
            if (i) out += separator;
            if constexpr (std::is_convertible_v<T, std::string>)
                out += items[i];
            else
                out += std::to_string(items[i]);
        }
        return out;
    }

    // Whole seconds since 1970 on the universal clock, or on the local clock when isUtc is false.
    static int64_t GetTimeStamp(bool isUtc);
    static int64_t GetUnixTime() { return GetTimeStamp(true); }
    // "a=1;b=2" to pairs; pieces without exactly one '=' are skipped.
    static std::vector<std::pair<std::string, std::string>> ParseUmengParam(const std::string& text);
    // The text as a 32-bit integer (blanks around and a sign allowed), else the default.
    static int ParserInt(const std::string& text, int defaultValue);
    // The parts between ','; nothing for an empty text.
    static std::optional<std::vector<std::string>> SplitStr(const std::string& text);
    static std::string Md5Sum(const std::string& text);

    static std::string GetDataPath();
    static void CreateFolder(const std::string& path);
    static void CreateFile(const std::string& path, const std::vector<uint8_t>& bytes);
    static bool isFileExists(const std::string& path);
    static void DeleteFile(const std::string& path);
    static void CopyFile(const std::string& from, const std::string& to);
    static void UmengOnEvnet(const std::string&, const std::string&) {}

    // The larger / smaller of the screen's width and height in pixels.
    static float GetScreenHeightSide();
    static float GetScreenWidthSide();

    // The localized text of the lower-cased key without colour tags, cased as a title of the
    // shown language (LetterType::EVERY_WORD); the key itself when that is empty.
    static std::string GetLocalizationValue(const std::string& key);
    // The same without the title case.
    static std::string GetLocalizationValue_(const std::string& key);
    // Where GetLocalizationValue looks texts up (the localization table installs itself here).
    static void SetLocalizationSource(std::function<std::string(const std::string&)> lookup);
    // Removes "[rrggbb]" opening and "[-]" closing colour tags.
    static std::string FormatColorText(const std::string& text);
    // Lower case / title case ("new game" gives "New Game") over UTF-8, for any alphabet.
    static std::string ToLower(const std::string& text);
    static std::string ToTitleCase(const std::string& text);

    static bool IsPackageInstalled(const std::string& packageName);
    // Refills allInstalledPackages from the platform (empty on the desktop).
    static std::vector<std::string> GetAllPackages();

    // A routine that waits the seconds (game time) and then calls the callback, if any.
    static engine::Routine DoWaitFor(float seconds, std::function<void()> callback);
    // Runs DoWaitFor on the seconds-measuring scheduler. A callback that belongs to an object is
    // given it as owner: it is dropped, never called, once that object is destroyed.
    static void WaitFor(float seconds, std::function<void()> callback, engine::GameObject* owner = nullptr);

    // Plays the state named like the clip on the layer from its start at speed 1; with a callback,
    // calls it once the length of the state then current on layer 0 has passed, unless the
    // animator's object is destroyed first.
    static void PlayAnim(engine::Animator* animator, const std::string& clip, int layer,
                         std::function<void()> callback = nullptr);
    // Rewinds the clip, plays it at speed 1 and, with a callback, calls it after the clip's length,
    // unless the animation's object is destroyed first.
    static void PlayAnim(engine::Animation* animation, const std::string& clip,
                         std::function<void()> callback = nullptr);
    static void PlayAnims(engine::Animation* animation, const std::string& clip, float time, float speed);
    // Shows the first frame of the clip (the default clip when empty) and stops.
    static void ShowFirstFrame(engine::Animation* animation, const std::string& clip = {});
    static void ShowFirstFrame(engine::Animator* animator, const std::string& clip);

    // A reader over the text of the text resource at the path; an empty one (logged) when missing.
    static std::istringstream LoadFromCsv(const std::string& resourcePath);

    // Loads a local file ("file:///..." or a path) into the raw image; a failed load leaves it as it was.
    static engine::Routine SetTexture(engine::RawImage* image, std::string address);

    // Centres the object in its parent, whatever its own and its parent's pivots: anchors at the
    // parent's centre, or (isExtend) stretched over the whole parent with no size offset.
    static void ResetRect(engine::GameObject* object, bool isExtend);
};

}  // namespace VantorGame
