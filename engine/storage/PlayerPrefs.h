// The preference store: 32-bit integers and strings by key, kept in SQLite; Save() makes them durable.
#pragma once

// File: <data folder>/prefs.sqlite, one table `prefs(key TEXT PRIMARY KEY, value)` in WAL mode, an
// integer stored as INTEGER, a string as TEXT (so `sqlite3 prefs.sqlite "select * from prefs"`
// shows it). The whole store is held in memory too: reads never touch the disk.
//
// Writes (Set*, DeleteKey, DeleteAll) change memory at once and are written by the next Save() in
// one committed transaction with synchronous=FULL; Save() returns once that commit is on disk, so a
// process killed at any moment leaves exactly the state of the last completed Save(). Setting a key
// to the value it already holds writes nothing. Destroying the store saves what is pending.
//
// Types: a key holds either an int or a string; Set* replaces whatever was there. Reading a key as
// the other type gives the default (with a warning), as does an integer outside 32 bits or any
// other SQLite type in the file (edited by hand).
//
// Failures: a file that cannot be opened, is not a database, fails `PRAGMA integrity_check` or has
// another schema is renamed to "prefs.sqlite.corrupt-YYYYMMDD-HHMMSS" (its -wal and -shm beside
// it), an error is logged and a new store is made. If no file can be used at all the store works
// in memory only for the run (logged). A failed Save() is logged, keeps its writes pending for the
// next one and returns false. Thread-safe (one lock); meant for the main thread.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    static constexpr const char* kFileName = "prefs.sqlite";

    explicit PlayerPrefs(std::filesystem::path file);
    ~PlayerPrefs();
    PlayerPrefs(const PlayerPrefs&) = delete;
    PlayerPrefs& operator=(const PlayerPrefs&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Commits every pending write; true once it is durable (or when nothing was pending).
    bool Save();

    const std::filesystem::path& File() const;
    bool InMemoryOnly() const;  // no file could be used: nothing outlives the run

    // The program's store, <DataFolder::Current()>/prefs.sqlite, opened on first use.
    static PlayerPrefs& Instance();
    // Saves and closes the program's store (at exit); the next Instance() opens it again.
    static void CloseInstance();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
