/*
 * Sets the tab's exclamation mark from SuspectService::CanCompleteAnyName when enabled and again
 * at each OnCompleteName event. It listens only while enabled, so OnEnable checks at once to catch
 * up on earlier changes.
 */
#include "game/UI/Scripts/SuspectMenu/SuspectTopBarButton.h"

#include "engine/data/TypeRegistry.h"
#include "game/UI/Scripts/SuspectMenu/SuspectNameVerticalList.h"
#include "game/UI/Scripts/SuspectMenu/SuspectService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SuspectTopBarButton)

void SuspectTopBarButton::Describe(engine::Fields<SuspectTopBarButton>& f) { f.Inherit<JournalTopBarButton>(); }

void SuspectTopBarButton::OnEnable() {
    JournalTopBarButton::OnEnable();
    CheckForExclaimation();
    SuspectNameVerticalList::OnCompleteName.Remove(this, &SuspectTopBarButton::CheckForExclaimation);
    SuspectNameVerticalList::OnCompleteName.Add(this, &SuspectTopBarButton::CheckForExclaimation);
}

void SuspectTopBarButton::OnDisable() {
    // The event is static and can outlive this component, so the listener must be removed here.
    SuspectNameVerticalList::OnCompleteName.Remove(this, &SuspectTopBarButton::CheckForExclaimation);
    JournalTopBarButton::OnDisable();
}

void SuspectTopBarButton::CheckForExclaimation() { SetExclaimationShown(SuspectService::CanCompleteAnyName()); }

}  // namespace game
