#pragma once
// GamertagText: shows the platform user's name in the label on its object: white and clear at
// first, then, 1.4 s of game time later, fading in at 3 alpha per second of game time. Without a
// label or a platform manager it leaves the text as it is.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "engine/ui/RichText.h"

namespace game {

class GamertagText : public engine::Behaviour {
public:
    engine::RichText* text = nullptr;

    static void Describe(engine::Fields<GamertagText>&) {}

    void Start() override;
    /// Starts showing the name again (after the user changed).
    void UpdateGamerText();

private:
    engine::Routine ShowName();
};

}  // namespace game
