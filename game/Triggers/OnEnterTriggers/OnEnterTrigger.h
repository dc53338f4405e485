#pragma once
// OnEnterTrigger: an invisible volume of an area that reacts when the detective (tag "Player")
// walks into it or out of it, and, with FreddyCanEnter, when the follower (tag "Freddy") does.
// An entry or exit is ignored while the volume is off, once a once-only volume has fired, for any
// other collider, and while its condition fails (holds, with negateCheck). A kind of volume says
// in OnEnter whether it really fired; only then does it count as fired.
//
// Whether the volume is on and whether it has fired is kept per area by the area snapshot: every
// volume registers under its object name when created; a second volume of the same name is
// logged and neither saved nor restored.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/InstanceAreas/ISavable.h"
#include "game/InstanceAreas/SavableRegistry.h"
#include "game/Saving/OnEnterData.h"

namespace game {

class StateCheck;

class OnEnterTrigger : public engine::Behaviour, public engine::PhysicsListener, public ISavable<OnEnterData> {
public:
    static constexpr const char* kPlayerTag = "Player";
    static constexpr const char* kFollowerTag = "Freddy";

    static SavableRegistry<OnEnterData> savables;

    bool On = false;
    bool TriggerOnce = false;
    bool UseCheck = false;
    StateCheck* stateCheck = nullptr;
    bool negateCheck = false;
    bool FreddyCanEnter = false;

    static void Describe(engine::Fields<OnEnterTrigger>& f);

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    OnEnterData Save() override { return OnEnterData(On, _hasTriggered); }
    void Load(const OnEnterData& data) override;

    bool HasTriggered() const { return _hasTriggered; }
    void ResetTrigger() { _hasTriggered = false; }
    bool isFreddy() const { return _isFreddy; }
    bool entered() const { return _entered; }

protected:
    /// Answers whether the volume really fired.
    virtual bool OnEnter();
    virtual void OnExit();

    bool _entered = false;

private:
    bool Reacts(const engine::Collider& other) const;
    bool ConditionAllows() const;

    bool _hasTriggered = false;
    bool _isFreddy = false;
};

}  // namespace game
