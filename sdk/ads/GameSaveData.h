// The advertising kit's save helper: records as JSON under a name in the same preference store.
#pragma once

#include <optional>
#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/StoredRecord.h"

namespace VantorSDK {

// A stored text that is not a record of the asked type reads as no record (logged).
class GameSaveData {
public:
    template <class T>
    static void Save(const std::string& name, const T& record) {
        engine::StoredRecord::Save(name, record);
    }
    // Writes without flushing; the next flush of the store makes it durable.
    template <class T>
    static void DefaultSave(const std::string& name, const T& record) {
        engine::StoredRecord::Write(name, record);
    }
    template <class T>
    static std::optional<T> Load(const std::string& name) {
        return engine::StoredRecord::Load<T>(name);
    }
    static std::string GetData(const std::string& name) { return Store().GetString(name, ""); }
    static bool Exist(const std::string& name) { return Store().HasKey(name); }

private:
    static engine::PlayerPrefs& Store() { return engine::PlayerPrefs::Instance(); }
};

}  // namespace VantorSDK
