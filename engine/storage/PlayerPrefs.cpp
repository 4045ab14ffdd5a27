#include "engine/storage/PlayerPrefs.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <utility>

#include <spdlog/spdlog.h>

#include "engine/storage/DataFolder.h"
#include "engine/storage/StorageSpace.h"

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
    bool damaged = false;  // not a database, fails its integrity check, or another kind: move it aside
    bool noSpace = false;  // the disk is full
    std::string reason;    // otherwise (full disk, I/O, permission, read-only, busy) leave the file alone
};

// How a file is opened: for writing (created when missing), for reading only, or read as it lies on
// disk without even the shared-memory index (a read-only folder).
enum class Access { Write, Read, Immutable };

// Test-only: "FH_TEST_STORE_FULL" set to "always" makes every commit fail as on a full disk; set to
// "until-reclaim" they fail until derived files have given way.
enum class InjectedFull { Off, Always, UntilReclaim };

InjectedFull InjectedFullFromEnvironment() {
    const char* v = std::getenv("FH_TEST_STORE_FULL");
    if (!v) return InjectedFull::Off;
    if (std::string_view(v) == "always") return InjectedFull::Always;
    if (std::string_view(v) == "until-reclaim") return InjectedFull::UntilReclaim;
    return InjectedFull::Off;
}

std::string UriOf(const std::string& path) {
    std::string out = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#')
            out += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            out += c;
    }
    return out + "?immutable=1";
}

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

using Values = std::map<std::string, Value, std::less<>>;

// Reads the rows of a `SELECT key, value` into out until the statement ends or fails; its last result code.
int ReadRows(sqlite3_stmt* st, Values& out, const Values* stopAt = nullptr) {
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const auto* k = sqlite3_column_text(st, 0);
        std::string key(k ? reinterpret_cast<const char*>(k) : "",
                        static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
        if (stopAt && stopAt->contains(key)) return SQLITE_DONE;
        const int type = sqlite3_column_type(st, 1);
        if (type == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(st, 1);
            if (v < INT32_MIN || v > INT32_MAX) {
                spdlog::warn("preference '{}' holds {}, which is not a 32-bit integer; ignored", key, v);
                continue;
            }
            out[std::move(key)] = Value{true, static_cast<int>(v), {}};
        } else if (type == SQLITE_TEXT) {
            const auto* t = sqlite3_column_text(st, 1);
            std::string text(t ? reinterpret_cast<const char*>(t) : "",
                             static_cast<std::size_t>(sqlite3_column_bytes(st, 1)));
            out[std::move(key)] = Value{false, 0, std::move(text)};
        } else {
            spdlog::warn("preference '{}' is neither an integer nor a string; ignored", key);
        }
    }
    return rc;
}

// Flushes a store's write-ahead log to the disk on its own thread, after each commit: the commit
// costs the caller no wait for the disk, and a power loss keeps it moments later. Flushes asked
// for while one runs are made as one.
class LogFlusher {
public:
    ~LogFlusher() { Stop(); }

    void Ask(fs::path log) {
        {
            std::lock_guard guard(lock_);
            asked_ = std::move(log);
            if (!thread_.joinable()) thread_ = std::thread([this] { Work(); });
        }
        wake_.notify_one();
    }
    // Makes the flush asked for, then ends the thread.
    void Stop() {
        {
            std::lock_guard guard(lock_);
            stop_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
        stop_ = false;
    }

private:
    void Work() {
        std::unique_lock guard(lock_);
        for (;;) {
            wake_.wait(guard, [&] { return stop_ || asked_; });
            if (!asked_) return;
            const fs::path log = std::move(*asked_);
            asked_.reset();
            guard.unlock();
            Flush(log);
            guard.lock();
        }
    }
    void Flush(const fs::path& log) {
        const int fd = ::open(log.c_str(), O_RDONLY | O_CLOEXEC);
        const bool ok = fd >= 0 && ::fdatasync(fd) == 0;
        const int error = errno;
        if (fd >= 0) ::close(fd);
        if (!ok && !failed_)
            spdlog::error("the preference store's log {} cannot be flushed to the disk: {}", log.string(),
                          std::strerror(error));
        failed_ = !ok;
    }

    std::mutex lock_;
    std::condition_variable wake_;
    std::thread thread_;
    std::optional<fs::path> asked_;
    bool stop_ = false;
    bool failed_ = false;
};

}  // namespace

struct PlayerPrefs::Impl {
    // Where the store lives now: in its file for writing, in its file for reading only (the
    // writes wait in memory), or in memory only.
    enum class Mode { Write, ReadOnly, Memory };

    fs::path file;
    sqlite3* db = nullptr;
    Mode mode = Mode::Write;
    bool failing = false;    // the last save failed; logged once until a save succeeds again
    bool replacing = false;  // a damaged file is being replaced
    std::string lastError;
    InjectedFull injectedFull = InjectedFullFromEnvironment();
    Statement upsert, erase, eraseAll, begin, commit, rollback;
    bool walMode = false;  // commits are flushed by the flusher
    LogFlusher flusher;

    mutable std::mutex mutex;
    Values values;                               // the whole store as it is in memory
    std::set<std::string, std::less<>> pending;  // keys written or deleted since the last Save
    bool pendingClear = false;                   // DeleteAll since the last Save

    explicit Impl(fs::path f) : file(std::move(f)) { Open(); }
    ~Impl() { Close(); }

    void Close() {
        flusher.Stop();
        walMode = false;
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

    static bool Damage(int rc) { return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB; }
    // SQLite reports a full disk met while growing its index or journal as an I/O error.
    bool NoSpace(int rc) const { return rc == SQLITE_FULL || (db && sqlite3_system_errno(db) == ENOSPC); }

    // Opens the file for writing; on a full disk derived files give way and it is tried once more.
    std::optional<OpenError> OpenForWriting(Values& out) {
        auto error = TryOpen(file.string(), Access::Write, out);
        if (error && error->noSpace && StorageSpace::Reclaim() > 0) error = TryOpen(file.string(), Access::Write, out);
        return error;
    }

    // Opens `path`, checks it and reads it into out; on failure the connection is closed and the reason returned.
    std::optional<OpenError> TryOpen(const std::string& path, Access access, Values& out) {
        out.clear();
        int flags = SQLITE_OPEN_NOMUTEX;
        std::string name = path;
        if (access == Access::Write) flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        if (access == Access::Read) flags |= SQLITE_OPEN_READONLY;
        if (access == Access::Immutable) {
            flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
            name = UriOf(path);
        }
        const auto fail = [&](int rc, std::string reason) {
            OpenError e{Damage(rc), NoSpace(rc), std::move(reason)};
            Close();
            return e;
        };
        if (sqlite3_open_v2(name.c_str(), &db, flags, nullptr) != SQLITE_OK)
            return fail(db ? sqlite3_errcode(db) : SQLITE_NOMEM, "cannot open: " + Error());
        sqlite3_extended_result_codes(db, 0);
        sqlite3_busy_timeout(db, 2000);
        int rc = SQLITE_OK;
        if (access == Access::Write) {
            const auto mode = QueryText("PRAGMA journal_mode=WAL", &rc);
            if (!mode) return fail(rc, "cannot open: " + Error());
            if (*mode != "wal" && *mode != "memory")
                spdlog::warn("preference store {}: journal mode is {}, not WAL", path, *mode);
            // In WAL mode a commit is in the log once written, which a killed process keeps: the
            // log is flushed to the disk afterwards, on the flusher's thread (see Save).
            if (!Exec(*mode == "wal" ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL"))
                return fail(sqlite3_errcode(db), Error());
            walMode = *mode == "wal";
        }
        const auto check = QueryText("PRAGMA integrity_check", &rc);
        if (!check) return fail(rc, (Damage(rc) ? "integrity check failed: " : "cannot read: ") + Error());
        if (*check != "ok") return fail(SQLITE_CORRUPT, "integrity check failed: " + *check);

        const auto columns = QueryText("SELECT group_concat(name, ',') FROM pragma_table_info('prefs')", &rc);
        if (!columns) return fail(rc, Error());
        if (columns->empty()) {
            const auto tables = QueryText("SELECT count(*) FROM sqlite_schema", &rc);
            if (!tables) return fail(rc, Error());
            if (*tables != "0") return fail(SQLITE_CORRUPT, "a database of another kind (no table 'prefs')");
            if (access == Access::Write &&
                !Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID")) {
                return fail(sqlite3_errcode(db), "cannot create the table: " + Error());
            }
        } else if (*columns != "key,value") {
            return fail(SQLITE_CORRUPT, "table 'prefs' has the columns (" + *columns + "), not (key,value)");
        }

        if (!columns->empty()) {
            Statement all(db, "SELECT key, value FROM prefs");
            if (!all) return fail(sqlite3_errcode(db), Error());
            rc = ReadRows(all.get(), out);
            if (rc != SQLITE_DONE) return fail(rc, "cannot read the table: " + Error());
        }
        if (access != Access::Write) return std::nullopt;

        upsert = Statement(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
        erase = Statement(db, "DELETE FROM prefs WHERE key = ?1");
        eraseAll = Statement(db, "DELETE FROM prefs");
        begin = Statement(db, "BEGIN IMMEDIATE");
        commit = Statement(db, "COMMIT");
        rollback = Statement(db, "ROLLBACK");
        if (!upsert || !erase || !eraseAll || !begin || !commit || !rollback) return fail(sqlite3_errcode(db), Error());
        return std::nullopt;
    }

    // Every key a damaged file still gives: its table read from the first key on and from the last
    // key back, each until it reaches the damage.
    static Values Salvage(const fs::path& damaged) {
        std::error_code ec;
        const fs::path wal = damaged.string() + "-wal", shm = damaged.string() + "-shm";
        const bool hadWal = fs::exists(wal, ec), hadShm = fs::exists(shm, ec);
        Values out;
        sqlite3* salvage = nullptr;
        if (sqlite3_open_v2(damaged.c_str(), &salvage, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) ==
            SQLITE_OK) {
            for (const char* sql :
                 {"SELECT key, value FROM prefs ORDER BY key", "SELECT key, value FROM prefs ORDER BY key DESC"}) {
                Statement st(salvage, sql);
                if (!st) continue;
                Values part;
                ReadRows(st.get(), part, &out);
                out.merge(part);
            }
        }
        sqlite3_close_v2(salvage);
        // A reading connection leaves the companions it made; the file set aside stays as it was.
        if (!hadShm) fs::remove(shm, ec);
        if (!hadWal && fs::file_size(wal, ec) == 0) fs::remove(wal, ec);
        return out;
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

    // Holds `kept` in memory for the run; every key of it waits to be written.
    void KeepInMemory(Values kept) {
        mode = Mode::Memory;
        Values none;
        if (auto memory = TryOpen(":memory:", Access::Write, none))
            spdlog::error("the in-memory preference store failed too: {}", memory->reason);
        values = std::move(kept);
        for (const auto& [key, value] : values) pending.insert(key);
    }

    void Open() {
        std::error_code ec;
        if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), ec);
        auto error = OpenForWriting(values);
        if (!error) return;
        if (error->damaged) return ReplaceDamaged(error->reason, {});
        // The file is sound but cannot be written: read it as it is and keep every write for later.
        for (const Access access : {Access::Read, Access::Immutable}) {
            if (!TryOpen(file.string(), access, values)) {
                mode = Mode::ReadOnly;
                failing = true;
                spdlog::error(
                    "the preference store {} cannot be written ({}); it is read as it is, and progress is not "
                    "being saved until it can be written",
                    file.string(), error->reason);
                return;
            }
        }
        failing = true;
        KeepInMemory({});
        spdlog::error(
            "the preference store {} cannot be used ({}); it is left as it is, settings are kept in memory and "
            "progress is not being saved until it can be written",
            file.string(), error->reason);
    }

    // Moves a damaged file aside and carries every key still readable (or, when it went bad while
    // saving, the store as it is in memory) into a new file.
    void ReplaceDamaged(const std::string& reason, std::optional<Values> current) {
        Close();
        const auto aside = MoveAside();
        Values carried = current ? std::move(*current) : aside ? Salvage(*aside) : Values{};
        const std::size_t count = carried.size();
        Values fresh;
        if (!aside || TryOpen(file.string(), Access::Write, fresh)) {
            failing = true;
            KeepInMemory(std::move(carried));
            spdlog::error(
                "the preference store {} is damaged ({}) and {}; its {} readable keys are kept in memory and "
                "progress is not being saved",
                file.string(), reason, aside ? "no new store can be made" : "cannot be moved aside", count);
            return;
        }
        mode = Mode::Write;
        values = std::move(carried);
        pendingClear = true;
        for (const auto& [key, value] : values) pending.insert(key);
        spdlog::error(
            "the preference store {} is damaged ({}); it was moved to {} and the {} keys that could still be "
            "read were carried into a new store",
            file.string(), reason, aside->string(), count);
        WriteOrNote();
    }

    // A store opened read-only or kept in memory: opens its file for writing when that has become
    // possible, reading what it holds under the writes still pending.
    bool Reconnect() {
        Close();
        Values stored;
        if (auto error = OpenForWriting(stored)) {
            lastError = error->reason;
            Values ignored;
            if (mode == Mode::Memory ||
                (TryOpen(file.string(), Access::Read, ignored) && TryOpen(file.string(), Access::Immutable, ignored))) {
                mode = Mode::Memory;
                TryOpen(":memory:", Access::Write, ignored);
            }
            return false;
        }
        if (!pendingClear) {
            for (auto& [key, value] : values)
                if (pending.contains(key)) stored[key] = std::move(value);
            for (const auto& key : pending)
                if (!values.contains(key)) stored.erase(key);
            values = std::move(stored);
        }
        mode = Mode::Write;
        return true;
    }

    int WritePending() {
        if (injectedFull != InjectedFull::Off) {
            lastError = "database or disk is full";
            return SQLITE_FULL;
        }
        if (begin.Run() != SQLITE_DONE) return sqlite3_errcode(db);
        int rc = SQLITE_DONE;
        if (pendingClear) rc = eraseAll.Run();
        for (auto it = pending.begin(); rc == SQLITE_DONE && it != pending.end(); ++it) {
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
            const int failed = sqlite3_errcode(db);
            lastError = Error();
            if (!sqlite3_get_autocommit(db)) rollback.Run();
            return failed == SQLITE_OK ? rc : failed;
        }
        return SQLITE_OK;
    }

    // Writes what is pending; on a full disk derived files give way and it is tried once more.
    bool WriteOrNote() {
        int rc = WritePending();
        if (rc == SQLITE_FULL || (rc == SQLITE_IOERR && NoSpace(rc))) {
            const std::uint64_t freed = StorageSpace::Reclaim();
            if (freed > 0 && injectedFull == InjectedFull::UntilReclaim) injectedFull = InjectedFull::Off;
            rc = WritePending();
        }
        if (Damage(rc) && !replacing) {
            // The file went bad under us: start a new one and write the whole store into it.
            replacing = true;
            ReplaceDamaged(lastError + " while saving", std::move(values));
            replacing = false;
            return mode == Mode::Write && !failing;
        }
        if (rc != SQLITE_OK) return Failed(lastError);
        if (walMode) flusher.Ask(file.string() + "-wal");
        pending.clear();
        pendingClear = false;
        if (failing) spdlog::info("the preference store {} is saved again", file.string());
        failing = false;
        return true;
    }

    bool Failed(const std::string& reason) {
        if (!failing)
            spdlog::error(
                "cannot save the preference store {}: {}; progress is not being saved, and the changes are "
                "tried again at the next save",
                file.string(), reason);
        failing = true;
        return false;
    }

    bool Save() {
        if (mode != Mode::Write) {
            if (pending.empty() && !pendingClear) return false;
            if (!Reconnect()) return Failed(lastError);
        }
        if (!db) return false;
        if (pending.empty() && !pendingClear) return true;
        return WriteOrNote();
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
    return impl_->mode == Impl::Mode::Memory;
}

bool PlayerPrefs::ReadOnly() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->mode == Impl::Mode::ReadOnly;
}

bool PlayerPrefs::Saving() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->mode == Impl::Mode::Write && !impl_->failing;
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
