#pragma once
// Probe: a behaviour that writes each hook it receives into a shared journal, as
// "<object>.<Hook>", so tests can assert the order of the engine's calls.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace testsupport {

class Probe : public engine::Behaviour {
public:
    static std::vector<std::string>& Journal();

    std::string label;  // written instead of the object's name when set
    bool throwInUpdate = false;
    static void Describe(engine::Fields<Probe>& f) {
        f("label", &Probe::label);
        f("throwInUpdate", &Probe::throwInUpdate);
    }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override;
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const std::string& hook) const;
};

}  // namespace testsupport
