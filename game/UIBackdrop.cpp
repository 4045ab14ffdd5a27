/*
 * Fills the backdrop list on its first showing and sets the locks and the selection mark after
 * every showing. AfterShow and RefreshBackdrop both lead to DoOnShow, which does the work in a
 * routine on this object so that pictures can load over several frames. itemList and built_ carry
 * the state from one run to the next; built_ turns true only after the last picture has been
 * handled.
 */
#include "game/UIBackdrop.h"

#include <memory>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/Texture.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineWait.h"
#include "engine/routines/Routines.h"
#include "game/UIBackdropItem.h"
#include "settings/DataBackdrop.h"
#include "settings/GameSetting.h"
#include "settings/TableLook.h"
#include "settings/ThemeManager.h"

namespace VantorGame {

namespace {

constexpr const char* kBuildTag = "backdrop_list";

}  // namespace

void UIBackdrop::Bind() { UILookList::Bind(); }

bool UIBackdrop::IsShowNew(const std::string& name) const {
    // Marked new only while the notice setting is 1, and only for names on the invite list.
    return DataBackdrop::Get().IsInInviteLockList(name) && GameSetting::Get().newInviteCardbackNotice == 1;
}

void UIBackdrop::AfterShow() { RefreshBackdrop(); }

void UIBackdrop::RefreshBackdrop() { DoOnShow(); }

void UIBackdrop::DoOnShow() {
    // A routine from an earlier showing may still be adding items. Left running beside the new
    // one, it would put entries into the list that is being rebuilt.
    engine::Routines::StopAll(gameObject());
    engine::Routines::Start(
        gameObject(),
        [this]() -> engine::Routine {
            engine::GameObject* grid = uiGrid.get();
            DataBackdrop& data = DataBackdrop::Get();
            // Without a grid the build is skipped and built_ stays false, so a later showing tries
            // again.
            if (!built_ && grid) {
                // A first showing closed half-way made only some: start again.
                for (auto& ref : itemList)
                    if (UIBackdropItem* item = ref.get()) engine::GameObject::Destroy(item->gameObject());
                itemList.clear();
                const std::vector<std::string> names = DataBackdrop::ResourceNames();
                spdlog::info("allBackdrops count = {}", names.size());
                int nextFree = 0;
                for (const std::string& name : names) {
                    auto sprite = engine::SpriteLoader::Load(std::string(DataBackdrop::kResourceFolder) + "/" + name);
                    // A backdrop that does not load is left out and the others still follow.
                    if (!sprite) continue;
                    UIBackdropItem* item = UIBackdropItem::Create(grid, sprite->texture(), name);
                    if (!item) continue;
                    item->gameObject()->SetName(PlaceName(data.sortedBackdrop, name, nextFree, 1));
                    itemList.emplace_back(item);
                }
                // Gives the built-in items a frame of their own before the player's pictures are
                // requested.
                co_await engine::NextFrame();
                // A copy, because the routine is suspended between pictures and a change to the
                // original list meanwhile would break the loop's iterators.
                const std::vector<std::string> paths = data.dataPathBackdrop;
                for (const std::string& path : paths) {
                    spdlog::info("file:///{}", path);
                    struct Result {
                        bool done = false;
                        std::shared_ptr<engine::Texture> texture;
                        std::string error;
                    };
                    // Shared with the callback, which could still arrive after this routine has
                    // been stopped; the callback's own reference keeps the result alive until
                    // then.
                    auto result = std::make_shared<Result>();
                    data.RequestPicture(path, DataBackdrop::kThumbnailSide, gameObject(),
                                        [result](std::shared_ptr<engine::Texture> texture, const std::string& error) {
                                            result->texture = std::move(texture);
                                            result->error = error;
                                            // Set last, so that the wait below ends only when
                                            // texture and error are both in place.
                                            result->done = true;
                                        });
                    // Only a plain pointer in the awaited condition: the compiler may destroy that temporary twice.
                    const Result* waiting = result.get();
                    // The plain pointer stays valid throughout the wait because the routine still
                    // holds the shared result. Waiting here also means that the next picture is
                    // requested only after this one has answered.
                    co_await engine::Until([waiting] { return waiting->done; });
                    spdlog::info("{}", result->error);
                    // A failed picture is skipped and the loop goes on, so one unreadable file
                    // does not keep the list from being completed.
                    if (!result->error.empty() || !result->texture) continue;
                    if (UIBackdropItem* item = UIBackdropItem::Create(grid, result->texture, path)) {
                        item->gameObject()->SetName("00");
                        itemList.emplace_back(item);
                    }
                }
                built_ = true;
            }
            // Reached on later showings too, so locks and marks follow settings changed since the
            // last one.
            co_await engine::NextFrame();
            SetLocksAndSelection();
        },
        kBuildTag);
}

void UIBackdrop::DoSetItemSelected() {
    engine::Routines::Start(gameObject(), [this]() -> engine::Routine {
        co_await engine::NextFrame();
        SetLocksAndSelection();
    });
}

void UIBackdrop::SetLocksAndSelection() {
    const GameSetting& setting = GameSetting::Get();
    const DataBackdrop& data = DataBackdrop::Get();
    // Asks for the backdrop actually in use, so the theme's own backdrop is marked when the player
    // has chosen none.
    const std::string shown = TableLook::Backdrop(ThemeManager::Get().GetCurrentTheme());
    for (auto& ref : itemList) {
        UIBackdropItem* item = ref.get();
        // The list holds Refs, so an item destroyed elsewhere reads as null and is passed over.
        if (!item) continue;
        // The lock wins over the new mark: a listed name is locked and not new while inviteNotice
        // is non-zero. With inviteNotice at 0 the same name is unlocked, and IsShowNew decides
        // about the mark.
        if (setting.inviteNotice != 0 && data.IsInInviteLockList(item->textureName())) {
            item->SetLock(UILookItem::LOCK_TYPE::invite_lock);
            item->SetNew(false);
        } else {
            item->SetLock(UILookItem::LOCK_TYPE::none);
            item->SetNew(IsShowNew(item->textureName()));
        }
        // Built-in items carry their resource name and the player's pictures their path, so one
        // comparison serves both kinds.
        if (item->textureName() == shown)
            item->SetSelect();
        else
            item->ClearSelect();
    }
}

}  // namespace VantorGame
