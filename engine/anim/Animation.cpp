/*
 * Plays keyframed clips on one object, each with its own time and speed. Play, Stop and SetTime
 * only change the state; Advance moves the times, writes the poses and then reports events and
 * ends. states_ and progress_ are parallel vectors, so an index means the same clip in both.
 */
#include "engine/anim/Animation.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) return;
    if (name.empty()) name = clip->name;
    if (defaultClip_.empty()) defaultClip_ = name;
    for (auto& s : states_)
        if (s.name == name) {
            // Replacing a clip keeps the state's time, speed and playing flag, so a playing clip
            // continues with the new curves from the same time.
            s.clip = std::move(clip);
            return;
        }
    states_.push_back(State{name, std::move(clip)});
    progress_.emplace_back();
}

Animation::State* Animation::GetState(std::string_view name) {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

// Keeps a clip in place for the rest of this frame: one started in frame 10 shows its start pose
// if advanced in frame 10 and moves in frame 11. firstAdvance lets that first move also pass an
// event lying exactly at the start time.
void Animation::Hold(size_t index) {
    progress_[index].heldFrame = Time::frameCount();
    progress_[index].firstAdvance = true;
}

bool Animation::Play(std::string_view name) {
    if (name.empty()) name = defaultClip_;
    State* target = GetState(name);
    if (!target) {
        spdlog::warn("animation on '{}' has no clip '{}'", gameObject() ? gameObject()->name() : "", name);
        return false;
    }
    for (size_t i = 0; i < states_.size(); ++i) {
        State& s = states_[i];
        if (&s == target) {
            if (!s.playing) Hold(i);
            s.playing = true;
        } else if (s.playing) {
            s.playing = false;
            s.time = 0;
        }
    }
    return true;
}

void Animation::Stop() {
    for (auto& s : states_) {
        s.playing = false;
        s.time = 0;
    }
}

void Animation::Stop(std::string_view name) {
    if (State* s = GetState(name)) {
        s->playing = false;
        s->time = 0;
    }
}

void Animation::Rewind() {
    for (size_t i = 0; i < states_.size(); ++i) SetTime(states_[i].name, 0);
}

void Animation::Rewind(std::string_view name) { SetTime(name, 0); }

void Animation::SetTime(std::string_view name, double seconds) {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) {
            states_[i].time = seconds < 0 ? 0 : seconds;
            Hold(i);
        }
}

void Animation::SetSpeed(std::string_view name, float speed) {
    if (State* s = GetState(name)) s->speed = speed < 0 ? 0 : speed;
}

void Animation::Sample() {
    if (!gameObject()) return;
    for (const auto& s : states_)
        if (s.playing && s.clip) s.clip->Sample(*gameObject(), s.time);
}

bool Animation::isPlaying() const {
    for (const auto& s : states_)
        if (s.playing) return true;
    return false;
}

bool Animation::IsPlaying(std::string_view name) const {
    for (const auto& s : states_)
        if (s.name == name) return s.playing;
    return false;
}

void Animation::Start() {
    started_ = true;
    if (playAutomatically_ && !defaultClip_.empty()) {
        Rewind(defaultClip_);
        Play(defaultClip_);
    }
}

void Animation::Enabled() {
    // Before Start has run nothing is played here, which leaves the first play to Start. Rewind is
    // needed because Play alone lets an already playing clip run on from its current time.
    if (started_ && playAutomatically_ && !defaultClip_.empty()) {
        Rewind(defaultClip_);
        Play(defaultClip_);
    }
}

void Animation::Advance(float seconds) {
    std::vector<const AnimationClip::Event*> events;
    for (size_t i = 0; i < states_.size(); ++i) {
        if (!states_[i].playing || !states_[i].clip) continue;
        // Listeners may add clips or play others; re-read the state by index after each call.
        auto clip = states_[i].clip;
        Progress& p = progress_[i];
        const bool held = p.heldFrame == Time::frameCount();
        const double from = states_[i].time;
        const double to = held ? from : from + static_cast<double>(seconds) * states_[i].speed;
        const bool first = p.firstAdvance && !held;
        if (!held) p.firstAdvance = false;
        // The clip ends on a move that reaches its length, with a small tolerance for summed frame
        // times. The first move counts even if the time stands still, so a clip of length 0 ends
        // too.
        const bool ends = !held && !clip->loop && to + 1e-6 >= clip->length && (to > from || first);
        clip->Sample(*gameObject(), to);
        states_[i].time = to;
        if (held) continue;
        events.clear();
        clip->EventsBetween(from, to, first, events);
        // Reset before the listeners run, so a listener that calls Play on this clip restarts it
        // from 0 and is not overruled afterwards.
        if (ends) {
            states_[i].playing = false;
            states_[i].time = 0;
        }
        // Copied because a listener may add a clip, which can move the elements of states_.
        const std::string name = states_[i].name;
        if (!SendEvents(events)) return;
        if (ends && !SendEnd(0, name)) return;
    }
}

}  // namespace engine
