/*
 * Offers the interface camera and the two dialogue presenters, filled in as data fields, through a
 * static Instance that is claimed in Awake and should not be relied on earlier.
 */
#include "game/UI/Scripts/CanvasFinder.h"

#include "engine/data/TypeRegistry.h"
#include "game/Utility/ServiceSingleton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(CanvasFinder)

engine::Ref<CanvasFinder> CanvasFinder::Instance;

void CanvasFinder::Describe(engine::Fields<CanvasFinder>& f) {
    f("uiOverlayCamera", &CanvasFinder::uiOverlayCamera);
    f("cutscene", &CanvasFinder::cutscene);
    f("speech", &CanvasFinder::speech);
}

void CanvasFinder::Awake() { ClaimInstance(Instance, this); }

}  // namespace game
