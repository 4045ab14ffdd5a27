// The kit's advertising configuration, first cut: remote values by key, the option-group reader and the "ready" message name.
#pragma once

// This is the start of the kit's configuration class. It holds what the game reads today: the
// remote values (none until the remote configuration is fetched, so every key reads as absent
// and the readers' defaults hold) and the game's tuning options. The configuration issue fills
// the rest in (providers, switches, pacing numbers, Init and its repeated broadcast).
//
// "ad_config_inited" is broadcast on the kit bus with a pointer to the configuration:
//     VantorSDK::PubSub::Broadcast<VantorSDK::AdConfig*>(AdConfig::AD_CONFIG_INITED, config);
// Listeners must accept repeated broadcasts, also while isInit is still false.

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace VantorSDK {

class AdConfig {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* AD_CONFIG_INITED = "ad_config_inited";

    bool isInit = false;
    // Raw remote values by key; stands in for the remote configuration provider until it exists.
    std::map<std::string, std::string> remoteValues;

    // The raw text of a remote key; "" when unknown.
    std::string GetValue(const std::string& key) const {
        auto it = remoteValues.find(key);
        return it == remoteValues.end() ? std::string() : it->second;
    }

    // "k1=v1;k2=v2" to ordered pairs, kept as written (duplicates too); a piece without exactly
    // one '=' is skipped.
    static Params ParserParams(const std::string& value) {
        Params out;
        size_t start = 0;
        while (!value.empty() && start <= value.size()) {
            size_t end = value.find(';', start);
            if (end == std::string::npos) end = value.size();
            const std::string piece = value.substr(start, end - start);
            const size_t eq = piece.find('=');
            if (eq != std::string::npos && piece.find('=', eq + 1) == std::string::npos)
                out.emplace_back(piece.substr(0, eq), piece.substr(eq + 1));
            start = end + 1;
        }
        return out;
    }

    Params GetAdConfiguration(const std::string& key) const { return ParserParams(GetValue(key)); }
    // The game's tuning options ("success_dp", "fail_dp", "novice").
    Params GetGameOpts() const { return GetAdConfiguration("in_game_opts"); }
};

}  // namespace VantorSDK
