/*
 * Gives the test objects their save and load bodies. Each Load applies its data and then appends
 * one entry to a single journal, so a test can read which objects were restored and in what order.
 */
#include "tests/game/InstanceAreas/TestSavables.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"

namespace areatest {

CASEBOOK_REGISTER_COMPONENT(TestVolume)
CASEBOOK_REGISTER_COMPONENT(TestNpc)
CASEBOOK_REGISTER_COMPONENT(TestPushable)

std::vector<std::string>& LoadJournal() {
    // The list lives as long as the process, so entries pile up until a caller clears them through
    // the returned reference.
    static std::vector<std::string> journal;
    return journal;
}

void TestVolume::Load(const game::OnEnterData& data) {
    OnEnterTrigger::Load(data);
    LoadJournal().push_back("volume:" + name());
}

game::NPCUnitData TestNpc::Save() { return {transform()->localPosition(), Conversation}; }

void TestNpc::Load(const game::NPCUnitData& data) {
    transform()->setLocalPosition(data.Position);
    Conversation = data.Conversation;
    LoadJournal().push_back("npc:" + name());
}

game::PushableUnitData TestPushable::Save() { return {transform()->localPosition(), transform()->localEulerAngles()}; }

void TestPushable::Load(const game::PushableUnitData& data) {
    transform()->setLocalPosition(data.Position);
    LoadJournal().push_back("pushable:" + name());
}

}  // namespace areatest
