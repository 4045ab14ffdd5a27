/*
 * Plays the states of a controller, one per layer. Advance takes the layers in order, and
 * AdvanceLayer takes a trigger transition, moves the time, writes the pose, sends events and ends,
 * and may go on to the next state in the same pass. States are entered through Enter, which gives
 * each entry a fresh number; AdvanceLayer compares that number after calling listeners to see
 * whether one of them changed the state. A false result from sending means the object is gone, so
 * everything up to Advance returns at once.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
constexpr int kMaxChain = 8;  // state changes per layer and pass, so a cycle of empty states cannot hang
// Frame deltas are floats summed into doubles: an end reached within this counts as reached.
constexpr double kTimeSlack = 1e-6;
}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // Back to no state in each layer. The entry counter and the set triggers are kept: entry
    // numbers do not repeat across controllers, and a trigger set earlier can still fire in the
    // new one.
    layers_.assign(controller_ ? controller_->layers.size() : 0, LayerState{});
    for (size_t i = 0; i < layers_.size(); ++i) {
        const auto& layer = controller_->layers[i];
        if (!layer.defaultState.empty()) Enter(i, layer.IndexOf(layer.defaultState), 0);
    }
}

const AnimationClip* Animator::ClipOf(size_t layer) const {
    const LayerState& l = layers_[layer];
    if (l.state < 0) return nullptr;
    const auto& state = controller_->layers[layer].states[static_cast<size_t>(l.state)];
    return state.clip.empty() ? nullptr : controller_->FindClip(state.clip);
}

void Animator::Enter(size_t layer, int state, double time) {
    LayerState& l = layers_[layer];
    l.state = state;
    l.time = time;
    // Marks the first advance that moves time. It lets a state started at its very end still
    // report that end: with speed 0 and a start at 1, the time does not move, yet the end is sent
    // once.
    l.firstAdvance = true;
    l.ended = false;
    // A pass later in this same frame writes the pose at the given time but does not move it.
    l.heldFrame = Time::frameCount();
    l.entry = ++entries_;
}

bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!controller_) {
        spdlog::warn("animator on '{}' has no controller; cannot play '{}'", gameObject()->name(), state);
        return false;
    }
    int index = -1;
    if (layer < 0) {
        for (size_t i = 0; i < layers_.size() && index < 0; ++i)
            if (controller_->layers[i].IndexOf(state) >= 0) {
                layer = static_cast<int>(i);
                index = controller_->layers[i].IndexOf(state);
            }
    } else if (static_cast<size_t>(layer) < layers_.size()) {
        index = controller_->layers[static_cast<size_t>(layer)].IndexOf(state);
    }
    if (index < 0) {
        spdlog::warn("animator on '{}' has no state '{}'", gameObject()->name(), state);
        return false;
    }
    const auto l = static_cast<size_t>(layer);
    // Keeping the time means nothing is touched, so a non-looping state that has ended stays
    // ended; pass 0 to restart it.
    if (std::isnan(normalizedTime) && layers_[l].state == index) return true;
    const AnimationClip* clip = controller_->FindClip(controller_->layers[l].states[static_cast<size_t>(index)].clip);
    // Negative starts are raised to 0, while values above 1 are let through. A start of 0.25 in a
    // 2 second clip gives 0.5 seconds; a state without a clip starts at 0.
    const float start = std::isnan(normalizedTime) ? 0 : std::max(0.0f, normalizedTime);
    Enter(l, index, clip ? static_cast<double>(start) * clip->length : 0);
    return true;
}

void Animator::SetTrigger(std::string_view name) {
    // Held at most once, so setting a trigger twice before a pass gives one transition. The list
    // is shared by the layers: a trigger taken by an earlier layer is gone for the later ones.
    if (!IsTriggerSet(name)) triggers_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase_if(triggers_, [name](const std::string& t) { return t == name; });
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

Animator::StateInfo Animator::GetCurrentStateInfo(int layer) const {
    StateInfo info;
    if (!controller_ || layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return info;
    const LayerState& l = layers_[static_cast<size_t>(layer)];
    if (l.state < 0) return info;
    const auto& state = controller_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(l.state)];
    info.name = state.name;
    info.speed = state.speed;
    if (const AnimationClip* clip = ClipOf(static_cast<size_t>(layer)); clip && clip->length > 0) {
        info.length = clip->length;
        info.loop = clip->loop;
        // The stored time is not wrapped, so a looping clip also goes past 1: 5 seconds into a 2
        // second clip gives 2.5.
        info.normalizedTime = static_cast<float>(l.time / clip->length);
    } else {
        info.normalizedTime = l.ended ? 1.0f : 0.0f;
    }
    return info;
}

bool Animator::HasState(std::string_view state, int layer) const {
    return controller_ && layer >= 0 && static_cast<size_t>(layer) < layers_.size() &&
           controller_->layers[static_cast<size_t>(layer)].IndexOf(state) >= 0;
}

float Animator::ClipLength(std::string_view clip) const { return controller_ ? controller_->ClipLength(clip) : 0; }

bool Animator::TakeTriggers(size_t layer) {
    const auto& data = controller_->layers[layer];
    const LayerState& l = layers_[layer];
    // Null when the layer plays nothing; then only transitions from any state can match.
    const std::string* current = l.state >= 0 ? &data.states[static_cast<size_t>(l.state)].name : nullptr;
    const AnimatorController::Transition* taken = nullptr;
    // Transitions from any state come first, then those from the current state, each in order.
    for (int pass = 0; pass < 2 && !taken; ++pass)
        for (const auto& t : data.transitions) {
            const bool any = t.from.empty() || t.from == "*";
            const bool fromHere = pass == 0 ? any : !any && current && t.from == *current;
            if (fromHere && IsTriggerSet(t.trigger)) {
                taken = &t;
                break;
            }
        }
    if (!taken) return false;
    ResetTrigger(taken->trigger);
    Enter(layer, data.IndexOf(taken->to), 0);
    return true;
}

bool Animator::AdvanceLayer(size_t layer, float seconds) {
    const auto& data = controller_->layers[layer];
    // The result is not needed: Enter has already changed the layer and marked it held for this
    // frame, so the loop below writes the new state's pose at 0 and leaves its time alone.
    TakeTriggers(layer);
    std::vector<const AnimationClip::Event*> events;
    for (int chain = 0; chain < kMaxChain; ++chain) {
        LayerState& l = layers_[layer];
        if (l.state < 0) return true;
        const auto& state = data.states[static_cast<size_t>(l.state)];
        const AnimationClip* clip = ClipOf(layer);
        const bool held = l.heldFrame == Time::frameCount();
        const double from = l.time;
        const double to = held ? from : from + static_cast<double>(seconds) * speed_ * state.speed;
        const bool first = l.firstAdvance && !held;
        const uint64_t entry = l.entry;
        // Stored before listeners run, so one that asks for the state info sees the new time.
        l.time = to;
        if (!held) l.firstAdvance = false;
        if (clip) clip->Sample(*gameObject(), to);

        const double length = clip ? clip->length : 0;
        int ends = 0;
        if (held) {
            // The pose is written; time, events and ends wait for the next frame.
        } else if (length <= 0) {
            ends = l.ended ? 0 : 1;
        } else if (!clip->loop) {
            // Ends once. The slack lets a 1 second clip end at 0.9999995, where summed deltas fall
            // just short.
            ends = !l.ended && to + kTimeSlack >= length && (to > from || first) ? 1 : 0;
        } else if (to > from) {
            // Counts the wraps passed. With length 2, going from 1.5 to 4.5 gives floor(2.25) -
            // floor(0.75) = 2 ends.
            ends = static_cast<int>(std::floor((to + kTimeSlack) / length) - std::floor((from + kTimeSlack) / length));
        }
        events.clear();
        // Must come before ended is set below, so that the pass which reaches the end still sends
        // its events; later passes of an ended clip send none, though its time keeps growing.
        if (clip && !held && !(l.ended && !clip->loop)) clip->EventsBetween(from, to, first, events);
        if (ends > 0 && (!clip || !clip->loop)) l.ended = true;
        if (!SendEvents(events)) return false;
        if (layers_[layer].entry != entry) return true;  // a listener played another state
        const std::string name = state.name;
        const std::string next = state.next;
        // The same limit caps the end calls, so a long frame over a very short loop sends at most
        // 8.
        for (int i = 0; i < std::min(ends, kMaxChain); ++i) {
            if (!SendEnd(static_cast<int>(layer), name)) return false;
            if (layers_[layer].entry != entry) return true;
        }
        if (ends == 0 || next.empty() || data.IndexOf(next) < 0) return true;
        // Go on to the next state with the time left over, in this same pass.
        const double rate = static_cast<double>(speed_) * state.speed;
        double leftover = seconds;  // a state without motion hands on the whole advance
        if (length > 0) {
            // A looping state with a next leaves at its first wrap after the old time. In the
            // example above that is 2, which leaves 2.5 seconds of clip time; dividing by the rate
            // turns it back into frame time, 1.25 seconds at rate 2.
            const double end = clip->loop ? (std::floor((from + kTimeSlack) / length) + 1) * length : length;
            leftover = rate > 0 && to - end > kTimeSlack ? (to - end) / rate : 0;
        }
        Enter(layer, data.IndexOf(next), 0);
        LayerState& n = layers_[layer];
        if (leftover <= 0) {
            // Nothing left: write the new state's first pose; it advances from the next frame.
            if (const AnimationClip* c = ClipOf(layer)) c->Sample(*gameObject(), 0);
            return true;
        }
        // Lifts the hold Enter has just set, so the next round can spend the leftover time in this
        // pass.
        n.heldFrame = -1;
        seconds = static_cast<float>(leftover);
    }
    // The chain limit was reached: the remaining time is dropped, and the state entered last is
    // advanced from the next frame.
    return true;
}

void Animator::Advance(float seconds) {
    if (!controller_) return;
    const auto keep = controller_;  // a listener may set another controller while events are sent
    for (size_t i = 0; i < layers_.size(); ++i)
        if (!AdvanceLayer(i, seconds)) return;
}

}  // namespace engine
