/*
 * Decides when an object's prompt is open, which actions it offers and what each one starts.
 * Trigger events merely queue the object with the detective's InteractionChecker; AllowInteraction
 * and CloseInteraction then open and close the prompt. Two flags are kept apart, the detective
 * being inside and the prompt being hidden by the global switch, so the prompt can return after a
 * pause. DoAction tests the conditions again instead of relying on the dots shown. Conversation
 * changes may switch the whole object off or on, which runs OnDisable or OnEnable and so changes
 * the shared object list.
 */
#include "game/Interaction/InteractObject.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Transform.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/BoolsAndChecks/StateCheck.h"
#include "game/Dialogue/DialogueCharacter.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/Interaction/InteractDot.h"
#include "game/Interaction/InteractDotButton.h"
#include "game/Interaction/InteractionChecker.h"
#include "game/UI/Scripts/Interrogate/InterrogateSO.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateMenu.h"
#include "game/Triggers/Sequences/TriggerService.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/UI/Scripts/SuspectMenu/SuspectService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(InteractObject)

bool InteractObject::DisabledInteraction = false;
engine::Event<> InteractObject::OnDisableInteraction;
engine::Event<> InteractObject::OnEnableInteraction;
std::vector<engine::Ref<InteractObject>> InteractObject::_interactObjects;

// Statics outlive a run, so listeners and references from the last one would otherwise carry over
// into the next.
CASEBOOK_RESET_EACH_RUN([] {
    InteractObject::DisabledInteraction = false;
    InteractObject::OnDisableInteraction.Clear();
    InteractObject::OnEnableInteraction.Clear();
    InteractObject::_interactObjects.clear();
})

void InteractObject::Describe(engine::Fields<InteractObject>& f) {
    f("LowPriority", &InteractObject::LowPriority);
    f("interactDot", &InteractObject::interactDot);
    f("smallDotButton", &InteractObject::smallDotButton);
    f("smallDotImage", &InteractObject::smallDotImage);
    f("smallDot", &InteractObject::smallDot);
    f("smallDotGrey", &InteractObject::smallDotGrey);
    f("bigDotInspect", &InteractObject::bigDotInspect);
    f("bigDotTalk", &InteractObject::bigDotTalk);
    f("bigDotInterrogate", &InteractObject::bigDotInterrogate);
    f("bigDot", &InteractObject::bigDot);
    f("bigDotGrey", &InteractObject::bigDotGrey);
    f("UseTrigger", &InteractObject::UseTrigger);
    f("triggerName", &InteractObject::triggerName);
    f("conversationAsset", &InteractObject::conversationAsset);
    f("inspectionObject", &InteractObject::inspectionObject);
    f("inspectStateCheck", &InteractObject::inspectStateCheck);
    f("dontInterat", &InteractObject::dontInterat);
    f("dialogueCharacter", &InteractObject::dialogueCharacter);
    f("interrogationSO", &InteractObject::interrogationSO);
    f("specialPasswordMenu", &InteractObject::specialPasswordMenu);
}

void InteractObject::DisableInteractions(bool disable) {
    // The flag must change before the event is raised, because TryShowMessage returns at once
    // while it is still set. Calls aren't counted: one enabling call ends any number of disabling
    // ones.
    DisabledInteraction = disable;
    if (disable) OnDisableInteraction.Invoke();
    else OnEnableInteraction.Invoke();
}

// --- lifecycle -------------------------------------------------------------------------------

void InteractObject::OnEnable() {
    OnDisableInteraction.Add(this, &InteractObject::TryHideMessage);
    OnEnableInteraction.Add(this, &InteractObject::TryShowMessage);
    if (MenuService::Instance) MenuService::Instance->OnHideHUD.Add(this, &InteractObject::HideInteractDot);
    // Registered before SetConversation, which may switch the object off again; in the other
    // order, OnDisable could look for an entry that is added afterwards.
    _interactObjects.emplace_back(this);
    // Each enabling returns to the asset's conversation and replaces a name set in the meantime.
    if (conversationAsset) SetConversation(conversationAsset->name());
}

void InteractObject::OnDisable() {
    OnDisableInteraction.Remove(this, &InteractObject::TryHideMessage);
    OnEnableInteraction.Remove(this, &InteractObject::TryShowMessage);
    if (MenuService::Instance) MenuService::Instance->OnHideHUD.Remove(this, &InteractObject::HideInteractDot);
    // Also sweeps out references whose object no longer exists.
    std::erase_if(_interactObjects, [this](const engine::Ref<InteractObject>& o) { return !o || o == this; });
    // Leaves the queue here as well as on trigger exit, so a switched-off object can't remain the
    // detective's target.
    if (PlayerUnit::Instance && PlayerUnit::Instance->interactionChecker)
        PlayerUnit::Instance->interactionChecker->RemoveFromQueue(this);
}

void InteractObject::Start() {
    // Without an asset this empties the conversation name, and ShowMessage then offers no talk
    // dot.
    if (!_isDoor && !UseTrigger) SetConversation(conversationAsset);
    RefreshSmallDot();
}

void InteractObject::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    if (auto* checker = other.gameObject()->GetComponent<InteractionChecker>()) checker->AddToQueue(this);
}

void InteractObject::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("Player")) return;
    if (auto* checker = other.gameObject()->GetComponent<InteractionChecker>()) checker->RemoveFromQueue(this);
}

// --- the prompt ------------------------------------------------------------------------------

void InteractObject::AllowInteraction() {
    // Recorded even while hidden, so TryShowMessage knows to open the prompt once interactions are
    // back on.
    _isEnteredByPlayer = true;
    if (!_hidden) ShowMessage();
}

void InteractObject::CloseInteraction() {
    _isEnteredByPlayer = false;
    if (!_hidden) HideMessage();
}

void InteractObject::TryHideMessage() {
    _hidden = true;
    if (_isEnteredByPlayer) HideMessage();
}

void InteractObject::TryShowMessage() {
    if (DisabledInteraction) return;
    _hidden = false;
    if (_isEnteredByPlayer) ShowMessage();
}

void InteractObject::HideInteractDot(bool hide) {
    // Switches the first child, the prompt, without touching _hidden or _isEnteredByPlayer, so
    // both are still right when the HUD returns.
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(!hide);
    RefreshSmallDot();
}

void InteractObject::ShowMessage() {
    // The global flag is tested besides _hidden because an object enabled after the switch went
    // off missed the event and may still have _hidden false.
    if (!interactDot || DisabledInteraction) return;
    // Called for its side effect of greying the big dots; the result isn't needed here.
    HasDoneInteractions();
    interactDot->AllowInspection(CanInspect());
    interactDot->AllowInterrogation(CanInterrogate());
    // A door offers talk even without a conversation name, since talk is also how it is passed.
    // All three flags must be set before Show reads them.
    interactDot->AllowTalk(_isDoor || !_conversationName.empty());
    interactDot->Show();
}

void InteractObject::HideMessage() {
    if (interactDot) interactDot->Hide();
}

// A combination lock is inspected on its own, without a picture: its dot shows too, or a touch
// screen could never open it.
bool InteractObject::CanInspect() const {
    if (specialPasswordMenu) return true;
    // All three parts are needed: a picture without a state check counts as not open to
    // inspection.
    return inspectionObject && inspectStateCheck && inspectStateCheck->Output();
}

// A character is questioned only once the story opens interrogation and the detective has met it.
bool InteractObject::CanInterrogate() const {
    if (!interrogationSO || !BoolService::CheckBool("b_can_interrogate")) return false;
    // With no character set there is nobody to have met, so the story flag alone decides.
    return !dialogueCharacter || SuspectService::GetSuspect(*dialogueCharacter).isMet;
}

void InteractObject::SetGrey(engine::Image* dot, bool grey) const {
    if (dot) dot->setSprite(grey ? bigDotGrey : bigDot);
}

// Starts from done, and each kind of content present can turn that to false. With an exhausted
// conversation and a picture not yet inspected, the talk dot goes grey, the inspect dot doesn't,
// and the answer is false. An object with no content counts as done and gets the grey small dot.
bool InteractObject::HasDoneInteractions() {
    // A door is not counted as done, so its small dot keeps the normal sprite.
    if (_isDoor) return false;
    bool done = true;
    if (conversationAsset) {
        const bool exhausted = DialogueService::IsConversationExhausted(conversationAsset->name());
        SetGrey(bigDotTalk, exhausted);
        done = exhausted;
    }
    if (inspectionObject) {
        const bool inspected = InvestigateMenu::IsCompleted(inspectionObject->assetName());
        // The sprite is set before the results are combined, so each dot is right even when an
        // earlier part has already made the answer false.
        SetGrey(bigDotInspect, inspected);
        done = done && inspected;
    }
    if (interrogationSO) {
        const bool questionsLeft = interrogationSO->IsThereAvailableConversation();
        SetGrey(bigDotInterrogate, !questionsLeft);
        done = done && !questionsLeft;
    }
    return done;
}

void InteractObject::RefreshSmallDot() {
    if (smallDotImage) smallDotImage->setSprite(HasDoneInteractions() ? smallDotGrey : smallDot);
}

// --- actions ---------------------------------------------------------------------------------

bool InteractObject::DoAction(InteractType type) {
    if (dontInterat) return false;
    // Tested before the type, so talk, inspect and evidence all play the same trigger and skip
    // their own conditions.
    if (UseTrigger) {
        TriggerService::PlayTrigger(triggerName);
    } else if (type == InteractType::Evidence) {
        // Checked again here, since a call may come without a prompt having offered the action.
        if (!CanInterrogate()) return false;
        MenuService::OpenInterrogateMenu(this, interrogationSO);
    } else if (type == InteractType::Inspect) {
        if (specialPasswordMenu) specialPasswordMenu->SetActive(true);
        else if (!CanInspect()) return false;
        else MenuService::OpenInvestigateMenu(inspectionObject);
    } else {
        if (_conversationName.empty() || !DialogueService::Instance) return false;
        DialogueService::Instance->PlayConversation(_conversationName);
        // Starting a conversation can change which ones are showable. This object may be switched
        // off by the call, and OnDoAction below is still raised.
        CheckAllObjectsForConversation();
    }
    OnDoAction.Invoke();
    return true;
}

// --- conversation and visibility -------------------------------------------------------------

void InteractObject::SetConversation(const engine::TextAsset* asset) {
    // A null asset clears the name and skips the visibility rule, so the object stays on or off as
    // it was.
    _conversationName = asset ? asset->name() : std::string();
    if (asset) CheckIfConversationPlayable();
}

void InteractObject::SetConversation(const std::string& conversationName) {
    // An object switched off has left _interactObjects, so CheckAllObjectsForConversation can't
    // bring it back; this call can. It comes before the name is stored because OnEnable would
    // overwrite the new name with the asset's.
    gameObject()->SetActive(true);
    _conversationName = conversationName;
    CheckIfConversationPlayable();
}

void InteractObject::CheckIfConversationPlayable() {
    if (_isDoor || UseTrigger) return;
    // Hides when a conversation is set, it can't be shown now and there is no picture. With a
    // picture the object stays, as it can still be inspected; with an empty name it stays too.
    const bool hide = !_conversationName.empty() && !DialogueService::IsConversationShowable(_conversationName) &&
                      !inspectionObject;
    gameObject()->SetActive(!hide);
}

void InteractObject::CheckAllObjectsForConversation() {
    // Works on a copy because SetActive can run OnEnable or OnDisable, which add to and erase from
    // _interactObjects and would break a loop over the list itself. The test in the loop skips
    // objects destroyed along the way.
    const std::vector<engine::Ref<InteractObject>> objects = _interactObjects;
    for (const engine::Ref<InteractObject>& object : objects)
        if (object) object->CheckIfConversationPlayable();
}

}  // namespace game
