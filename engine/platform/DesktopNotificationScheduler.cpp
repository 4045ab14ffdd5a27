/*
 * Holds scheduled notifications and shows each as a strip on the screen when its time comes. The
 * pending list is rewritten to a file when it changes, so it can outlast a restart. Initialize
 * must come first: it loads that file, reports what fell due in the meantime as missed and
 * registers Tick, which then passes due entries to Deliver. Deliver logs them and has ShowStrip
 * display those that were not missed; Tick also hides the strip when its time is up.
 */
#include "engine/platform/DesktopNotificationScheduler.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/JsonLinesFile.h"
#include "engine/render/Text.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/ScreenTemplate.h"

namespace engine {

namespace {

JsonLinesFile& LogFile() {
    static JsonLinesFile file(DesktopNotificationScheduler::kLogFile);
    return file;
}

int64_t Now() { return Clock::Current().UtcSeconds(); }

}  // namespace

DesktopNotificationScheduler::~DesktopNotificationScheduler() {
    Application* app = Application::Instance();
    // The system id came from the application present at Initialize. Under a different generation
    // the same number could belong to something else, so nothing is removed; a zero id means no
    // system to remove.
    if (systemId_ && app && Application::generation() == generation_) {
        app->RemoveSystem(systemId_);
        if (GameObject* strip = strip_.get()) GameObject::Destroy(strip);
    }
}

std::string DesktopNotificationScheduler::PlainText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Swaps one byte for one space, so a line break cannot split a title or body. Bytes from
        // 0x80 up, which form UTF-8 sequences, pass unchanged; as a signed char they would test
        // below 0x20.
        out += u < 0x20 || u == 0x7f ? ' ' : c;
    }
    return out;
}

void DesktopNotificationScheduler::Initialize(const std::vector<NotificationChannel>& channels) {
    if (initialized_) return;
    initialized_ = true;
    for (const auto& c : channels) spdlog::info("notifications: channel {} ({})", c.id, c.name);
    Load();
    // What fell due while the program was not running was missed.
    const int64_t now = Now();
    std::vector<Pending> still;
    for (const Pending& p : pending_) {
        if (p.due <= now) {
            Deliver(p, true);
        } else {
            still.push_back(p);
        }
    }
    if (still.size() != pending_.size()) {
        pending_ = std::move(still);
        Store();
    }
    if (Application* app = Application::Instance()) {
        generation_ = Application::generation();
        systemId_ = app->AddSystem(FramePhase::Update, [this] { Tick(); });
    }
}

void DesktopNotificationScheduler::Load() {
    pending_.clear();
    const auto text = DataFolder::Current().ReadText(kPendingFile);
    if (!text) return;
    // With exceptions off, broken text gives a discarded value, which is not an array and so takes
    // the same path as a wrong type.
    const auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_array()) {
        spdlog::warn("notifications: {} is not a list; the pending notifications are dropped", kPendingFile);
        return;
    }
    for (const auto& e : j) {
        // The contains checks come first because operator[] on a const object must not be given an
        // absent key. Title and body are optional and stay empty.
        if (!e.is_object() || !e.contains("id") || !e["id"].is_number_integer() || !e.contains("due") ||
            !e["due"].is_number_integer()) {
            spdlog::warn("notifications: an unreadable pending entry is skipped");
            continue;
        }
        Pending p;
        p.id = e["id"].get<int>();
        p.due = e["due"].get<int64_t>();
        if (auto it = e.find("title"); it != e.end() && it->is_string()) p.title = it->get<std::string>();
        if (auto it = e.find("body"); it != e.end() && it->is_string()) p.body = it->get<std::string>();
        pending_.push_back(std::move(p));
    }
}

void DesktopNotificationScheduler::Store() const {
    // Starts as an array so that an empty list is written as [], which Load accepts; a default
    // value would be written as null and rejected.
    nlohmann::json j = nlohmann::json::array();
    for (const Pending& p : pending_) j.push_back({{"id", p.id}, {"due", p.due}, {"title", p.title}, {"body", p.body}});
    if (!DataFolder::Current().Write(kPendingFile, j.dump()))
        spdlog::error("notifications: {} cannot be written", kPendingFile);
}

void DesktopNotificationScheduler::Schedule(int id, int64_t delaySeconds, const std::string& title,
                                            const std::string& body) {
    // Before Initialize the saved list is not in memory: Store would overwrite the file with this
    // entry alone.
    if (!initialized_) return;
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [id](const Pending& p) { return p.id == id; }),
                   pending_.end());
    // The due time is absolute UTC seconds, so it holds across restarts. At 1000, a delay of 60
    // gives 1060, while -5 is raised to 0 and falls due at the next Tick. An entry with the same
    // id was removed above, so this one replaces it.
    Pending p{id, Now() + std::max<int64_t>(0, delaySeconds), PlainText(title), PlainText(body)};
    spdlog::info("notifications: {} scheduled in {} s", id, delaySeconds);
    pending_.push_back(std::move(p));
    Store();
}

void DesktopNotificationScheduler::Cancel(int id) {
    if (!initialized_) return;
    const size_t before = pending_.size();
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [id](const Pending& p) { return p.id == id; }),
                   pending_.end());
    if (pending_.size() == before) return;
    spdlog::info("notifications: {} cancelled", id);
    Store();
}

void DesktopNotificationScheduler::CancelAll() {
    if (!initialized_ || pending_.empty()) return;
    pending_.clear();
    spdlog::info("notifications: all cancelled");
    Store();
}

void DesktopNotificationScheduler::DismissAll() {
    // Hides the strip only; pending entries stay scheduled.
    if (GameObject* strip = strip_.get()) strip->SetActive(false);
}

void DesktopNotificationScheduler::Tick() {
    // Unscaled time lets the strip run out even while game time is paused.
    if (GameObject* strip = strip_.get(); strip && strip->activeSelf() && Time::unscaledTime() >= stripUntil_)
        strip->SetActive(false);
    if (pending_.empty()) return;
    const int64_t now = Now();
    std::vector<Pending> due;
    std::vector<Pending> still;
    for (const Pending& p : pending_) (p.due <= now ? due : still).push_back(p);
    if (due.empty()) return;
    // The list is reduced and saved before delivery, so that a stop during delivery does not bring
    // the same entries back at the next start.
    pending_ = std::move(still);
    Store();
    for (const Pending& p : due) Deliver(p, false);
}

void DesktopNotificationScheduler::Deliver(const Pending& p, bool missed) {
    if (missed) {
        spdlog::info("notifications: {} fell due while the program was not running (missed): {}", p.id, p.body);
    } else {
        spdlog::info("notifications: {} delivered: {}: {}", p.id, p.title, p.body);
        ShowStrip(p);
    }
    nlohmann::json line = {{"utc", Now()}, {"id", p.id}, {"title", p.title}, {"body", p.body}};
    line[missed ? "missed" : "shown"] = 1;
    LogFile().Append(line.dump(), "notifications");
}

void DesktopNotificationScheduler::ShowStrip(const Pending& p) {
    if (!Application::Instance()) return;
    // Made at the first delivery and kept across scene changes; later ones reuse it, replacing the
    // text and restarting the time. If it cannot be made, the next delivery tries again.
    if (!strip_) {
        GameObject* strip = ScreenTemplate::Instantiate(kStripTemplate);
        if (!strip) {
            spdlog::error("notifications: the strip {} cannot be made", kStripTemplate);
            return;
        }
        GameObject::DontDestroyOnLoad(strip);
        strip_.reset(strip);
    }
    GameObject* strip = strip_.get();
    auto text = [strip](const char* path, const std::string& value) {
        if (GameObject* go = strip->FindChild(path))
            if (auto* t = go->GetComponent<Text>()) {
                // Turned off before the text is set, so markup in a title or body appears
                // literally.
                t->SetRichText(false);
                t->SetText(value);
            }
    };
    text("Strip/Title", p.title);
    text("Strip/Body", p.body);
    strip->SetActive(true);
    stripUntil_ = Time::unscaledTime() + kStripSeconds;
}

}  // namespace engine
