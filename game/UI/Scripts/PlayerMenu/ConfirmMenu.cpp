/*
 * Asks a yes/no question and reports the answer through OnConfirmClosed. Both ways out, a pressed
 * button and the Start or Decline key, meet in Close.
 */
#include "game/UI/Scripts/PlayerMenu/ConfirmMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/RunStatics.h"
#include "engine/data/TypeRegistry.h"
#include "game/Audio/AudioService.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"
#include "game/Localization/LocalizableTMPText.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(ConfirmMenu)

bool ConfirmMenu::ClosedByKey = false;

CASEBOOK_RESET_EACH_RUN([] { ConfirmMenu::ClosedByKey = false; })

void ConfirmMenu::Describe(engine::Fields<ConfirmMenu>& f) {
    f.Inherit<HorizontalListMenu>();
    f("messageText", &ConfirmMenu::messageText);
    f("yesText", &ConfirmMenu::yesText);
    f("noText", &ConfirmMenu::noText);
}

void ConfirmMenu::Setup(const std::string& message, const std::string& yes, const std::string& no) {
    if (messageText) messageText->setKey(message);
    if (yesText) yesText->setKey(yes);
    if (noText) noText->setKey(no);
}

bool ConfirmMenu::IsOpen() {
    for (const MenuInput* menu : ActiveMenus())
        if (dynamic_cast<const ConfirmMenu*>(menu)) return true;
    return false;
}

void ConfirmMenu::ButtonPressed(BaseButton* button) {
    // A null button, or one in any column but 1, counts as a no.
    Close(button && button->GetIndex().x == 1, false);
    AudioService::PlaySound("audio_ui_general_select");
}

void ConfirmMenu::StartDown() { Close(false, true); }

void ConfirmMenu::DeclineDown() { Close(false, true); }

// The event comes last: a handler then reads the ClosedByKey of this closing, and if it opens the
// next question at once, that one is not hidden again by this call.
void ConfirmMenu::Close(bool confirmed, bool byKey) {
    ClosedByKey = byKey;
    engine::GameObject* root = baseObject ? baseObject : gameObject();
    root->SetActive(false);
    OnConfirmClosed.Invoke(confirmed);
}

}  // namespace game
