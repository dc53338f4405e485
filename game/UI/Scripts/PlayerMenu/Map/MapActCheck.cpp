/*
 * Picks an act's drawing when enabled and clears up when disabled; OnEnable turns no drawing off,
 * so it relies on OnDisable having cleared the previous one.
 */
#include "game/UI/Scripts/PlayerMenu/Map/MapActCheck.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/BoolsAndChecks/StateCheck.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(MapActCheck)

namespace {

// An unset check counts as failed, so its act is passed over.
bool Passes(const StateCheck* check) { return check && check->Output(); }

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void MapActCheck::Describe(engine::Fields<MapActCheck>& f) {
    f("selectPrompt", &MapActCheck::selectPrompt);
    f("act2", &MapActCheck::act2);
    f("act3", &MapActCheck::act3);
    f("act4", &MapActCheck::act4);
    f("act5", &MapActCheck::act5);
    f("act3Check", &MapActCheck::act3Check);
    f("act4Check", &MapActCheck::act4Check);
    f("act5Check", &MapActCheck::act5Check);
}

void MapActCheck::OnEnable() {
    if (Passes(act5Check)) {
        SetActive(act5, true);
        return;
    }
    SetActive(DrawingBeforeTheLastAct(), true);
    SetActive(selectPrompt, false);
}

engine::GameObject* MapActCheck::DrawingBeforeTheLastAct() const {
    // Tested from the latest act down, so act 4 wins when both checks pass.
    if (Passes(act4Check)) return act4;
    if (Passes(act3Check)) return act3;
    return act2;
}

void MapActCheck::OnDisable() {
    // Clears all four because the checks may answer differently now than when the drawing was
    // picked.
    for (engine::GameObject* drawing : {act2, act3, act4, act5}) SetActive(drawing, false);
    SetActive(selectPrompt, true);
}

}  // namespace game
