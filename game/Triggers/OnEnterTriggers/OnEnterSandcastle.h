#pragma once
// OnEnterSandcastle: a sandcastle the detective kicks over by walking into it. It stays broken:
// the volume's saved state says it has fired, and an area entered again shows the broken castle
// at once, without the sound or the sand.
#include "engine/data/Fields.h"
#include "game/Triggers/OnEnterTriggers/OnEnterTrigger.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class OnEnterSandcastle : public OnEnterTrigger {
public:
    engine::ParticleSystem* pfx = nullptr;
    engine::GameObject* sandcastle = nullptr;
    engine::GameObject* broken = nullptr;

    static void Describe(engine::Fields<OnEnterSandcastle>& f) {
        f.Inherit<OnEnterTrigger>();
        f("pfx", &OnEnterSandcastle::pfx);
        f("sandcastle", &OnEnterSandcastle::sandcastle);
        f("broken", &OnEnterSandcastle::broken);
    }

    void Load(const OnEnterData& data) override;

protected:
    bool OnEnter() override;

private:
    void ShowBroken();
};

}  // namespace game
