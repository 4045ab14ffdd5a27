/*
 * Gathers stateless helpers for text, numbers, files, animation and layout, most of them thin
 * layers over the engine. Two pieces of state are shared: the installed localization lookup, which
 * both localization getters read, and the package list, which GetAllPackages clears and
 * IsPackageInstalled searches. Delayed callbacks go through WaitFor, which starts the DoWaitFor
 * routine on the scheduler; PlayAnim uses it to report the end of a clip.
 */
#include "presentation/Utils.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include <spdlog/spdlog.h>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Check.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/data/LocalizationText.h"
#include "engine/net/Md5.h"
#include "engine/render/RawImage.h"
#include "engine/render/Texture.h"
#include "engine/routines/RoutineWait.h"
#include "engine/routines/SecondsScheduler.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Resources.h"
#include "settings/LocalizedText.h"

namespace VantorGame {

namespace {

// A static inside the function is built on first use, so a lookup can be installed even while
// other globals are still being initialized. Until then it is empty and the getters fall back to
// the key.
std::function<std::string(const std::string&)>& LocalizationSource() {
    static std::function<std::string(const std::string&)> source;
    return source;
}

}  // namespace

void Utils::DebugLog(EventDefine::DebugType type, const std::string& text) {
    spdlog::info("[Fernhollow] [debug:{0}] {1}", EventDefine::Name(type), text);
}

// Minutes are not wrapped into hours, and both parts are padded to two digits: 125 gives 2 and 5,
// so "02:05".
std::string Utils::FormatTime(int seconds) {
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    auto two = [](int v) {
        std::string s = std::to_string(v < 0 ? -v : v);
        if (s.size() < 2) s.insert(0, 2 - s.size(), '0');
        return (v < 0 ? "-" : "") + s;
    };
    return two(minutes) + ":" + two(rest);
}

int64_t Utils::GetTimeStamp(bool isUtc) {
    const engine::Clock& clock = engine::Clock::Current();
    return isUtc ? clock.UtcSeconds() : clock.LocalSeconds();
}

std::vector<std::pair<std::string, std::string>> Utils::ParseUmengParam(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> out;
    if (text.empty()) return out;
    size_t start = 0;
    // After the last piece, start becomes size + 1, which ends the loop. A trailing ';' leaves one
    // empty piece, and that is skipped for having no '='.
    while (start <= text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        const std::string piece = text.substr(start, end - start);
        const size_t eq = piece.find('=');
        // The second find rejects a piece with two signs: "a=1=2" is dropped, while "a=" gives the
        // pair "a" and an empty value.
        if (eq != std::string::npos && piece.find('=', eq + 1) == std::string::npos)
            out.emplace_back(piece.substr(0, eq), piece.substr(eq + 1));
        start = end + 1;
    }
    return out;
}

int Utils::ParserInt(const std::string& text, int defaultValue) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    if (b == e) return defaultValue;
    const std::string core = text.substr(b, e - b);
    // Digits are checked by hand because strtoll would accept "12a" up to the letter. A sign
    // counts only at the first position, so "1-2" gives the default.
    for (size_t i = 0; i < core.size(); ++i) {
        const char c = core[i];
        if (!(std::isdigit(static_cast<unsigned char>(c)) || (i == 0 && (c == '-' || c == '+')))) return defaultValue;
    }
    // strtoll reports overflow through errno but does not clear it on success, so an old error
    // would otherwise spoil a good number.
    errno = 0;
    char* endp = nullptr;
    const long long v = std::strtoll(core.c_str(), &endp, 10);
    // A lone "-" passes the loop above but converts nothing, which leaves endp at the start.
    // "2147483648" fits a long long but exceeds INT_MAX, so it also gives the default.
    if (errno != 0 || endp == core.c_str() || *endp != '\0' || v < INT_MIN || v > INT_MAX) return defaultValue;
    return static_cast<int>(v);
}

std::optional<std::vector<std::string>> Utils::SplitStr(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::vector<std::string> out;
    // Empty parts are kept: "a,,b" gives "a", "" and "b", and "a," gives "a" and "".
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        out.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

std::string Utils::Md5Sum(const std::string& text) { return engine::Md5::Hex(text); }

std::string Utils::GetDataPath() { return engine::DataFolder::Current().Root().string(); }

void Utils::CreateFolder(const std::string& path) { engine::DataFolder::CreateFolderAt(path); }

void Utils::CreateFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    spdlog::info("CreateFile file path = {}", path);
    const size_t slash = path.rfind('/');
    // Only '/' separates folders: "a/b/c.bin" gives "a/b". A bare file name, or a file directly
    // under "/", gives an empty folder and none is created.
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
    spdlog::info("CreateFile folder = {}", folder);
    if (!folder.empty()) CreateFolder(folder);
    engine::DataFolder::WriteFileAtomic(path, bytes);
}

bool Utils::isFileExists(const std::string& path) { return engine::DataFolder::FileExists(path); }
void Utils::DeleteFile(const std::string& path) { engine::DataFolder::DeleteFile(path); }
void Utils::CopyFile(const std::string& from, const std::string& to) { engine::DataFolder::CopyFile(from, to); }

// The longer side is the same in both orientations: 1920 by 1080 and 1080 by 1920 both give 1920.
float Utils::GetScreenHeightSide() {
    return static_cast<float>(std::max(engine::Screen::width(), engine::Screen::height()));
}
float Utils::GetScreenWidthSide() {
    return static_cast<float>(std::min(engine::Screen::width(), engine::Screen::height()));
}

void Utils::SetLocalizationSource(std::function<std::string(const std::string&)> lookup) {
    LocalizationSource() = std::move(lookup);
}

std::string Utils::GetLocalizationValue_(const std::string& key) {
    const auto& source = LocalizationSource();
    std::string text = source ? source(ToLower(key)) : std::string();
    text = FormatColorText(text);
    // The fallback is tested after the tags are removed, so a text made only of tags also gives
    // the key, in its original case and not lower-cased.
    return text.empty() ? key : text;
}

std::string Utils::GetLocalizationValue(const std::string& key) {
    const auto& source = LocalizationSource();
    std::string text = source ? source(ToLower(key)) : std::string();
    text = LocalizedText::Cased(FormatColorText(text), LetterType::EVERY_WORD);
    return text.empty() ? key : text;
}

std::string Utils::FormatColorText(const std::string& text) { return engine::LocalizationText::RemoveColourTags(text); }

std::string Utils::ToLower(const std::string& text) { return engine::LocalizationText::Lower(text); }

std::string Utils::ToTitleCase(const std::string& text) { return engine::LocalizationText::Title(text); }

// Searches the list as it stands and does not refill it.
bool Utils::IsPackageInstalled(const std::string& packageName) {
    for (const auto& p : allInstalledPackages)
        if (p == packageName) return true;
    return false;
}

std::vector<std::string> Utils::GetAllPackages() {
    allInstalledPackages.clear();
    // The desktop has no list of installed applications to read.
    return allInstalledPackages;
}

// The parameters are taken by value because the routine outlives the call that made it; references
// could dangle after the wait.
engine::Routine Utils::DoWaitFor(float seconds, std::function<void()> callback) {
    co_await engine::Seconds(seconds);
    if (callback) callback();
}

void Utils::WaitFor(float seconds, std::function<void()> callback, engine::GameObject* owner) {
    engine::SecondsScheduler::Start(owner, DoWaitFor(seconds, std::move(callback)));
}

void Utils::PlayAnim(engine::Animator* animator, const std::string& clip, int layer, std::function<void()> callback) {
    if (!animator) return;
    // Restores the speed that the Animator form of ShowFirstFrame sets to 0; without this the
    // state would stay frozen.
    animator->SetSpeed(1);
    animator->Play(clip, layer, 0);
    if (callback) WaitFor(animator->GetCurrentStateInfo(0).length, std::move(callback), animator->gameObject());
}

void Utils::PlayAnim(engine::Animation* animation, const std::string& clip, std::function<void()> callback) {
    if (!animation) return;
    engine::Animation::State* state = animation->GetState(clip);
    // A missing clip is reported and the callback is not scheduled, so a caller must not rely on
    // it to continue. PlayAnims returns silently in the same case.
    if (!state) {
        engine::Check::Recover("fernhollow", "no animation clip '{}' on '{}'; nothing plays", clip,
                               animation->gameObject()->name());
        return;
    }
    animation->Rewind(clip);
    animation->SetSpeed(clip, 1);
    animation->Play(clip);
    if (callback) WaitFor(state->length(), std::move(callback), animation->gameObject());
}

void Utils::PlayAnims(engine::Animation* animation, const std::string& clip, float time, float speed) {
    if (!animation || !animation->GetState(clip)) return;
    animation->SetTime(clip, time);
    animation->SetSpeed(clip, speed);
    animation->Play(clip);
}

void Utils::ShowFirstFrame(engine::Animation* animation, const std::string& clip) {
    if (!animation) return;
    const std::string name = clip.empty() ? animation->defaultClip() : clip;
    animation->Rewind(name);
    animation->Play(name);
    // The pose must be sampled while the clip is playing and before Stop, since no frame passes in
    // between to apply it.
    animation->Sample();
    animation->Stop(name);
}

void Utils::ShowFirstFrame(engine::Animator* animator, const std::string& clip) {
    if (!animator) return;
    // With speed 0 the state is entered at its start and held there until something raises the
    // speed again.
    animator->SetSpeed(0);
    animator->Play(clip, -1, 0);
}

engine::Routine Utils::SetTexture(engine::RawImage* image, std::string address) {
    if (address.find("file:///") == std::string::npos) address = "file:///" + address;
    // The image can be destroyed during the wait, so it is held by a Ref and looked up again
    // before the texture is set.
    const engine::Ref<engine::RawImage> target(image);
    // The local file stands for the downloaded one: the load completes on the next frame.
    const std::string path = address.substr(address.find("file:///") + 7);
    co_await engine::NextFrame();
    std::shared_ptr<engine::Texture> texture =
        engine::DataFolder::FileExists(path) ? engine::Texture::LoadFile(path) : nullptr;
    const std::string error = texture ? std::string() : "Cannot load " + address;
    spdlog::info("fernhollow: SetTexture {} error=\"{}\"", address, error);
    if (engine::RawImage* alive = target.get(); texture && alive) alive->SetTexture(std::move(texture));
}

void Utils::ResetRect(engine::GameObject* object, bool isExtend) {
    if (!object) return;
    auto* rt = dynamic_cast<engine::RectTransform*>(object->transform());
    if (!rt) return;
    if (isExtend) {
        // The anchor box is the parent's rectangle and the size offset is zero: the rectangle is the
        // parent's, for any pivot.
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetSizeDelta({0, 0});
        rt->SetAnchoredPosition({0, 0});
    } else {
        // The anchor point is the parent's centre; the pivot sits off the rectangle's centre by its
        // fractions of the object's own size.
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // The size is read after the anchors change, because on a stretched object it depends on
        // the anchor box.
        const engine::Vector2 size = rt->size();
        const engine::Vector2 pivot = rt->pivot();
        // With size 200 by 100 and pivot (0, 1) the position is (-100, 50): the top left corner
        // lies there and the rectangle's centre falls on the parent's.
        rt->SetAnchoredPosition({(pivot.x - 0.5f) * size.x, (pivot.y - 0.5f) * size.y});
    }
    // The depth (local z) is left as it was.
}

// A missing resource gives an empty stream, so the caller's first read fails as at the end of a
// file.
std::istringstream Utils::LoadFromCsv(const std::string& resourcePath) {
    return std::istringstream(engine::Resources::LoadText(resourcePath).value_or(std::string()));
}

}  // namespace VantorGame
