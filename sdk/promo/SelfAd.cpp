#include "sdk/promo/SelfAd.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/net/HttpPolicy.h"
#include "engine/platform/ServicesConfig.h"
#include "engine/render/ImageHeader.h"
#include "engine/storage/Resources.h"
#include "sdk/bus/PubSub.h"
#include "sdk/promo/AdRewardBoard.h"
#include "sdk/promo/AssetDownloader.h"
#include "sdk/promo/VantorUtils.h"

namespace VantorSDK {

namespace {

using nlohmann::json;

// A name that is one path segment of printable characters.
bool SingleSegment(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

// "name[,priority[,id]]"; false for a name that is no single segment or a priority that is no
// decimal integer.
bool SplitEntry(const std::string& entry, std::string& name, int& priority, std::string& id) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t comma = entry.find(',', start);
        parts.push_back(entry.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    name = parts[0];
    priority = 1;
    id = parts.size() > 2 ? parts[2] : "";
    if (!SingleSegment(name)) return false;
    if (parts.size() > 1) {
        priority = VantorUtils::ParserInt(parts[1], -1);
        if (priority < 0) return false;
    }
    return true;
}

std::string StringOf(const json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int IntOf(const json& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end()) return 0;
    if (it->is_number_integer()) return static_cast<int>(std::clamp<int64_t>(it->get<int64_t>(), 0, 1000000));
    if (it->is_string()) return std::max(0, VantorUtils::ParserInt(it->get<std::string>(), 0));
    return 0;
}

// A store address that may be opened: "market:" anything, or an allowed "https:" address.
bool StoreAddressAllowed(const std::string& url, std::string& why) {
    if (url.rfind("market:", 0) == 0) return true;
    if (url.rfind("https:", 0) != 0) {
        why = "not a market: or https: address";
        return false;
    }
    return engine::ServicesConfig::Policy(engine::ServicesConfig::Current()).Allows(url, &why);
}

}  // namespace

engine::Random& SelfAd::Rng() const { return random ? *random : engine::Random::Global(); }

std::string SelfAd::Address(const std::string& prefix, const std::string& name) const {
    // Sample files are used where they lie; downloaded ones are addressed with the name encoded.
    return prefix + (sample_ ? name : engine::HttpPolicy::Escape(name));
}

void SelfAd::Init(const std::string& confUrl, const std::string& iconUrl, const std::string& picUrl) {
    const std::string server = engine::ServicesConfig::Current().contentServerUrl;
    sample_ = server.empty() && confUrl.empty();
    if (sample_) {
        const std::filesystem::path root = engine::Resources::Root() / kSampleFolder;
        mConfUrl = (root / "normal.conf").string();
        mIconUrl = (root / "icon").string() + "/";
        mPicUrl = (root / "pic").string() + "/";
    } else {
        mConfUrl = confUrl.empty() ? server + kConfPath : confUrl;
        mIconUrl = iconUrl.empty() ? server + kIconPath : iconUrl;
        mPicUrl = picUrl.empty() ? server + kPicPath : picUrl;
    }
    VantorUtils::Log("SelfAd Init, this.mConfUrl: " + engine::HttpPolicy::Redact(mConfUrl));
    VantorUtils::Log("SelfAd Init, this.mIconUrl: " + engine::HttpPolicy::Redact(mIconUrl));
    VantorUtils::Log("SelfAd Init, this.mPicUrl: " + engine::HttpPolicy::Redact(mPicUrl));
    if (sample_) {
        VantorUtils::Log("SelfAd no content server is configured: the sample catalogue is used");
        std::ifstream in(mConfUrl, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ParseCatalogue(text);
        return;
    }
    AssetDownloader* downloader = AssetDownloader::Instance();
    if (!downloader) return;
    downloader->DownloadContent(mConfUrl, 0, 3, [this](const DownloadResult& r) {
        if (!r.ok) {
            VantorUtils::LogWarning("SelfAd the catalogue cannot be fetched: " + r.error);
            return;
        }
        VantorUtils::Log("AdSdk selfad DownloadContent content: " + std::to_string(r.content.size()) + " bytes");
        ParseCatalogue(r.content);
    });
}

bool SelfAd::ParseCatalogue(const std::string& text) {
    ++generation_;
    selfAdIconList.clear();
    selfAdUnitList.clear();
    inited = false;
    const json doc = json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        VantorUtils::LogWarning("SelfAd the catalogue is not a JSON object; self-promotion is off");
        return false;
    }
    if (const auto it = doc.find("icon"); it != doc.end() && it->is_array()) {
        for (const json& entry : *it) {
            SelfAdIconData icon;
            if (!entry.is_string() || !SplitEntry(entry.get<std::string>(), icon.icon, icon.priority, icon.id)) {
                VantorUtils::LogWarning("SelfAd an icon entry is skipped: " + entry.dump().substr(0, 80));
                continue;
            }
            icon.iconUrl = Address(mIconUrl, icon.icon);
            selfAdIconList.push_back(std::move(icon));
        }
    }
    const char* pictures = landscapeBuild ? "lanscape_pic" : "portrait_pic";
    if (const auto it = doc.find("app"); it != doc.end() && it->is_array()) {
        for (const json& app : *it) {
            if (!app.is_object()) {
                VantorUtils::LogWarning("SelfAd an app entry that is no object is skipped");
                continue;
            }
            SelfAdUnitData unit;
            unit.url = StringOf(app, "url");
            std::string why;
            if (!StoreAddressAllowed(unit.url, why)) {
                VantorUtils::LogWarning("SelfAd an app is skipped, its store address is refused (" + why + ")");
                continue;
            }
            unit.priority = IntOf(app, "priority");
            unit.id = StringOf(app, "id");
            unit.title = StringOf(app, "title");
            unit.desc = StringOf(app, "desc");
            unit.reward = IntOf(app, "reward");
            if (const auto p = app.find(pictures); p != app.end() && p->is_array()) {
                for (const json& entry : *p) {
                    SelfAdUnitAsset asset;
                    std::string unused;
                    if (!entry.is_string() ||
                        !SplitEntry(entry.get<std::string>(), asset.assetName, asset.priority, unused)) {
                        VantorUtils::LogWarning("SelfAd a picture entry is skipped: " + entry.dump().substr(0, 80));
                        continue;
                    }
                    asset.assetUrl = Address(mPicUrl, asset.assetName);
                    unit.assetsPortrait.push_back(std::move(asset));
                }
            }
            selfAdUnitList.push_back(std::move(unit));
        }
    }
    for (size_t i = 0; i < selfAdIconList.size(); ++i) Fetch(Kind::Icon, i, 0, false);
    for (size_t i = 0; i < selfAdUnitList.size(); ++i)
        for (size_t j = 0; j < selfAdUnitList[i].assetsPortrait.size(); ++j) Fetch(Kind::Picture, i, j, false);
    inited = StringOf(doc, "show") == "true";
    VantorUtils::Log("SelfAd catalogue: " + std::to_string(selfAdIconList.size()) + " icons, " +
                     std::to_string(selfAdUnitList.size()) + " apps, show = " + (inited ? "True" : "False"));
    if (AdRewardBoard* board = AdRewardBoard::Instance()) board->InitAds();
    return true;
}

std::string SelfAd::CheckPicture(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return "no file";
    if (size > static_cast<uintmax_t>(kMaxPictureBytes))
        return "larger than " + std::to_string(kMaxPictureBytes) + " bytes";
    std::ifstream in(path, std::ios::binary);
    std::vector<char> head(4096);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    const auto got = static_cast<size_t>(in.gcount());
    const engine::ImageHeader header = engine::ImageHeader::Read(head.data(), got, path);
    if (header.format != engine::ImageHeader::Format::Png && header.format != engine::ImageHeader::Format::Jpeg)
        return "not a PNG or JPEG picture";
    if (!header.ok()) return header.problem;
    return "";
}

void SelfAd::Fetch(Kind kind, size_t owner, size_t asset, bool again) {
    const std::string url =
        kind == Kind::Icon ? selfAdIconList[owner].iconUrl : selfAdUnitList[owner].assetsPortrait[asset].assetUrl;
    if (sample_) {
        Loaded(kind, owner, asset, url, false);
        return;
    }
    AssetDownloader* downloader = AssetDownloader::Instance();
    if (!downloader) return;
    if (const std::string cached = downloader->GetCachedAssetFilePath(url); !cached.empty()) {
        if (const std::string problem = CheckPicture(cached); problem.empty()) {
            Loaded(kind, owner, asset, cached, false);
            return;
        } else {
            VantorUtils::LogWarning("SelfAd the cached picture is refused (" + problem + "); it is fetched again");
            std::filesystem::remove(cached);
        }
    }
    const int generation = generation_;
    downloader->DownloadFile(url, 0, 1, [this, kind, owner, asset, again, generation](const DownloadResult& r) {
        if (generation != generation_) return;
        if (!r.ok) {
            VantorUtils::LogWarning("SelfAd a picture cannot be fetched: " + r.error);
            return;
        }
        if (const std::string problem = CheckPicture(r.content); !problem.empty()) {
            VantorUtils::LogWarning("SelfAd a downloaded picture is refused (" + problem + ")");
            std::filesystem::remove(r.content);
            if (!again) Fetch(kind, owner, asset, true);
            return;
        }
        Loaded(kind, owner, asset, r.content, true);
    });
}

void SelfAd::Loaded(Kind kind, size_t owner, size_t asset, const std::string& path, bool downloaded) {
    if (kind == Kind::Picture) {
        if (const std::string problem = CheckPicture(path); !problem.empty()) {
            VantorUtils::LogWarning("SelfAd a picture is refused (" + problem + ")");
            return;
        }
        SelfAdUnitAsset& a = selfAdUnitList[owner].assetsPortrait[asset];
        a.assetUrl = path;
        a.isLoaded = true;
        return;
    }
    if (const std::string problem = CheckPicture(path); !problem.empty()) {
        VantorUtils::LogWarning("SelfAd an icon is refused (" + problem + ")");
        return;
    }
    SelfAdIconData& icon = selfAdIconList[owner];
    const std::string address = icon.iconUrl;
    icon.iconUrl = path;
    icon.isLoaded = true;
    if (downloaded) {
        VantorUtils::Log("FetchPicture _picture = " + engine::HttpPolicy::Redact(address) +
                         ", localSavePath = " + path);
        PubSub::Broadcast<const SelfAdIconData*>(AD_ICON_DOWNLOAD_COMPLETED, &icon);
    }
}

bool SelfAd::IsShowAd() const {
    if (!inited) return false;
    const bool iconReady =
        std::any_of(selfAdIconList.begin(), selfAdIconList.end(), [](const auto& i) { return i.isLoaded; });
    const bool adReady =
        std::any_of(selfAdUnitList.begin(), selfAdUnitList.end(), [](const auto& u) { return u.IsLoaded(); });
    VantorUtils::Log(std::string("selfAd IsShowAd iconReady = ") + (iconReady ? "True" : "False") +
                     ", adReady = " + (adReady ? "True" : "False"));
    return iconReady && adReady;
}

const SelfAdIconData* SelfAd::GetRandomIcon(const std::string& appId, bool needAdUnit) {
    std::vector<int64_t> weights;
    for (const SelfAdIconData& icon : selfAdIconList) {
        bool ok = icon.isLoaded && (appId.empty() || icon.id == appId);
        if (ok && !icon.id.empty() && needAdUnit) ok = GetAdUnitByBundleId(icon.id, selfAdUnitList) != nullptr;
        weights.push_back(ok ? icon.priority : 0);
    }
    const int chosen = VantorUtils::WeightedChoice(weights, Rng());
    if (chosen < 0) return nullptr;
    const SelfAdIconData* icon = &selfAdIconList[static_cast<size_t>(chosen)];
    PubSub::Broadcast<const SelfAdIconData*>(SELF_AD_ICON_SHOW, icon);
    return icon;
}

const SelfAdUnitData* SelfAd::GetRandomAdUnit(const std::vector<SelfAdUnitData>& list) {
    std::vector<int64_t> weights;
    int64_t total = 0;
    for (const SelfAdUnitData& unit : list) {
        weights.push_back(unit.IsLoaded() ? unit.priority : 0);
        total += weights.back();
        VantorUtils::Log(std::string("SelfAd GetRandomAdUnit SelfAdUnitData.IsLoaded() = ") +
                         (unit.IsLoaded() ? "True" : "False") + ", total = " + std::to_string(total));
    }
    const int chosen = VantorUtils::WeightedChoice(weights, Rng());
    return chosen < 0 ? nullptr : &list[static_cast<size_t>(chosen)];
}

const SelfAdUnitData* SelfAd::GetAdUnitByBundleId(const std::string& id,
                                                  const std::vector<SelfAdUnitData>& list) const {
    for (const SelfAdUnitData& unit : list)
        if (unit.IsLoaded() && unit.id == id) return &unit;
    return nullptr;
}

std::optional<SelfAdUnit> SelfAd::GetAvaiableAd(const SelfAdIconData& icon, bool /*portrait*/) {
    const SelfAdUnitData* app =
        icon.id.empty() ? GetRandomAdUnit(selfAdUnitList) : GetAdUnitByBundleId(icon.id, selfAdUnitList);
    if (!app) return std::nullopt;
    return app->GetAdAsset(icon.icon, engine::ServicesConfig::Current().appId, Rng());
}

std::optional<SelfAdUnit> SelfAd::GetAvaiableAd(const std::string& place, bool /*portrait*/) {
    const SelfAdUnitData* app = GetRandomAdUnit(selfAdUnitList);
    if (!app) return std::nullopt;
    return app->GetAdAsset(place, engine::ServicesConfig::Current().appId, Rng());
}

}  // namespace VantorSDK
