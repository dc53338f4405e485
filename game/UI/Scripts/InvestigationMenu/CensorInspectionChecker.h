#pragma once
// CensorInspectionChecker: a part of a picture that this build never shows; it hides its own
// object as soon as it starts.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace game {

class CensorInspectionChecker : public engine::Behaviour {
public:
    void Start() override;
    static void Describe(engine::Fields<CensorInspectionChecker>&) {}
};

}  // namespace game
