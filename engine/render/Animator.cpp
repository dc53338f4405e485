/*
 * Turns a named pose into one tween sequence that moves, turns and scales the object. The running
 * sequence is killed before the next one starts and when the component is disabled, so two of them
 * never pull at the transform together.
 */
#include "engine/render/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace engine {

CASEBOOK_REGISTER_COMPONENT(Animator)

void Animator::Describe(Fields<Animator>& f) { f("states", &Animator::states); }

void Animator::Play(const std::string& stateName) {
    const AnimatorState* state = Find(stateName);
    if (!state) {
        Log::Error("animator on " + gameObject()->path() + " has no state " + stateName);
        return;
    }
    current_ = stateName;
    move_.Kill();
    Transform& t = *transform();
    move_ = Tweens::CreateSequence();
    move_.SetLink(this);
    move_.Append(Tweens::MoveLocal(t, state->localPosition, state->duration));
    // Join runs a tween alongside the appended one, so the whole move takes one duration and not
    // three.
    move_.Join(Tweens::RotateLocal(t, state->localEulerAngles, state->duration));
    move_.Join(Tweens::ScaleLocal(t, state->localScale, state->duration));
}

bool Animator::IsPlaying() const { return move_.IsActive() && move_.IsPlaying(); }

void Animator::OnDisable() { move_.Kill(); }

const AnimatorState* Animator::Find(const std::string& stateName) const {
    // The first of several states with the same name wins. The returned pointer goes into the
    // vector and holds only until that changes.
    for (const AnimatorState& state : states)
        if (state.name == stateName) return &state;
    return nullptr;
}

}  // namespace engine
