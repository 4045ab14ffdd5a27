// The game's save helper: a string, or a record as JSON, stored under a name in the preference store.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Singleton.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/StoredRecord.h"

namespace VantorGame {

// Every save flushes the store. An empty entry means no record. A stored text that is not a
// record of the asked type also reads as no record, with a log line, so the owner starts afresh
// from its defaults instead of failing.
class GameSaveData : public engine::Singleton<GameSaveData> {
public:
    void Save(const std::string& name, std::string_view data);
    // Sets the entry without flushing; the next Save or Commit writes it together with the others,
    // so a change spread over several records lands whole or not at all.
    void Stage(const std::string& name, std::string_view data);
    bool Commit() { return Store().Save(); }
    std::string Load(const std::string& name) const;
    bool Exist(const std::string& name) const;

    // Any text (std::string, a literal, a const char*) is stored as it is, never as a JSON string.
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>) void Save(const std::string& name, const T& record) {
        engine::StoredRecord::Save(name, record);
    }
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>) void Stage(const std::string& name, const T& record) {
        Stage(name, engine::ToJson(record));
    }
    template <class T>
    std::optional<T> Load(const std::string& name) const {
        return engine::StoredRecord::Load<T>(name);
    }

    static engine::PlayerPrefs& Store() { return engine::PlayerPrefs::Instance(); }
};

}  // namespace VantorGame
