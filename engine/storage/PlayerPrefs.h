// The preference store: 32-bit integers and strings by key, kept in SQLite; Save() makes them durable.
#pragma once

// File: <data folder>/prefs.sqlite, one table `prefs(key TEXT PRIMARY KEY, value)` in WAL mode, an
// integer stored as INTEGER, a string as TEXT (so `sqlite3 prefs.sqlite "select * from prefs"`
// shows it). The whole store is held in memory too: reads never touch the disk.
//
// Writes (Set*, DeleteKey, DeleteAll) change memory at once and are written by the next Save() in
// one committed transaction; Save() returns once that commit is in the write-ahead log, so a
// process killed at any moment leaves exactly the state of the last completed Save(). The log is
// then flushed to the disk on a thread of the store's own (synchronous=NORMAL, the flush after each
// commit), so the caller never waits for the disk and a power loss keeps the commit moments later.
// Setting a key to the value it already holds writes nothing. Destroying the store saves what is
// pending and waits for its flush.
//
// Types: a key holds either an int or a string; Set* replaces whatever was there. Reading a key as
// the other type gives the default (with a warning), as does an integer outside 32 bits or any
// other SQLite type in the file (edited by hand).
//
// Failures: only a damaged file (not a database, fails `PRAGMA integrity_check`, or has another
// schema) is renamed to "prefs.sqlite.corrupt-YYYYMMDD-HHMMSS" (its -wal and -shm beside it); every
// key that can still be read from it is carried into a new store, and both files are named in the
// log. A file that is sound but cannot be written (full disk, I/O error, permission, read-only
// folder, busy) is left exactly as it is: it is read read-only where it can be, else the store
// starts empty in memory; either way one error line is logged and Saving() is false. A failed
// Save() (logged once until one succeeds again) keeps its writes pending; every later Save() tries
// again, opening the file for writing first when it could not be, so saves succeed once the disk
// has room again. On a full disk StorageSpace::Reclaim() runs before the one retry. Thread-safe
// (one lock); meant for the main thread.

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
    bool InMemoryOnly() const;  // no file could be read: nothing is kept until one can be written
    bool ReadOnly() const;      // the file is read as it is and cannot be written yet
    // False while progress is not being saved: read-only, in memory only, or the last save failed.
    bool Saving() const;

    // The program's store, <DataFolder::Current()>/prefs.sqlite, opened on first use.
    static PlayerPrefs& Instance();
    // Saves and closes the program's store (at exit); the next Instance() opens it again.
    static void CloseInstance();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
