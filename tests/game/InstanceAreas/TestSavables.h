#pragma once
// Tiny savable world objects for the area tests: one per registry the area snapshot reads. Each
// registers under its object name when created (the volume and the character through their game
// bases), leaves when destroyed, and writes every Load into a shared journal as "<kind>:<name>".
#include <string>
#include <vector>

#include "engine/data/Fields.h"
#include "game/Gameplay/Units/NPCUnit.h"
#include "game/Gameplay/Units/PushableUnit.h"
#include "game/InstanceAreas/ISavable.h"
#include "game/Triggers/OnEnterTriggers/OnEnterTrigger.h"

namespace areatest {

std::vector<std::string>& LoadJournal();

class TestVolume : public game::OnEnterTrigger {
public:
    TestVolume() { On = true; }
    void Load(const game::OnEnterData& data) override;
};

class TestNpc : public game::NPCUnit {
public:
    std::string Conversation;
    static void Describe(engine::Fields<TestNpc>& f) { f("Conversation", &TestNpc::Conversation); }
    game::NPCUnitData Save() override;
    void Load(const game::NPCUnitData& data) override;
};

class TestPushable : public game::PushableUnit {
public:
    game::PushableUnitData Save() override;
    void Load(const game::PushableUnitData& data) override;
};

}  // namespace areatest
