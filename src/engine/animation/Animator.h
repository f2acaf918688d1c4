#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/Channel.h"
#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

/// Plays one of its clips at a time on the objects below it: a popup's entrance, a lid, the bones of a cut-out figure.
/// Disabling it pauses it; switching its object off forgets the clip.
class Animator final : public Component {
public:
    std::vector<Clip> clips;
    std::vector<Transition> transitions;
    /// Played when it is enabled with no clip chosen.
    std::string initial;
    bool realTime = false;
    float speed = 1;
    /// Seconds over which one clip's pose gives way to the next.
    float blend = 0;
    /// Whether what the current clip does not move goes back to its rest pose.
    bool restoresPose = true;

    /// Starts a clip from its beginning. An unknown name throws.
    void Play(const std::string& clipName);
    /// Holds the present pose.
    void Stop() { current = nullptr; }
    bool HasClip(const std::string& clipName) const;
    /// Empty when there is none.
    std::string CurrentClip() const { return current ? current->name : ""; }
    bool IsPlaying() const { return current && !isFinished; }
    /// Seconds into the current clip.
    float CurrentTime() const { return time; }

    /// A trigger stays set until a transition uses it.
    void SetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetFloat(const std::string& name, float value) { parameters[name] = value; }

    void Describe(Fields& fields) override;

protected:
    void Validate() override;
    void OnEnable() override;
    void OnDisable() override;
    void AnimationStep() override;

private:
    const Clip& ClipNamed(const std::string& clipName) const;
    float Parameter(const std::string& name, float absent) const;
    void Bind();
    void FollowTransitions();
    void Advance(float seconds);
    /// Raises the events from `from` up to `to`, and says whether the clip still plays.
    bool RaiseEvents(float from, float to);
    void Pose();

    std::map<std::string, float> parameters;
    std::set<std::string> triggers;
    std::vector<Channel> channels;
    const Clip* current = nullptr;
    float time = 0;
    float blended = 1;
    unsigned playSerial = 0;
    bool isFinished = false;
    bool isBound = false;
};
