#include "game/Saving/SaveGraphReader.h"

#include "engine/format/NrbfCollections.h"
#include "engine/format/NrbfObject.h"
#include "engine/format/Vector3SerializationSurrogate.h"
#include "game/Saving/SaveTypes.h"

namespace game {

using engine::NrbfCollections;
using engine::NrbfObject;
using engine::NrbfValue;

bool SaveGraphReader::Charge(std::size_t cost) {
    if (cost > budget_) return Fail("the save holds more data than a file of its size can");
    budget_ -= cost;
    return true;
}

bool SaveGraphReader::Fail(const std::string& message) {
    error_ = message;
    return false;
}

const NrbfObject* SaveGraphReader::Record(const NrbfValue& value, const char* shortName) {
    if (value.IsNull()) return nullptr;
    const NrbfObject* record = value.AsObject();
    if (!record || !SaveTypes::IsRecord(record->ClassName(), shortName)) {
        Fail(SaveTypes::Record(shortName).FullName() + " expected, found " + value.Describe());
        return nullptr;
    }
    return Charge(record->Members().size()) ? record : nullptr;
}

template <class T>
bool SaveGraphReader::Member(const NrbfObject& record, std::size_t index, const char* name, T& out) {
    static const NrbfValue kMissing;
    const engine::NrbfMember* member = record.Find(name, index);
    if (Read(member ? member->value : kMissing, out)) return true;
    error_ = std::string(name) + ": " + error_;
    return false;
}

template <class T>
bool SaveGraphReader::Read(const NrbfValue& value, std::map<std::string, T>& out) {
    if (value.IsNull()) return true;
    const auto entries = NrbfCollections::ViewDictionary(value);
    if (!entries) return Fail(entries.Error());
    if (!Charge(entries->size())) return false;
    for (const NrbfCollections::EntryView& view : *entries) {
        std::string key;
        if (!view.key->IsString()) return Fail("a key that is not a text: " + view.key->Describe());
        if (!Read(*view.key, key)) return false;
        T entry{};
        if (!Read(*view.value, entry)) return Fail(key + ": " + error_);
        // Streams we write hold the keys in order, so the hint at the end is usually right.
        const std::size_t before = out.size();
        out.emplace_hint(out.end(), std::move(key), std::move(entry));
        if (out.size() == before) return Fail("a key that appears twice");
    }
    return true;
}

template <class T>
bool SaveGraphReader::ReadList(const NrbfValue& value, std::vector<T>& out) {
    if (value.IsNull()) return true;
    const auto items = NrbfCollections::ViewList(value);
    if (!items) return Fail(items.Error());
    if (!Charge(items->size())) return false;
    out.clear();
    out.reserve(items->size());
    for (const NrbfValue& item : *items) {
        T element{};
        if (!Read(item, element)) return false;
        out.push_back(std::move(element));
    }
    return true;
}

bool SaveGraphReader::Read(const NrbfValue& value, std::set<std::string>& out) {
    if (value.IsNull()) return true;
    const auto items = NrbfCollections::ViewHashSet(value);
    if (!items) return Fail(items.Error());
    if (!Charge(items->size())) return false;
    for (const NrbfValue& item : *items) {
        if (item.IsNull()) continue;  // a null key unlocks nothing
        std::string key;
        if (!item.IsString()) return Fail("an element that is not a text: " + item.Describe());
        if (!Read(item, key)) return false;
        out.insert(out.end(), std::move(key));
    }
    return true;
}

bool SaveGraphReader::Read(const NrbfValue& value, std::vector<int>& out) {
    if (value.IsNull()) return true;
    const auto items = NrbfCollections::ViewArray(value);
    if (!items) return Fail(items.Error());
    if (!Charge(items->size())) return false;
    for (const NrbfValue& item : *items) {
        const std::optional<std::int32_t> number = item.AsInt32();
        if (!number) return Fail("an element that is not an Int32: " + item.Describe());
        out.push_back(*number);
    }
    return true;
}

// A null flag record names no flag, so it is left out rather than loaded as a nameless flag.
bool SaveGraphReader::Read(const NrbfValue& value, std::vector<std::string>& out) { return ReadList(value, out); }

bool SaveGraphReader::Read(const NrbfValue& value, std::vector<StateBoolData>& out) {
    if (!ReadList(value, out)) return false;
    std::erase_if(out, [](const StateBoolData& flag) { return flag.Name.empty(); });
    return true;
}

bool SaveGraphReader::Read(const NrbfValue& root, GameSave& out) {
    out = GameSave();
    if (root.IsNull()) return Fail("the root is not a GameSave but null");
    const NrbfObject* record = Record(root, "GameSave");
    if (!record) return false;
    return Member(*record, 0, "Id", out.Id) && Member(*record, 1, "Version", out.Version) &&
           Member(*record, 2, "DateAndTime", out.DateAndTime) && Member(*record, 3, "PlayerPosition", out.PlayerPosition) &&
           Member(*record, 4, "CurrentRoom", out.CurrentRoom) && Member(*record, 5, "CurrentInstance", out.CurrentInstance) &&
           Member(*record, 6, "InstanceSaves", out.InstanceSaves) && Member(*record, 7, "inventory", out.inventory) &&
           Member(*record, 8, "conversationStarts", out.conversationStarts) &&
           Member(*record, 9, "conversationPlays", out.conversationPlays) &&
           Member(*record, 10, "deductionSheets", out.deductionSheets) &&
           Member(*record, 11, "suspectCharacters", out.suspectCharacters) &&
           Member(*record, 12, "completedInspections", out.completedInspections) && Member(*record, 13, "bools", out.bools) &&
           Member(*record, 14, "achievements", out.achievements) &&
           Member(*record, 15, "interrogationSaves", out.interrogationSaves) &&
           Member(*record, 16, "achievementProgress", out.achievementProgress) &&
           Member(*record, 17, "hintSaves", out.hintSaves);
}

bool SaveGraphReader::Read(const NrbfValue& value, InstanceSave& out) {
    const NrbfObject* record = Record(value, "InstanceSave");
    if (!record) return value.IsNull();
    return Member(*record, 0, "npcSaves", out.npcSaves) && Member(*record, 1, "onEnterSaves", out.onEnterSaves) &&
           Member(*record, 2, "doorSaves", out.doorSaves) && Member(*record, 3, "pushObjSaves", out.pushObjSaves);
}

bool SaveGraphReader::Read(const NrbfValue& value, NPCUnitData& out) {
    const NrbfObject* record = Record(value, "NPCUnitData");
    if (!record) return value.IsNull();
    return Member(*record, 0, "Conversation", out.Conversation) && Member(*record, 1, "Position", out.Position);
}

bool SaveGraphReader::Read(const NrbfValue& value, OnEnterData& out) {
    const NrbfObject* record = Record(value, "OnEnterData");
    if (!record) return value.IsNull();
    return Member(*record, 0, "On", out.On) && Member(*record, 1, "HasTriggered", out.HasTriggered);
}

bool SaveGraphReader::Read(const NrbfValue& value, DoorSaveData& out) {
    const NrbfObject* record = Record(value, "DoorSaveData");
    if (!record) return value.IsNull();
    return Member(*record, 0, "Locked", out.Locked);
}

bool SaveGraphReader::Read(const NrbfValue& value, PushableUnitData& out) {
    const NrbfObject* record = Record(value, "PushableUnitData");
    if (!record) return value.IsNull();
    return Member(*record, 0, "Rotation", out.Rotation) && Member(*record, 1, "Position", out.Position);
}

bool SaveGraphReader::Read(const NrbfValue& value, StateBoolData& out) {
    const NrbfObject* record = Record(value, "StateBoolData");
    if (!record) return value.IsNull();
    return Member(*record, 0, "Value", out.Value) && Member(*record, 1, "Description", out.Description) &&
           Member(*record, 2, "Name", out.Name);
}

bool SaveGraphReader::Read(const NrbfValue& value, DeductionWorkSave& out) {
    const NrbfObject* record = Record(value, "DeductionWorkSave");
    if (!record) return value.IsNull();
    return Member(*record, 0, "currentWords", out.currentWords) && Member(*record, 1, "Completed", out.Completed);
}

bool SaveGraphReader::Read(const NrbfValue& value, SuspectCharacter& out) {
    const NrbfObject* record = Record(value, "SuspectCharacter");
    if (!record) return value.IsNull();
    return Member(*record, 0, "isMet", out.isMet) && Member(*record, 1, "firstName", out.firstName) &&
           Member(*record, 2, "lastName", out.lastName) && Member(*record, 3, "foundsAttributes", out.foundsAttributes);
}

bool SaveGraphReader::Read(const NrbfValue& value, std::string& out) {
    if (value.IsNull()) return true;
    const std::string* text = value.AsString();
    if (!text) return Fail("a text expected, found " + value.Describe());
    if (!Charge(text->size())) return false;
    out = *text;
    return true;
}

bool SaveGraphReader::Read(const NrbfValue& value, int& out) {
    if (value.IsNull()) return true;
    const std::optional<std::int32_t> number = value.AsInt32();
    if (!number) return Fail("an Int32 expected, found " + value.Describe());
    out = *number;
    return true;
}

bool SaveGraphReader::Read(const NrbfValue& value, bool& out) {
    if (value.IsNull()) return true;
    const std::optional<bool> flag = value.AsBool();
    if (!flag) return Fail("a Boolean expected, found " + value.Describe());
    out = *flag;
    return true;
}

bool SaveGraphReader::Read(const NrbfValue& value, glm::vec3& out) {
    if (value.IsNull()) return true;
    const std::optional<glm::vec3> vector = engine::Vector3SerializationSurrogate::SetObjectData(value);
    if (!vector) return Fail("a vector expected, found " + value.Describe());
    out = *vector;
    return true;
}

bool SaveGraphReader::Read(const NrbfValue& value, std::vector<bool>& out) {
    if (value.IsNull()) return true;
    out.clear();
    const auto items = NrbfCollections::ViewList(value);
    if (!items) return Fail(items.Error());
    if (!Charge(items->size())) return false;
    for (const NrbfValue& item : *items) {
        const std::optional<bool> flag = item.AsBool();
        if (!flag) return Fail("an element that is not a Boolean: " + item.Describe());
        out.push_back(*flag);
    }
    return true;
}

}  // namespace game
