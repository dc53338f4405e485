#pragma once
// Animator: plays named states of a 3D prop (a lid lifting, a hatch dropping). Each state is a pose
// of the animator's own object, reached from wherever the object stands over the state's duration
// on game time; playing a state while another runs starts from the pose reached so far. A state
// name the animator does not hold is logged and changes nothing.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/render/AnimatorState.h"
#include "engine/tween/Sequence.h"

namespace engine {

class Animator : public Behaviour {
public:
    std::vector<AnimatorState> states;

    static void Describe(Fields<Animator>& f);

    void Play(const std::string& stateName);
    /// The state last played ("" before any).
    const std::string& currentState() const { return current_; }
    bool IsPlaying() const;

    void OnDisable() override;

private:
    const AnimatorState* Find(const std::string& stateName) const;

    std::string current_;
    Sequence move_;
};

}  // namespace engine
