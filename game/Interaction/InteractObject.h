#pragma once
// InteractObject: something the detective can talk to, inspect or interrogate. It sits on an
// object with a trigger volume and a small world-space prompt (its first child). When the
// detective's collider enters the volume, the object joins the detective's interaction queue;
// as the current target it opens its prompt with a big dot for each action that applies now,
// greyed when that action has nothing new left.
//
// A global switch (DisableInteractions) hides every prompt and refuses every action while a
// conversation, a scripted sequence, a menu or an area change runs; the prompt comes back when
// interactions are switched on again while the detective is still inside. Actions whose
// conditions fail are refused without a message. An object whose conversation cannot be shown
// now, and that has no inspection picture, is switched off until its conversation changes.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "engine/data/Record.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {
class Image;
class Template;
}

namespace game {

class DialogueCharacter;
class InteractDot;
class InteractDotButton;
class InterrogateSO;
class StateCheck;

class InteractObject : public engine::Behaviour, public engine::PhysicsListener {
public:
    enum class InteractType { Talk = 0, Inspect = 1, Evidence = 2 };

    /// Interactions are globally off.
    static bool DisabledInteraction;
    static engine::Event<> OnDisableInteraction;
    static engine::Event<> OnEnableInteraction;
    /// The enabled interactable objects.
    static std::vector<engine::Ref<InteractObject>> _interactObjects;

    bool LowPriority = false;
    InteractDot* interactDot = nullptr;
    InteractDotButton* smallDotButton = nullptr;
    engine::Image* smallDotImage = nullptr;
    std::string smallDot;
    std::string smallDotGrey;
    engine::Image* bigDotInspect = nullptr;
    engine::Image* bigDotTalk = nullptr;
    engine::Image* bigDotInterrogate = nullptr;
    std::string bigDot;
    std::string bigDotGrey;
    /// Every action plays this scene trigger instead.
    bool UseTrigger = false;
    std::string triggerName;
    engine::TextAsset* conversationAsset = nullptr;
    /// The inspection picture inspect opens, or none.
    engine::Template* inspectionObject = nullptr;
    StateCheck* inspectStateCheck = nullptr;
    /// Every action is refused.
    bool dontInterat = false;
    DialogueCharacter* dialogueCharacter = nullptr;
    /// The questions interrogate opens, or none.
    const InterrogateSO* interrogationSO = nullptr;
    /// A combination lock's menu object: inspect activates it instead of opening a picture.
    engine::GameObject* specialPasswordMenu = nullptr;
    /// Raised after an accepted action.
    engine::Event<> OnDoAction;

    static void Describe(engine::Fields<InteractObject>& f);

    /// Sets DisabledInteraction and raises OnDisableInteraction or OnEnableInteraction.
    static void DisableInteractions(bool disable);
    /// Applies the visibility rule to every enabled object.
    static void CheckAllObjectsForConversation();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    virtual bool DoAction(InteractType type);
    virtual void ShowMessage();
    virtual void HideMessage();
    virtual bool HasDoneInteractions();

    void SetConversation(const engine::TextAsset* asset);
    void SetConversation(const std::string& conversationName);
    void CheckIfConversationPlayable();
    void TryShowMessage();
    void TryHideMessage();
    void HideInteractDot(bool hide);
    void AllowInteraction();
    void CloseInteraction();
    bool CanInteract() const { return _isEnteredByPlayer && !DisabledInteraction; }

    const std::string& conversationName() const { return _conversationName; }
    bool isEnteredByPlayer() const { return _isEnteredByPlayer; }
    void SetEnteredByPlayer(bool entered) { _isEnteredByPlayer = entered; }
    bool hidden() const { return _hidden; }
    bool isDoor() const { return _isDoor; }

protected:
    bool _isDoor = false;

private:
    bool CanInspect() const;
    bool CanInterrogate() const;
    void RefreshSmallDot();
    void SetGrey(engine::Image* dot, bool grey) const;

    bool _isEnteredByPlayer = false;
    bool _hidden = false;
    std::string _conversationName;
};

}  // namespace game

namespace engine {
template <>
struct EnumNames<game::InteractObject::InteractType> {
    using T = game::InteractObject::InteractType;
    static constexpr std::array<std::pair<std::string_view, T>, 3> names{
        {{"Talk", T::Talk}, {"Inspect", T::Inspect}, {"Evidence", T::Evidence}}};
};
}  // namespace engine
