#pragma once
// SuspectTopBarButton: the suspect tab of the journal. Its exclamation mark shows while some met
// character could be named with the words the detective owns, and is looked at again each time
// a character is named.
#include "game/UI/Scripts/PlayerMenu/Journal/JournalTopBarButton.h"

namespace game {

class SuspectTopBarButton : public JournalTopBarButton {
public:
    static void Describe(engine::Fields<SuspectTopBarButton>& f);

    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckForExclaimation();
};

}  // namespace game
