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
    const std::string expected = SaveTypes::Record(shortName).FullName();
    if (!record || record->ClassName() != expected) {
        Fail(expected + " expected, found " + value.Describe());
        return nullptr;
    }
    return Charge(record->Members().size()) ? record : nullptr;
}

template <class T>
bool SaveGraphReader::Member(const NrbfObject& record, const char* name, T& out) {
    if (Read(record.Get(name), out)) return true;
    error_ = std::string(name) + ": " + error_;
    return false;
}

template <class T>
bool SaveGraphReader::Read(const NrbfValue& value, std::map<std::string, T>& out) {
    if (value.IsNull()) return true;
    const auto entries = NrbfCollections::ReadDictionary(value);
    if (!entries) return Fail(entries.Error());
    if (!Charge(entries->size())) return false;
    for (const auto& [keyValue, entryValue] : *entries) {
        std::string key;
        if (!keyValue.IsString()) return Fail("a key that is not a text: " + keyValue.Describe());
        if (!Read(keyValue, key)) return false;
        T entry{};
        if (!Read(entryValue, entry)) return Fail(key + ": " + error_);
        if (!out.emplace(std::move(key), std::move(entry)).second) return Fail("a key that appears twice");
    }
    return true;
}

template <class T>
bool SaveGraphReader::ReadList(const NrbfValue& value, std::vector<T>& out) {
    if (value.IsNull()) return true;
    const auto items = NrbfCollections::ReadList(value);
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
    const auto items = NrbfCollections::ReadHashSet(value);
    if (!items) return Fail(items.Error());
    if (!Charge(items->size())) return false;
    for (const NrbfValue& item : *items) {
        if (item.IsNull()) continue;  // a null key unlocks nothing
        std::string key;
        if (!item.IsString()) return Fail("an element that is not a text: " + item.Describe());
        if (!Read(item, key)) return false;
        out.insert(std::move(key));
    }
    return true;
}

bool SaveGraphReader::Read(const NrbfValue& value, std::vector<int>& out) {
    if (value.IsNull()) return true;
    const auto items = NrbfCollections::ReadArray(value);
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
    return Member(*record, "Id", out.Id) && Member(*record, "Version", out.Version) &&
           Member(*record, "DateAndTime", out.DateAndTime) && Member(*record, "PlayerPosition", out.PlayerPosition) &&
           Member(*record, "CurrentRoom", out.CurrentRoom) && Member(*record, "CurrentInstance", out.CurrentInstance) &&
           Member(*record, "InstanceSaves", out.InstanceSaves) && Member(*record, "inventory", out.inventory) &&
           Member(*record, "conversationStarts", out.conversationStarts) &&
           Member(*record, "conversationPlays", out.conversationPlays) &&
           Member(*record, "deductionSheets", out.deductionSheets) &&
           Member(*record, "suspectCharacters", out.suspectCharacters) &&
           Member(*record, "completedInspections", out.completedInspections) && Member(*record, "bools", out.bools) &&
           Member(*record, "achievements", out.achievements) &&
           Member(*record, "interrogationSaves", out.interrogationSaves) &&
           Member(*record, "achievementProgress", out.achievementProgress) &&
           Member(*record, "hintSaves", out.hintSaves);
}

bool SaveGraphReader::Read(const NrbfValue& value, InstanceSave& out) {
    const NrbfObject* record = Record(value, "InstanceSave");
    if (!record) return value.IsNull();
    return Member(*record, "npcSaves", out.npcSaves) && Member(*record, "onEnterSaves", out.onEnterSaves) &&
           Member(*record, "doorSaves", out.doorSaves) && Member(*record, "pushObjSaves", out.pushObjSaves);
}

bool SaveGraphReader::Read(const NrbfValue& value, NPCUnitData& out) {
    const NrbfObject* record = Record(value, "NPCUnitData");
    if (!record) return value.IsNull();
    return Member(*record, "Conversation", out.Conversation) && Member(*record, "Position", out.Position);
}

bool SaveGraphReader::Read(const NrbfValue& value, OnEnterData& out) {
    const NrbfObject* record = Record(value, "OnEnterData");
    if (!record) return value.IsNull();
    return Member(*record, "On", out.On) && Member(*record, "HasTriggered", out.HasTriggered);
}

bool SaveGraphReader::Read(const NrbfValue& value, DoorSaveData& out) {
    const NrbfObject* record = Record(value, "DoorSaveData");
    if (!record) return value.IsNull();
    return Member(*record, "Locked", out.Locked);
}

bool SaveGraphReader::Read(const NrbfValue& value, PushableUnitData& out) {
    const NrbfObject* record = Record(value, "PushableUnitData");
    if (!record) return value.IsNull();
    return Member(*record, "Rotation", out.Rotation) && Member(*record, "Position", out.Position);
}

bool SaveGraphReader::Read(const NrbfValue& value, StateBoolData& out) {
    const NrbfObject* record = Record(value, "StateBoolData");
    if (!record) return value.IsNull();
    return Member(*record, "Value", out.Value) && Member(*record, "Description", out.Description) &&
           Member(*record, "Name", out.Name);
}

bool SaveGraphReader::Read(const NrbfValue& value, DeductionWorkSave& out) {
    const NrbfObject* record = Record(value, "DeductionWorkSave");
    if (!record) return value.IsNull();
    return Member(*record, "currentWords", out.currentWords) && Member(*record, "Completed", out.Completed);
}

bool SaveGraphReader::Read(const NrbfValue& value, SuspectCharacter& out) {
    const NrbfObject* record = Record(value, "SuspectCharacter");
    if (!record) return value.IsNull();
    return Member(*record, "isMet", out.isMet) && Member(*record, "firstName", out.firstName) &&
           Member(*record, "lastName", out.lastName) && Member(*record, "foundsAttributes", out.foundsAttributes);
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
    const auto items = NrbfCollections::ReadList(value);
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
