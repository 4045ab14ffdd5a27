/*
 * Holds the whole store in a map that answers the reads, and uses SQLite to load it on opening and
 * to commit changes. Setters and deletes alter the map and note the key in a pending set; Save
 * turns those notes into one transaction and forgets them only after it commits. Opening tries the
 * file, then a fresh file after moving a bad one aside, and last an in-memory database. Impl's own
 * methods take no lock, so they must be called with the mutex held or during construction and
 * destruction.
 */
#include "engine/storage/PlayerPrefs.h"

#include <sqlite3.h>

#include <cstdint>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

#include <spdlog/spdlog.h>

#include "engine/storage/DataFolder.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Only one of i and s counts, as isInt tells; the other keeps its default, so the memberwise
// comparison is exact. The integer 5 and the string '5' differ, so a new type counts as a change.
struct Value {
    bool isInt = true;
    int i = 0;
    std::string s;

    bool operator==(const Value&) const = default;
};

// Why a store file could not be used.
struct OpenError {
    bool busy = false;  // another program holds it: leave the file alone
    std::string reason;
};

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Owns one prepared statement and finalizes it when destroyed. A failed prepare leaves it null,
// which the bool test reports. Assigning {} swaps the old handle into a temporary, whose
// destructor finalizes it at once.
class Statement {
public:
    Statement() = default;
    Statement(sqlite3* db, const char* sql) {
        sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(Statement&& other) noexcept : stmt_(std::exchange(other.stmt_, nullptr)) {}
    Statement& operator=(Statement&& other) noexcept {
        std::swap(stmt_, other.stmt_);
        return *this;
    }
    explicit operator bool() const { return stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }

    // Runs to completion (no rows expected) and resets; the SQLite result code.
    int Run() {
        // The result is taken before the reset, which readies the statement for its next use.
        // Clearing the bindings drops the pointers bound with SQLITE_STATIC, so none outlives the
        // string it points to.
        const int rc = sqlite3_step(stmt_);
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        return rc == SQLITE_ROW ? SQLITE_DONE : rc;
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace

struct PlayerPrefs::Impl {
    fs::path file;
    sqlite3* db = nullptr;
    bool memoryOnly = false;
    Statement upsert, erase, eraseAll, begin, commit, rollback;

    mutable std::mutex mutex;
    std::map<std::string, Value, std::less<>> values;  // the whole store as it is in memory
    std::set<std::string, std::less<>> pending;        // keys written or deleted since the last Save
    bool pendingClear = false;                         // DeleteAll since the last Save

    explicit Impl(fs::path f) : file(std::move(f)) { Open(); }
    ~Impl() { Close(); }

    // Statements are finalized first, since SQLite keeps a connection alive while any remain, and
    // the file must be released before it is renamed or reopened.
    void Close() {
        upsert = {};
        erase = {};
        eraseAll = {};
        begin = {};
        commit = {};
        rollback = {};
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    std::string Error() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

    bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    // The first column of the first row of a query, as text; nothing when the query fails.
    std::optional<std::string> QueryText(const char* sql, int* rc = nullptr) {
        Statement st(db, sql);
        if (!st) {
            if (rc) *rc = sqlite3_errcode(db);
            return std::nullopt;
        }
        const int step = sqlite3_step(st.get());
        if (rc) *rc = step;
        if (step == SQLITE_DONE) return std::string();
        if (step != SQLITE_ROW) return std::nullopt;
        const auto* text = sqlite3_column_text(st.get(), 0);
        return std::string(text ? reinterpret_cast<const char*>(text) : "");
    }

    // Opens `path` and checks it; on failure the connection is closed and the reason returned.
    std::optional<OpenError> TryOpen(const std::string& path) {
        values.clear();
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
            OpenError e{false, "cannot open: " + Error()};
            Close();
            return e;
        }
        // With extended codes off, the comparisons with SQLITE_BUSY and SQLITE_CORRUPT work: a
        // variant such as 517, SQLITE_BUSY_SNAPSHOT, arrives as plain 5.
        sqlite3_extended_result_codes(db, 0);
        sqlite3_busy_timeout(db, 2000);
        // The arguments are evaluated before the body closes the connection, so Error() can still
        // read its message. Only a lock held elsewhere counts as busy; any other failure lets Open
        // move the file aside.
        const auto fail = [&](int rc, std::string reason) {
            OpenError e{rc == SQLITE_BUSY || rc == SQLITE_LOCKED, std::move(reason)};
            Close();
            return e;
        };
        int rc = SQLITE_OK;
        const auto mode = QueryText("PRAGMA journal_mode=WAL", &rc);
        if (!mode) return fail(rc, "not a usable database: " + Error());
        if (*mode != "wal" && *mode != "memory")
            spdlog::warn("preference store {}: journal mode is {}, not WAL", path, *mode);
        if (!Exec("PRAGMA synchronous=FULL")) return fail(sqlite3_errcode(db), Error());
        const auto check = QueryText("PRAGMA integrity_check", &rc);
        if (!check) return fail(rc, "integrity check failed: " + Error());
        if (*check != "ok") return fail(SQLITE_CORRUPT, "integrity check failed: " + *check);

        // Without a table 'prefs' there are no names to join: group_concat gives NULL, which
        // QueryText returns as an empty string, while a failed query gives nothing.
        const auto columns = QueryText("SELECT group_concat(name, ',') FROM pragma_table_info('prefs')", &rc);
        if (!columns) return fail(rc, Error());
        if (columns->empty()) {
            const auto tables = QueryText("SELECT count(*) FROM sqlite_schema", &rc);
            if (!tables) return fail(rc, Error());
            if (*tables != "0") return fail(SQLITE_CORRUPT, "a database of another kind (no table 'prefs')");
            if (!Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID")) {
                return fail(sqlite3_errcode(db), "cannot create the table: " + Error());
            }
        } else if (*columns != "key,value") {
            return fail(SQLITE_CORRUPT, "table 'prefs' has the columns (" + *columns + "), not (key,value)");
        }

        Statement all(db, "SELECT key, value FROM prefs");
        if (!all) return fail(sqlite3_errcode(db), Error());
        while ((rc = sqlite3_step(all.get())) == SQLITE_ROW) {
            const auto* k = sqlite3_column_text(all.get(), 0);
            std::string key(k ? reinterpret_cast<const char*>(k) : "",
                            static_cast<std::size_t>(sqlite3_column_bytes(all.get(), 0)));
            const int type = sqlite3_column_type(all.get(), 1);
            if (type == SQLITE_INTEGER) {
                const sqlite3_int64 v = sqlite3_column_int64(all.get(), 1);
                // SQLite integers have 64 bits: 2147483648 is one above INT32_MAX and is skipped,
                // so the key reads as absent.
                if (v < INT32_MIN || v > INT32_MAX) {
                    spdlog::warn("preference '{}' holds {}, which is not a 32-bit integer; ignored", key, v);
                    continue;
                }
                values[std::move(key)] = Value{true, static_cast<int>(v), {}};
            } else if (type == SQLITE_TEXT) {
                const auto* t = sqlite3_column_text(all.get(), 1);
                std::string s(t ? reinterpret_cast<const char*>(t) : "",
                              static_cast<std::size_t>(sqlite3_column_bytes(all.get(), 1)));
                values[std::move(key)] = Value{false, 0, std::move(s)};
            } else {
                spdlog::warn("preference '{}' is neither an integer nor a string; ignored", key);
            }
        }
        // The loop also ends on an error, and a store loaded in part must not pass for a whole
        // one.
        if (rc != SQLITE_DONE) return fail(rc, "cannot read the table: " + Error());
        all = {};

        upsert = Statement(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
        erase = Statement(db, "DELETE FROM prefs WHERE key = ?1");
        eraseAll = Statement(db, "DELETE FROM prefs");
        begin = Statement(db, "BEGIN IMMEDIATE");
        commit = Statement(db, "COMMIT");
        rollback = Statement(db, "ROLLBACK");
        if (!upsert || !erase || !eraseAll || !begin || !commit || !rollback) return fail(sqlite3_errcode(db), Error());
        return std::nullopt;
    }

    // Renames the file and its -wal and -shm companions to "<file>.corrupt-<time>[-n]".
    std::optional<fs::path> MoveAside() {
        std::error_code ec;
        fs::path aside;
        if (!fs::exists(file, ec)) return std::nullopt;  // nothing there: the folder itself is the trouble
        const std::string base = file.string() + ".corrupt-" + Timestamp();
        // Two moves within one second would get the same name, so -1, -2 and so on are tried until
        // a free one is found.
        for (int n = 0;; ++n) {
            aside = n == 0 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
            if (!fs::exists(aside, ec) && !fs::exists(aside.string() + "-wal", ec)) break;
        }
        fs::rename(file, aside, ec);
        if (ec) {
            spdlog::error("cannot move the preference store {} aside: {}", file.string(), ec.message());
            return std::nullopt;
        }
        // The companions must go too, as a stale -wal beside the new file could be taken for its
        // log. They follow the new base name, so the old database can still be opened with them.
        // One that cannot be renamed is deleted.
        for (const char* suffix : {"-wal", "-shm"}) {
            const fs::path companion = file.string() + suffix;
            if (fs::exists(companion, ec)) {
                fs::rename(companion, aside.string() + suffix, ec);
                if (ec) fs::remove(companion, ec);
            }
        }
        return aside;
    }

    void Open() {
        std::error_code ec;
        if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), ec);
        auto error = TryOpen(file.string());
        if (!error) return;
        // A busy file may be sound, so it stays where it is and this run goes on in memory.
        // MoveAside gives nothing when there is no file, for instance in a folder that cannot be
        // written, and then no second attempt is made.
        if (!error->busy) {
            if (const auto aside = MoveAside()) {
                spdlog::error(
                    "the preference store {} is unusable ({}); it was moved to {} and a new, empty store "
                    "was made",
                    file.string(), error->reason, aside->string());
                error = TryOpen(file.string());
                if (!error) return;
            }
        }
        spdlog::error(
            "the preference store {} cannot be used ({}); settings and progress are kept in memory only "
            "and will be lost at exit",
            file.string(), error->reason);
        memoryOnly = true;
        if (auto memory = TryOpen(":memory:")) {
            spdlog::error("the in-memory preference store failed too: {}", memory->reason);
        }
    }

    // Returns SQLITE_OK or the failing code. It leaves pending and pendingClear as they are; Save
    // resets them after success.
    int WritePending() {
        // IMMEDIATE takes the write lock at once, so a lock held by another program fails here
        // with nothing to roll back.
        if (begin.Run() != SQLITE_DONE) return sqlite3_errcode(db);
        int rc = SQLITE_DONE;
        // The clear comes first so that keys set after it survive: DeleteAll and then SetInt("a",
        // 1) deletes every row and then inserts a.
        if (pendingClear) rc = eraseAll.Run();
        for (auto it = pending.begin(); rc == SQLITE_DONE && it != pending.end(); ++it) {
            // A pending key missing from the map was deleted. A key set and deleted between two
            // saves ends up here as well, and deleting a row that is not there succeeds.
            const auto found = values.find(*it);
            if (found == values.end()) {
                sqlite3_bind_text(erase.get(), 1, it->data(), static_cast<int>(it->size()), SQLITE_STATIC);
                rc = erase.Run();
                continue;
            }
            sqlite3_bind_text(upsert.get(), 1, it->data(), static_cast<int>(it->size()), SQLITE_STATIC);
            const Value& v = found->second;
            if (v.isInt)
                sqlite3_bind_int(upsert.get(), 2, v.i);
            else
                sqlite3_bind_text(upsert.get(), 2, v.s.data(), static_cast<int>(v.s.size()), SQLITE_STATIC);
            rc = upsert.Run();
        }
        if (rc == SQLITE_DONE) rc = commit.Run();
        if (rc != SQLITE_DONE) {
            // Taken before the rollback, whose own result would replace it. SQLite may already
            // have rolled back by itself, which autocommit being on shows; a second ROLLBACK would
            // then fail.
            const int failed = sqlite3_errcode(db);
            if (!sqlite3_get_autocommit(db)) rollback.Run();
            return failed == SQLITE_OK ? rc : failed;
        }
        return SQLITE_OK;
    }

    bool Save() {
        if (!db) return false;
        if (pending.empty() && !pendingClear) return !memoryOnly;
        int rc = WritePending();
        if ((rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB) && !memoryOnly) {
            // The file went bad under us: start a new one and write the whole store into it.
            const std::string reason = Error();
            // TryOpen clears the map, so the contents wait here. Close() comes before the move so
            // that the old file is released.
            auto keep = std::move(values);
            Close();
            const auto aside = MoveAside();
            spdlog::error(
                "the preference store {} became unusable while saving ({}); it was moved to {} and the "
                "store is written anew",
                file.string(), reason, aside ? aside->string() : std::string("nowhere"));
            // A value from TryOpen is an error. If the bad file could not be moved, reopening it
            // would meet the same damage, so the store goes on in memory.
            if (!aside || TryOpen(file.string())) {
                memoryOnly = true;
                TryOpen(":memory:");
            }
            values = std::move(keep);
            // The new database holds no rows, so each key in memory is queued, not just the
            // changed ones: with 50 keys and one change, 50 rows are written.
            pendingClear = true;
            for (const auto& [key, value] : values) pending.insert(key);
            rc = db ? WritePending() : SQLITE_ERROR;
        }
        if (rc != SQLITE_OK) {
            spdlog::error("cannot save the preference store {}: {}; the changes stay pending", file.string(), Error());
            return false;
        }
        pending.clear();
        pendingClear = false;
        return !memoryOnly;
    }

    void Set(std::string_view key, Value v) {
        const auto it = values.find(key);
        if (it != values.end()) {
            if (it->second == v) return;
            it->second = std::move(v);
        } else {
            values.emplace(std::string(key), std::move(v));
        }
        if (!pending.contains(key)) pending.emplace(key);
    }
};

PlayerPrefs::PlayerPrefs(fs::path file) : impl_(std::make_unique<Impl>(std::move(file))) {}

PlayerPrefs::~PlayerPrefs() {
    // The lock ends with this body, before impl_ and the mutex in it are destroyed.
    std::lock_guard lock(impl_->mutex);
    impl_->Save();
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(impl_->mutex);
    const auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return defaultValue;
    if (!it->second.isInt) {
        spdlog::warn("preference '{}' holds a string, not an integer; using the default {}", key, defaultValue);
        return defaultValue;
    }
    return it->second.i;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(impl_->mutex);
    const auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return std::string(defaultValue);
    if (it->second.isInt) {
        spdlog::warn("preference '{}' holds an integer, not a string; using the default", key);
        return std::string(defaultValue);
    }
    return it->second.s;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    std::lock_guard lock(impl_->mutex);
    impl_->Set(key, Value{true, value, {}});
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(impl_->mutex);
    impl_->Set(key, Value{false, 0, std::string(value)});
}

bool PlayerPrefs::HasKey(std::string_view key) const {
    std::lock_guard lock(impl_->mutex);
    return impl_->values.find(key) != impl_->values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    std::lock_guard lock(impl_->mutex);
    const auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return;
    impl_->values.erase(it);
    // The key is noted without a value in the map, which WritePending reads as a deletion.
    if (!impl_->pending.contains(key)) impl_->pending.emplace(key);
}

void PlayerPrefs::DeleteAll() {
    std::lock_guard lock(impl_->mutex);
    impl_->values.clear();
    // Earlier notes can go because the clear covers them; keys set later are noted afresh.
    impl_->pending.clear();
    impl_->pendingClear = true;
}

bool PlayerPrefs::Save() {
    std::lock_guard lock(impl_->mutex);
    return impl_->Save();
}

// Needs no lock, as the path is not changed after construction.
const fs::path& PlayerPrefs::File() const { return impl_->file; }

bool PlayerPrefs::InMemoryOnly() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->memoryOnly;
}

namespace {

std::mutex instanceMutex;
std::unique_ptr<PlayerPrefs> instance;

}  // namespace

PlayerPrefs& PlayerPrefs::Instance() {
    std::lock_guard lock(instanceMutex);
    // The path is read from Current() each time the store is made, so a later Init affects it only
    // after CloseInstance.
    if (!instance) instance = std::make_unique<PlayerPrefs>(DataFolder::Current().Root() / kFileName);
    return *instance;
}

void PlayerPrefs::CloseInstance() {
    std::lock_guard lock(instanceMutex);
    // Destroying the store saves it while instanceMutex is held, so Instance() cannot open a
    // second store on the same file meanwhile. References from Instance() end here.
    instance.reset();
}

}  // namespace engine
