// Plain records kept as JSON texts under a name in the program's preference store.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/JsonRecord.h"
#include "engine/storage/PlayerPrefs.h"

namespace engine {

// An empty or missing entry reads as no record; so does a text that is not a record of the asked
// type (logged), so that its owner starts afresh from its defaults instead of failing.
class StoredRecord {
public:
    // Writes without flushing; the next flush of the store makes it durable.
    template <class T>
    static void Write(std::string_view name, const T& record) {
        PlayerPrefs::Instance().SetString(name, ToJson(record));
    }
    // Writes and flushes.
    template <class T>
    static void Save(std::string_view name, const T& record) {
        Write(name, record);
        PlayerPrefs::Instance().Save();
    }
    template <class T>
    static std::optional<T> Load(std::string_view name) {
        const std::string text = PlayerPrefs::Instance().GetString(name, "");
        if (text.empty()) return std::nullopt;
        return FromJson<T>(text);
    }
};

}  // namespace engine
