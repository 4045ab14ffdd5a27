// The backdrops the player may choose: the built-in pictures and the player's own files in the data folder's "BG".
#pragma once

#include <cstddef>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

namespace engine {
class GameObject;
class Texture;
}  // namespace engine

namespace VantorGame {

// Built-in backdrops are named by their file name without ending ("BG01"); a player's picture by
// its full path. The folder is read when the holder is made (and again by RefreshBGData); nothing
// here writes into it.
//
// A player's picture is read and decoded on a worker thread, once per path and size, and handed
// over on a later frame. A file that is empty, larger than kMaxFileBytes, not a
// picture, cut short or above the engine's pixel limit (16 Mi pixels) gives no texture and an error
// text saying why; it never stops the game.
class DataBackdrop : public engine::Singleton<DataBackdrop> {
public:
    static constexpr const char* kResourceFolder = "Textures/UI/BG";
    static constexpr const char* kFolderName = "BG";
    static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

    std::vector<std::string> lockBackdrop;  // never filled
    std::vector<std::string> sortedBackdrop;
    std::vector<std::string> inviteBackdrop;
    std::vector<std::string> resourcesBackdrop;
    std::vector<std::string> dataPathBackdrop;

    void Awake() override;
    void Update() override;

    // Creates the backdrop folder when it is missing.
    void CreateBGDataPath();
    // Lists the folder's files again (sorted by name; folders and hidden files left out).
    void RefreshBGData();
    bool IsInResource(const std::string& name) const;
    int GetSortedCount() const { return static_cast<int>(sortedBackdrop.size()); }
    int IndexOfSortedList(const std::string& name) const;
    bool IsInInviteLockList(const std::string& name) const;
    std::string GetBGDataPath() const;

    // Whether a stored backdrop value names a file directly in the backdrop folder (an absolute
    // path with a plain file name), as a player's picture is stored.
    static bool IsBackdropFile(const std::string& value);
    // The built-in backdrops' names, in file order.
    static std::vector<std::string> ResourceNames();

    // The largest side of a thumbnail of a player's picture, in pixels.
    static constexpr int kThumbnailSide = 256;

    // The picture of a player's file, whole (maxSide 0, for the table) or scaled down to fit
    // maxSide: done is called on a later frame (or at once for a thumbnail read before) with the
    // texture, or nullptr and the reason. It is not called once owner is gone. Thumbnails are kept
    // for the run; a whole picture only until it is handed over, so that a folder of large
    // pictures does not stay in memory.
    using PictureDone = std::function<void(std::shared_ptr<engine::Texture>, const std::string& error)>;
    void RequestPicture(const std::string& path, int maxSide, engine::GameObject* owner, PictureDone done);
    // Whether every requested picture has been handed over.
    bool Idle() const;

private:
    struct Decoded {
        std::shared_ptr<engine::Texture> texture;
        std::vector<unsigned char> svg;  // vector art is made into a texture on the main thread
        std::string error;
    };
    struct Waiter {
        engine::Ref<engine::GameObject> owner;
        PictureDone done;
    };
    struct Picture {
        std::future<Decoded> work;
        bool ready = false;
        std::shared_ptr<engine::Texture> texture;
        std::string error;
        std::vector<Waiter> waiters;
    };
    static Decoded Decode(const std::string& path, int maxSide);
    void Finish(const std::string& path, Picture& picture);

    // By path and size asked for.
    std::map<std::pair<std::string, int>, Picture> pictures_;
};

}  // namespace VantorGame
