/*
 * Chooses what a character's place on the map shows when it is enabled: SuspectService says
 * whether they were met, and MapMarks and the interrogation say whether anything is left to do. It
 * is not refreshed while it stays enabled.
 */
#include "game/UI/Scripts/PlayerMenu/Map/MapPortrait.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "game/Dialogue/DialogueCharacter.h"
#include "game/UI/Scripts/Interrogate/InterrogateSO.h"
#include "game/UI/Scripts/PlayerMenu/Map/MapMarks.h"
#include "game/UI/Scripts/SuspectMenu/SuspectService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(MapPortrait)

namespace {

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void MapPortrait::Describe(engine::Fields<MapPortrait>& f) {
    f("character", &MapPortrait::character);
    f("interrogation", &MapPortrait::interrogation);
    f("inspection", &MapPortrait::inspection);
    f("portrait", &MapPortrait::portrait);
    f("question", &MapPortrait::question);
    f("exclaimation", &MapPortrait::exclaimation);
    f("conversation", &MapPortrait::conversation);
}

void MapPortrait::OnEnable() {
    // GetSuspect is given a reference, so the null test has to come first; without a character the
    // place counts as not met and shows the question mark.
    const bool met = character && SuspectService::GetSuspect(*character).isMet;
    SetActive(portrait, met);
    SetActive(question, !met);
    SetActive(exclaimation, met && SomethingLeftToDo());
}

bool MapPortrait::SomethingLeftToDo() const {
    // Each source is optional: an unset interrogation or conversation and an empty inspection name
    // all give false.
    return (interrogation && interrogation->IsThereAvailableConversation()) ||
           MapMarks::IsConversationUnplayed(conversation) || MapMarks::IsInspectionLeft(inspection);
}

}  // namespace game
