// The promoted apps with their install state and whether their install reward was given, kept across runs.
#pragma once

// The list is stored whole as a JSON array under "AdRewardSave" after every change. It is made on
// the catalogue's first use and filled by InitAds when the catalogue is enabled: one app per fixed
// step, known apps keeping their state (only their icon changes), new ones put first. Install
// state comes from the platform's package list. A stored list that cannot be read is logged and
// left out: icon downloads then change nothing, and InitAds starts a new list. No screen of this
// game shows the board.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "sdk/promo/AdRewardSave.h"
#include "sdk/promo/SelfAdUnitData.h"

namespace VantorSDK {

class AdRewardBoard : public engine::Singleton<AdRewardBoard> {
public:
    static constexpr const char* kSaveKey = "AdRewardSave";

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void InitAds();
    void RefreshAllState();
    // The entries not yet rewarded, in list order; empty until the board and the catalogue are ready.
    std::vector<AdRewardSave> GetAdRewardList() const;
    void SetRewardGot(const std::string& appId);
    void OpenMarket(const std::string& appId, const std::string& url);
    void Save();

    const std::optional<std::vector<AdRewardSave>>& entries() const { return adRewardSave; }
    bool inited = false;

private:
    AdRewardSave* Find(const std::string& appId);
    void AddApp(const SelfAdUnitData& app);
    void MarkInstalled();

    std::optional<std::vector<AdRewardSave>> adRewardSave;
    std::vector<SelfAdUnitData> pending_;  // apps InitAds has still to take, one per fixed step
    bool startedEmpty_ = false;
    bool initing_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace VantorSDK
