/*
 * Lists the backdrops on offer and turns the player's own files into textures without holding up a
 * frame. RequestPicture files each request in pictures_ by path and size and starts a worker that
 * runs Decode. Update polls the workers on later frames and passes finished ones to Finish, which
 * makes the texture for vector art, records the outcome and calls the waiting callbacks. Workers
 * touch no member and answer through the future, so pictures_ needs no lock while requests and
 * Update share one thread.
 */
#include "settings/DataBackdrop.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/Texture.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Resources.h"

namespace VantorGame {

namespace fs = std::filesystem;

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Absolute, so that a stored path names the same file whatever the working folder (the data folder
// may be given relative to it).
fs::path Folder() {
    std::error_code ec;
    fs::path folder = fs::absolute(engine::DataFolder::Current().Root() / DataBackdrop::kFolderName, ec);
    // The normal form drops "." and ".." parts, so IsBackdropFile can compare paths as text: a
    // root "./data" under "/game" gives "/game/data/BG". If no absolute path can be made, the path
    // is used as configured.
    return ec ? engine::DataFolder::Current().Root() / DataBackdrop::kFolderName : folder.lexically_normal();
}

}  // namespace

void DataBackdrop::Awake() {
    resourcesBackdrop = ResourceNames();
    spdlog::info("persistentDataPath = {}", engine::DataFolder::Current().Root().string());
    CreateBGDataPath();
    RefreshBGData();
}

std::vector<std::string> DataBackdrop::ResourceNames() {
    std::vector<std::string> names;
    for (const std::string& path : engine::Resources::List(kResourceFolder, {".svg", ".png"})) {
        std::string name = fs::path(path).filename().string();
        if (!Contains(names, name)) names.push_back(std::move(name));
    }
    return names;
}

void DataBackdrop::CreateBGDataPath() {
    const fs::path folder = Folder();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) engine::DataFolder::CreateFolderAt(folder);
}

void DataBackdrop::RefreshBGData() {
    dataPathBackdrop.clear();
    const fs::path folder = Folder();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;
    std::vector<std::string> files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // A separate error code: an entry whose kind cannot be read is skipped, while an error in
        // ec would end the whole walk.
        std::error_code kind;
        if (name.empty() || name[0] == '.' || !it->is_regular_file(kind)) continue;
        files.push_back(it->path().string());
    }
    if (ec) spdlog::warn("backdrops: the folder '{}' cannot be read to its end: {}", folder.string(), ec.message());
    std::sort(files.begin(), files.end());
    spdlog::info("RefreshBGData files length = {}", files.size());
    for (std::string& path : files) {
        spdlog::info("{}", path);
        dataPathBackdrop.push_back(std::move(path));
    }
}

bool DataBackdrop::IsInResource(const std::string& name) const { return Contains(resourcesBackdrop, name); }

int DataBackdrop::IndexOfSortedList(const std::string& name) const {
    auto it = std::find(sortedBackdrop.begin(), sortedBackdrop.end(), name);
    return it == sortedBackdrop.end() ? -1 : static_cast<int>(it - sortedBackdrop.begin());
}

bool DataBackdrop::IsInInviteLockList(const std::string& name) const { return Contains(inviteBackdrop, name); }

std::string DataBackdrop::GetBGDataPath() const { return Folder().string(); }

// Checks the text alone; the file need not exist. With the folder "/game/data/BG",
// "/game/data/BG/a.png" passes, "/game/data/BG/sub/a.png" fails for its parent and
// "/game/data/BG/" for its empty name.
bool DataBackdrop::IsBackdropFile(const std::string& value) {
    if (value.empty() || value.find('\0') != std::string::npos) return false;
    const fs::path p(value);
    if (!p.is_absolute()) return false;
    for (const fs::path& part : p)
        if (part == "..") return false;
    const std::string name = p.filename().string();
    return !name.empty() && name != "." && p.parent_path() == Folder();
}

DataBackdrop::Decoded DataBackdrop::Decode(const std::string& path, int maxSide) {
    Decoded out;
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) {
        out.error = "the file cannot be read: " + ec.message();
        return out;
    }
    if (size == 0) {
        out.error = "the file is empty";
        return out;
    }
    // Tested before the buffer is allocated. Exactly 67108864 bytes pass, one more is refused; the
    // shift turns the limit back into 64 for the message.
    if (size > kMaxFileBytes) {
        out.error = "the file is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
        return out;
    }
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        out.error = "the file cannot be read";
        return out;
    }
    // The size first: a picture above the limit is never decoded.
    const engine::ImageHeader header = engine::ImageHeader::Read(bytes.data(), bytes.size(), path);
    if (!header.ok()) {
        out.error = "it " + header.problem;
        return out;
    }
    // Neither texture nor error is set for vector art yet: Finish sees the bytes and settles both.
    if (header.format == engine::ImageHeader::Format::Svg) {
        out.svg = std::move(bytes);
        return out;
    }
    out.texture = engine::Texture::LoadMemory(bytes.data(), bytes.size(), path);
    if (!out.texture) out.error = "it cannot be decoded";
    if (maxSide > 0) out.texture = engine::Texture::Scaled(out.texture, maxSide);
    return out;
}

void DataBackdrop::RequestPicture(const std::string& path, int maxSide, engine::GameObject* owner, PictureDone done) {
    // A negative size folds to 0, so -1 and 0 share one whole picture, while sizes 0 and 256 of
    // one path are separate entries, each decoded by itself.
    Picture& picture = pictures_[{path, std::max(maxSide, 0)}];
    // A failure is kept like a success: a thumbnail that could not be read answers with its old
    // error, and the file is not tried again.
    if (picture.ready) {
        if (done) done(picture.texture, picture.error);
        return;
    }
    picture.waiters.push_back({engine::Ref<engine::GameObject>(owner), std::move(done)});
    // Later requests for a picture still in work join its waiters and start no second thread. The
    // async policy rules out deferred work, which Update's poll would never find ready.
    if (!picture.work.valid())
        picture.work = std::async(std::launch::async, [path, side = std::max(maxSide, 0)] {
            Decoded decoded = Decode(path, side);
            engine::Texture::ReleaseThreadState();
            return decoded;
        });
}

bool DataBackdrop::Idle() const {
    return std::all_of(pictures_.begin(), pictures_.end(), [](const auto& p) { return p.second.ready; });
}

void DataBackdrop::Update() {
    // Callbacks run inside this loop and may add pictures; std::map keeps its iterators and
    // references valid on insertion.
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        Picture& picture = it->second;
        if (!picture.ready && picture.work.valid() &&
            picture.work.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            Finish(it->first.first, picture);
        // A whole picture is not kept once handed over (unless it was asked for again meanwhile).
        if (picture.ready && it->first.second == 0 && picture.waiters.empty())
            it = pictures_.erase(it);
        else
            ++it;
    }
}

void DataBackdrop::Finish(const std::string& path, Picture& picture) {
    Decoded decoded = picture.work.get();
    if (!decoded.svg.empty()) {
        decoded.texture = engine::Texture::LoadMemory(decoded.svg.data(), decoded.svg.size(), path);
        if (!decoded.texture) decoded.error = "it cannot be read as vector art";
    }
    picture.texture = std::move(decoded.texture);
    picture.error = std::move(decoded.error);
    // Set before the callbacks run, so one that asks for the same picture is answered at once
    // instead of joining a list that nothing would serve again.
    picture.ready = true;
    if (!picture.error.empty()) spdlog::warn("backdrops: the picture '{}' is left out: {}", path, picture.error);
    // A callback may ask for pictures again: take the list first.
    std::vector<Waiter> waiters = std::move(picture.waiters);
    // A moved-from vector has no promised content, and Update erases a whole picture only when
    // this list is empty.
    picture.waiters.clear();
    for (Waiter& w : waiters)
        if (w.owner.get() && w.done) w.done(picture.texture, picture.error);
}

}  // namespace VantorGame
