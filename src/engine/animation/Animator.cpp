/*
 * Moves objects by clips. `Play` picks a clip, and each `AnimationStep` carries it on: transitions
 * are followed first, then time advances, the channels write the pose, and the events passed are
 * raised. Tracks are bound to channels at the first `Play`, since a channel takes its rest value
 * from the object as it stands then. `current` points into `clips`, so that vector must not change
 * while a clip is chosen.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"

REGISTER_COMPONENTS(Animator);

void Animator::Describe(Fields& fields) {
    FIELDS(clips, transitions, initial, realTime, speed, blend, restoresPose);
    OPERATION_WITH(Play, std::string);
    OPERATION_WITH(SetTrigger, std::string);
    OPERATION(Stop);
}

void Animator::Validate() {
    if (!initial.empty()) ClipNamed(initial);
    for (const Clip& clip : clips) {
        if (!clip.next.empty()) ClipNamed(clip.next);
    }
    for (const Transition& transition : transitions) {
        if (!transition.from.empty()) ClipNamed(transition.from);
        ClipNamed(transition.to);
    }
    // Only as a trial: the rest pose is the one in which the objects stand when the first clip plays.
    Bind();
    channels.clear();
    isBound = false;
}

void Animator::OnEnable() {
    if (!current && !initial.empty()) Play(initial);
}

void Animator::OnDisable() {
    if (Object().IsActive()) return;
    current = nullptr;
    triggers.clear();
}

void Animator::Play(const std::string& clipName) {
    const Clip& clip = ClipNamed(clipName);
    if (!isBound) Bind();
    // With a clip to leave and a blend time set, the new pose fades in from 0; otherwise, as after
    // `Stop`, it shows at once.
    blended = current && blend > 0 ? 0 : 1;
    for (Channel& channel : channels) channel.BeginBlend();
    current = &clip;
    time = 0;
    isFinished = false;
    ++playSerial;
    Pose();
}

bool Animator::HasClip(const std::string& clipName) const {
    return std::ranges::count(clips, clipName, &Clip::name) > 0;
}

void Animator::SetTrigger(const std::string& name) {
    if (std::ranges::count(transitions, name, &Transition::parameter) == 0)
        throw ContentError("no trigger \"" + name + "\"");
    triggers.insert(name);
}

const Clip& Animator::ClipNamed(const std::string& clipName) const {
    const auto found = std::ranges::find(clips, clipName, &Clip::name);
    if (found == clips.end()) throw ContentError("no clip \"" + clipName + "\"");
    return *found;
}

float Animator::Parameter(const std::string& name, float absent) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? absent : found->second;
}

void Animator::Bind() {
    isBound = true;
    for (size_t clip = 0; clip < clips.size(); ++clip) {
        for (const Track& track : *clips[clip].tracks) {
            SceneObject* target = track.target.empty() ? &Object() : Object().Search(track.target).Get();
            if (!target) throw ContentError("clip \"" + clips[clip].name + "\": no object \"" + track.target + "\"");
            // Clips that move the same property of the same object share one channel, so it can
            // blend from clip to clip and keeps a single rest value.
            const auto known = std::ranges::find_if(
                channels, [&](const Channel& channel) { return channel.Moves(*target, track.property); });
            Channel& channel =
                known != channels.end() ? *known : channels.emplace_back(*target, track.property, clips.size());
            channel.SetTrack(clip, track);
        }
    }
}

void Animator::AnimationStep() {
    FollowTransitions();
    if (IsPlaying()) Advance(Time::Delta(realTime ? Clock::REAL : Clock::GAME));
}

void Animator::FollowTransitions() {
    for (const Transition& transition : transitions) {
        if (!transition.from.empty() && (!current || current->name != transition.from)) continue;
        // A flag does not restart the clip it leads to, which would throw it back to its beginning
        // at each step; a trigger does restart it.
        const bool isThere = current && current->name == transition.to;
        const bool flagAsks = !isThere && (Parameter(transition.parameter, 0) != 0) == transition.value;
        // The trigger is tested first, so it is used up even when the flag asks too.
        if (triggers.erase(transition.parameter) > 0 || flagAsks) return Play(transition.to);
    }
}

void Animator::Advance(float seconds) {
    const Clip& clip = *current;
    const float step = seconds * speed * Parameter(clip.speedParameter, 1);
    // An infinite speed runs the clip through; with time standing still it is not a number, and moves nothing.
    if (!(step > 0)) return;

    const float from = time;
    const bool ends = from + step >= clip.length;
    // A looping clip of length 1 at 0.9, given a step of 0.3, wraps to 0.2; a step of 1.5 exceeds
    // the whole clip and puts it at 0. Without a loop, both hold it at 1.
    const bool wraps = ends && clip.loop && step < clip.length;
    time = wraps ? from + step - clip.length : ends ? (clip.loop ? 0 : clip.length) : from + step;
    blended = ends && !clip.loop ? 1 : Clamp01(blended + ShareOf(seconds, blend));
    isFinished = ends && !clip.loop;
    Pose();

    // The range leaves out its end, so INFINITY takes in an event at the clip's very end. In the
    // wrap to 0.2, events from 0.9 on are raised, then those from 0 up to 0.2.
    if (!RaiseEvents(from, ends ? INFINITY : time) || (wraps && !RaiseEvents(0, time))) return;
    if (isFinished && !clip.next.empty()) Play(clip.next);
}

bool Animator::RaiseEvents(float from, float to) {
    // An event may stop the clip or play one. The serial also tells a restart of the same clip,
    // which `current` alone would not.
    const unsigned serial = playSerial;
    const auto stillPlays = [&] { return current && playSerial == serial; };
    for (size_t i = 0; stillPlays() && i < current->events.size(); ++i) {
        const ClipEvent& event = current->events[i];
        if (event.time >= from && event.time < to) event.call.Invoke();
    }
    return stillPlays();
}

void Animator::Pose() {
    const auto clip = static_cast<size_t>(current - clips.data());
    for (Channel& channel : channels) channel.Pose(clip, time, blended, restoresPose);
}
