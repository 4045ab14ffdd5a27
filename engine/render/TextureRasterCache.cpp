/*
 * Keeps rasters on disk between uses, one file for each content hash and requested size: a fixed
 * header followed by the raw 32-bit pixels. Write fills a temporary file, renames it into place
 * and then trims the folder, oldest files first, to the size cap. Read hands back pixels only
 * after every header field it relies on and the pixel hash have matched; a file that fails is
 * deleted and counts as a miss. With no folder set, reads and writes do nothing. One mutex guards
 * the folder name and the trimming, while file contents are read and written outside it.
 */
#include "engine/render/TextureRasterCache.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <unistd.h>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr char kMagic[8] = {'F', 'H', 'R', 'A', 'S', 'T', 'E', 'R'};
// Raise this when the header, the pixel layout or HashBytes changes: Read then rejects and deletes
// older files instead of misreading them.
constexpr uint32_t kVersion = 2;
// Checked before Read allocates, so a damaged header can ask for at most 16384 × 16384 × 4 bytes,
// which is 1 GiB.
constexpr int kMaxSide = 16384;
// Limits the whole folder and also any single file, header included: a 2048 × 2048 raster has
// exactly 16 MiB of pixels, so its 48-byte header puts it over and it is not kept.
constexpr uint64_t kDefaultCap = uint64_t{16} << 20;
// Space left free on the disk (at most a tenth of a small one): rasters can be made again, the
// saved game beside them cannot.
constexpr uint64_t kDiskReserve = uint64_t{64} << 20;

// Stored as raw memory in the machine's own byte order. The reserved field brings the 32-bit part
// to a multiple of 8 bytes, so no unset padding precedes the 64-bit hashes.
struct Header {
    char magic[8];
    uint32_t version;
    uint32_t width;
    uint32_t height;
    uint32_t keyWidth;  // the size asked for (the picture library may round the raster's own)
    uint32_t keyHeight;
    uint32_t reserved;
    uint64_t contentHash;
    uint64_t pixelHash;
};
static_assert(sizeof(Header) == 48);

// Not recursive: folder() and PathOf take it, so neither may be called while it is held.
std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}
std::string& Folder() {
    static std::string folder;
    return folder;
}
std::atomic<uint64_t> cap{kDefaultCap};
std::atomic<uint64_t> tempCounter{0};

// A quick 64-bit hash of whole words (FNV-style mixing), good enough to tell art and catch damage.
uint64_t HashBytes(const uint8_t* p, size_t n) {
    // The length goes into the seed, and memcpy lets the data start at any alignment. For 20
    // bytes, two whole words are mixed, then the last four bytes singly.
    uint64_t h = 0xcbf29ce484222325ull ^ n;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        std::memcpy(&w, p + i, 8);
        h = (h ^ w) * 0x100000001b3ull;
        h ^= h >> 29;
    }
    for (; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    h ^= h >> 32;
    h *= 0xff51afd7ed558ccdull;
    return h ^ (h >> 33);
}

// The caller must hold Lock(). Age is the time of writing, as Read does not touch it. With files
// of 6, 5 and 4 MiB, oldest first, and a limit of 8, the first two go and 11 MiB is returned.
uint64_t TrimTo(const fs::path& folder, uint64_t limit) {
    std::error_code ec;
    struct Entry {
        fs::path path;
        fs::file_time_type time;
        uint64_t size;
    };
    std::vector<Entry> entries;
    uint64_t total = 0;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        // Temporary files end in .tmp, so a write still in progress is neither counted nor
        // deleted.
        if (!e.is_regular_file(ec) || e.path().extension() != ".raster") continue;
        const uint64_t size = e.file_size(ec);
        entries.push_back({e.path(), e.last_write_time(ec), size});
        total += size;
    }
    uint64_t freed = 0;
    if (total <= limit) return freed;
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
    for (const Entry& e : entries) {
        if (total <= limit) break;
        // A file that cannot be removed stays in the total, so the loop moves on to newer ones.
        if (fs::remove(e.path, ec)) {
            total -= e.size;
            freed += e.size;
        }
    }
    return freed;
}

}  // namespace

void TextureRasterCache::SetFolder(std::string folder) {
    std::lock_guard guard(Lock());
    Folder() = std::move(folder);
}

uint64_t TextureRasterCache::Trim(uint64_t keepBytes) {
    const std::string folder = TextureRasterCache::folder();
    if (folder.empty()) return 0;
    std::lock_guard guard(Lock());
    return TrimTo(folder, keepBytes);
}

std::string TextureRasterCache::folder() {
    std::lock_guard guard(Lock());
    return Folder();
}

// Deletes nothing by itself; the next successful Write trims to the new cap.
void TextureRasterCache::SetSizeCap(uint64_t bytes) { cap = bytes; }
uint64_t TextureRasterCache::sizeCap() { return cap; }

uint64_t TextureRasterCache::Hash(const void* data, size_t size) {
    return HashBytes(static_cast<const uint8_t*>(data), size);
}

// Hash 0x1f at 64 × 32 gives "000000000000001f-64x32.raster".
std::string TextureRasterCache::PathOf(uint64_t contentHash, int width, int height) {
    const std::string root = folder();
    if (root.empty()) return {};
    return (fs::path(root) / fmt::format("{:016x}-{}x{}.raster", contentHash, width, height)).string();
}

std::optional<TextureRasterCache::Pixels> TextureRasterCache::Read(uint64_t contentHash, int width, int height) {
    const std::string path = PathOf(contentHash, width, height);
    if (path.empty() || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    Header h{};
    Pixels out;
    const char* problem = nullptr;
    // The order matters: each test trusts only what the earlier ones established, and the size
    // range is checked before the pixel buffer is allocated.
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) {
        problem = "its header is cut short";
    } else if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.version != kVersion) {
        problem = "it is not a raster of this version";
    } else if (h.keyWidth != static_cast<uint32_t>(width) || h.keyHeight != static_cast<uint32_t>(height) ||
               h.contentHash != contentHash) {
        problem = "it is of other art or another size";
    } else if (h.width == 0 || h.height == 0 || h.width > kMaxSide || h.height > kMaxSide) {
        problem = "its size is out of range";
    } else {
        // The raster's own size may differ from the key, so callers must use the size returned
        // here.
        out.width = static_cast<int>(h.width);
        out.height = static_cast<int>(h.height);
        const size_t count = static_cast<size_t>(h.width) * h.height;
        out.argb.resize(count);
        const auto bytes = static_cast<std::streamsize>(count * 4);
        if (!in.read(reinterpret_cast<char*>(out.argb.data()), bytes) || in.peek() != std::ifstream::traits_type::eof())
            problem = "its pixels are cut short or followed by more";
        else if (HashBytes(reinterpret_cast<const uint8_t*>(out.argb.data()), count * 4) != h.pixelHash)
            problem = "its pixels are damaged";
    }
    if (!problem) return out;
    in.close();
    spdlog::warn("render: raster cache file '{}' is ignored and made again: {}", path, problem);
    std::error_code ec;
    fs::remove(path, ec);
    return std::nullopt;
}

// For a raster whose own size is also the size it will be asked for by.
bool TextureRasterCache::Write(uint64_t contentHash, const Pixels& pixels) {
    return Write(contentHash, pixels.width, pixels.height, pixels);
}

bool TextureRasterCache::Write(uint64_t contentHash, int keyWidth, int keyHeight, const Pixels& pixels) {
    const std::string path = PathOf(contentHash, keyWidth, keyHeight);
    if (path.empty()) return false;
    const size_t count = static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height);
    // The exact count keeps the hashing and writing below from running past the pixel vector.
    if (pixels.width <= 0 || pixels.height <= 0 || pixels.argb.size() != count) return false;
    const uint64_t fileSize = sizeof(Header) + count * 4;
    if (fileSize > cap.load()) return false;  // would not fit even alone
    const fs::path target(path);
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    const fs::space_info disk = fs::space(target.parent_path(), ec);
    // A 320 MiB disk keeps 32 MiB free, one of 640 MiB or more keeps 64. If the free space cannot
    // be queried, the write is tried anyway.
    if (!ec && disk.available < fileSize + std::min(kDiskReserve, disk.capacity / 10)) {
        static std::atomic<bool> told{false};
        if (!told.exchange(true))
            spdlog::info("render: the disk is nearly full ({} MiB free): rasters are not kept", disk.available >> 20);
        return false;
    }
    // A name of this process and this write: writers on other threads (or programs) never share it.
    const fs::path temp = target.parent_path() / fmt::format(".{}.{}.{}.tmp", target.filename().string(),
                                                             static_cast<unsigned long>(::getpid()), ++tempCounter);
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.version = kVersion;
    h.keyWidth = static_cast<uint32_t>(keyWidth);
    h.keyHeight = static_cast<uint32_t>(keyHeight);
    h.width = static_cast<uint32_t>(pixels.width);
    h.height = static_cast<uint32_t>(pixels.height);
    h.contentHash = contentHash;
    h.pixelHash = HashBytes(reinterpret_cast<const uint8_t*>(pixels.argb.data()), count * 4);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(reinterpret_cast<const char*>(pixels.argb.data()), static_cast<std::streamsize>(count * 4));
        // Closing flushes the buffer, so a disk that fills up late still shows in the check that
        // follows.
        out.close();
        if (!out) {
            spdlog::warn("render: raster cache file '{}' cannot be written", path);
            fs::remove(temp, ec);
            return false;
        }
    }
    // No sync: a file torn by a power cut fails its checksum and is made again.
    fs::rename(temp, target, ec);
    // The temporary file lies in the same folder, so the rename replaces an older file in one step
    // and readers never open a half-written one.
    if (ec) {
        spdlog::warn("render: raster cache file '{}' cannot be written: {}", path, ec.message());
        fs::remove(temp, ec);
        return false;
    }
    // Locked only now, because PathOf above takes the same mutex.
    std::lock_guard guard(Lock());
    TrimTo(target.parent_path(), cap.load());
    return true;
}

}  // namespace engine
