#include "game/Saving/SaveGraphWriter.h"

#include <map>
#include <memory>

#include "engine/format/NrbfCollections.h"
#include "engine/format/NrbfObject.h"
#include "engine/format/Vector3SerializationSurrogate.h"
#include "game/Saving/SaveTypes.h"

namespace game {
namespace {

using engine::NrbfClrType;
using engine::NrbfCollections;
using engine::NrbfEntry;
using engine::NrbfObject;
using engine::NrbfValue;

// The types of the records, built once: a large save holds thousands of records.
const NrbfClrType& RecordType(const char* shortName) {
    static std::map<std::string, NrbfClrType, std::less<>> types;
    auto found = types.find(shortName);
    if (found == types.end()) found = types.emplace(shortName, SaveTypes::Record(shortName)).first;
    return found->second;
}

const NrbfClrType& StringType() {
    static const NrbfClrType type = SaveTypes::String();
    return type;
}
const NrbfClrType& IntType() {
    static const NrbfClrType type = SaveTypes::Int();
    return type;
}
const NrbfClrType& BoolType() {
    static const NrbfClrType type = SaveTypes::Bool();
    return type;
}
const NrbfClrType& VectorType() {
    static const NrbfClrType type = SaveTypes::Vector3();
    return type;
}

// One class record, member by member.
class RecordBuilder {
public:
    explicit RecordBuilder(const char* shortName) {
        const NrbfClrType& type = RecordType(shortName);
        record_ = NrbfObject::Make(type.FullName(), type.RecordLibrary());
    }
    RecordBuilder& Add(const char* name, const NrbfClrType& type, NrbfValue value) {
        record_->Add(name, type, std::move(value));
        return *this;
    }
    RecordBuilder& String(const char* name, const std::string& value) {
        return Add(name, StringType(), NrbfValue::String(value));
    }
    RecordBuilder& Int(const char* name, int value) { return Add(name, IntType(), NrbfValue::Int32(value)); }
    RecordBuilder& Bool(const char* name, bool value) { return Add(name, BoolType(), NrbfValue::Bool(value)); }
    RecordBuilder& Vector(const char* name, const glm::vec3& value) {
        return Add(name, VectorType(), engine::Vector3SerializationSurrogate::GetObjectData(value));
    }
    NrbfValue Done() { return NrbfValue::Object(std::move(record_)); }

private:
    std::shared_ptr<NrbfObject> record_;
};

NrbfClrType BoolList() { return NrbfClrType::List(SaveTypes::Bool()); }
NrbfClrType StringList() { return NrbfClrType::List(SaveTypes::String()); }

NrbfValue Value(const std::string& text) { return NrbfValue::String(text); }
NrbfValue Value(int number) { return NrbfValue::Int32(number); }
template <class Record>
NrbfValue Value(const Record& record) { return SaveGraphWriter::Write(record); }

NrbfValue Value(const std::vector<bool>& flags) {
    std::vector<NrbfValue> items;
    items.reserve(flags.size());
    for (const bool flag : flags) items.push_back(NrbfValue::Bool(flag));
    return NrbfCollections::MakeList(SaveTypes::Bool(), std::move(items));
}

template <class Container>
std::vector<NrbfValue> Values(const Container& container) {
    std::vector<NrbfValue> items;
    items.reserve(container.size());
    for (const auto& item : container) items.push_back(Value(item));
    return items;
}

template <class T>
NrbfValue StringMap(const std::map<std::string, T>& map, const NrbfClrType& valueType) {
    std::vector<NrbfEntry> entries;
    entries.reserve(map.size());
    for (const auto& [key, value] : map) entries.emplace_back(NrbfValue::String(key), Value(value));
    return NrbfCollections::MakeDictionary(SaveTypes::String(), valueType, std::move(entries));
}

}  // namespace

NrbfValue SaveGraphWriter::Write(const GameSave& save) {
    const NrbfClrType flag = SaveTypes::Record("StateBoolData");
    const NrbfClrType intArray = NrbfClrType::ArrayOf(SaveTypes::Int());
    const NrbfClrType stringSet = NrbfClrType::HashSet(SaveTypes::String());
    return RecordBuilder("GameSave")
        .String("Id", save.Id)
        .String("Version", save.Version)
        .String("DateAndTime", save.DateAndTime)
        .Vector("PlayerPosition", save.PlayerPosition)
        .Int("CurrentRoom", save.CurrentRoom)
        .String("CurrentInstance", save.CurrentInstance)
        .Add("InstanceSaves", SaveTypes::StringMapOf(SaveTypes::Record("InstanceSave")),
             StringMap(save.InstanceSaves, SaveTypes::Record("InstanceSave")))
        .Add("inventory", SaveTypes::StringMapOf(SaveTypes::Int()), StringMap(save.inventory, SaveTypes::Int()))
        .Add("conversationStarts", SaveTypes::StringMapOf(SaveTypes::String()),
             StringMap(save.conversationStarts, SaveTypes::String()))
        .Add("conversationPlays", SaveTypes::StringMapOf(SaveTypes::Int()),
             StringMap(save.conversationPlays, SaveTypes::Int()))
        .Add("deductionSheets", SaveTypes::StringMapOf(SaveTypes::Record("DeductionWorkSave")),
             StringMap(save.deductionSheets, SaveTypes::Record("DeductionWorkSave")))
        .Add("suspectCharacters", SaveTypes::StringMapOf(SaveTypes::Record("SuspectCharacter")),
             StringMap(save.suspectCharacters, SaveTypes::Record("SuspectCharacter")))
        .Add("completedInspections", StringList(),
             NrbfCollections::MakeList(SaveTypes::String(), Values(save.completedInspections)))
        .Add("bools", NrbfClrType::List(flag), NrbfCollections::MakeList(flag, Values(save.bools)))
        .Add("achievements", stringSet, NrbfCollections::MakeHashSet(SaveTypes::String(), Values(save.achievements)))
        .Add("interrogationSaves", SaveTypes::StringMapOf(BoolList()), StringMap(save.interrogationSaves, BoolList()))
        .Add("achievementProgress", intArray,
             NrbfCollections::MakeArray(SaveTypes::Int(), Values(save.achievementProgress)))
        .Add("hintSaves", SaveTypes::StringMapOf(BoolList()), StringMap(save.hintSaves, BoolList()))
        .Done();
}

NrbfValue SaveGraphWriter::Write(const InstanceSave& snapshot) {
    const auto map = [](const char* record) { return SaveTypes::StringMapOf(SaveTypes::Record(record)); };
    return RecordBuilder("InstanceSave")
        .Add("npcSaves", map("NPCUnitData"), StringMap(snapshot.npcSaves, SaveTypes::Record("NPCUnitData")))
        .Add("onEnterSaves", map("OnEnterData"), StringMap(snapshot.onEnterSaves, SaveTypes::Record("OnEnterData")))
        .Add("doorSaves", map("DoorSaveData"), StringMap(snapshot.doorSaves, SaveTypes::Record("DoorSaveData")))
        .Add("pushObjSaves", map("PushableUnitData"),
             StringMap(snapshot.pushObjSaves, SaveTypes::Record("PushableUnitData")))
        .Done();
}

NrbfValue SaveGraphWriter::Write(const NPCUnitData& record) {
    return RecordBuilder("NPCUnitData").String("Conversation", record.Conversation).Vector("Position", record.Position).Done();
}

NrbfValue SaveGraphWriter::Write(const OnEnterData& record) {
    return RecordBuilder("OnEnterData").Bool("On", record.On).Bool("HasTriggered", record.HasTriggered).Done();
}

NrbfValue SaveGraphWriter::Write(const DoorSaveData& record) {
    return RecordBuilder("DoorSaveData").Bool("Locked", record.Locked).Done();
}

NrbfValue SaveGraphWriter::Write(const PushableUnitData& record) {
    return RecordBuilder("PushableUnitData").Vector("Rotation", record.Rotation).Vector("Position", record.Position).Done();
}

NrbfValue SaveGraphWriter::Write(const StateBoolData& record) {
    return RecordBuilder("StateBoolData")
        .Bool("Value", record.Value)
        .String("Description", record.Description)
        .String("Name", record.Name)
        .Done();
}

NrbfValue SaveGraphWriter::Write(const DeductionWorkSave& record) {
    return RecordBuilder("DeductionWorkSave")
        .Add("currentWords", StringList(), NrbfCollections::MakeList(SaveTypes::String(), Values(record.currentWords)))
        .Bool("Completed", record.Completed)
        .Done();
}

NrbfValue SaveGraphWriter::Write(const SuspectCharacter& record) {
    return RecordBuilder("SuspectCharacter")
        .Bool("isMet", record.isMet)
        .String("firstName", record.firstName)
        .String("lastName", record.lastName)
        .Add("foundsAttributes", BoolList(), Value(record.foundsAttributes))
        .Done();
}

}  // namespace game
