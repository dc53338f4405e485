#pragma once
// InputBinding: one binding of an action to a control path, as authored, with its override.
//
// The effective path is the override when one is set, else the authored path; the same holds for
// interactions. A composite binding ("2DVector") carries no control itself: the bindings after it
// marked part-of-composite ("up", "down", "left", "right") are its parts. `groups` lists the
// control schemes the binding belongs to, separated by ';'.
#include <string>

#include "engine/data/Fields.h"

namespace engine {

struct InputBinding {
    std::string id;
    std::string name;  // the part's name inside a composite ("up"), else empty
    std::string path;
    std::string overridePath;
    std::string interactions;
    std::string overrideInteractions;
    std::string groups;
    bool isComposite = false;
    bool isPartOfComposite = false;

    const std::string& effectivePath() const { return overridePath.empty() ? path : overridePath; }
    const std::string& effectiveInteractions() const {
        return overrideInteractions.empty() ? interactions : overrideInteractions;
    }
    bool HasOverride() const { return !overridePath.empty() || !overrideInteractions.empty(); }

    static void Describe(Fields<InputBinding>& f) {
        f("id", &InputBinding::id);
        f("name", &InputBinding::name);
        f("path", &InputBinding::path);
        f("interactions", &InputBinding::interactions);
        f("groups", &InputBinding::groups);
        f("isComposite", &InputBinding::isComposite);
        f("isPartOfComposite", &InputBinding::isPartOfComposite);
    }
};

}  // namespace engine
