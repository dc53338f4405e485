#include "game/Saving/SaveGraphWriter.h"

#include <map>
#include <memory>
#include <string>

#include "engine/format/NrbfCollections.h"
#include "engine/format/NrbfObject.h"
#include "engine/format/Vector3SerializationSurrogate.h"
#include "game/Saving/SaveTypes.h"

namespace game {
namespace {

using engine::NrbfClassNamePtr;
using engine::NrbfClrType;
using engine::NrbfCollections;
using engine::NrbfEntry;
using engine::NrbfObject;
using engine::NrbfType;
using engine::NrbfValue;

// The names and shapes of the records and their collections, built once: a large save holds
// thousands of records of a handful of types, and building a type joins long generic names.
using DictionaryShape = NrbfCollections::DictionaryShape;
using ListShape = NrbfCollections::ListShape;

NrbfClassNamePtr RecordNames(const char* shortName) { return SaveTypes::Record(shortName).RecordClass(); }

const NrbfType& StringType() {
    static const NrbfType type = SaveTypes::String().MemberType();
    return type;
}
const NrbfType& IntType() {
    static const NrbfType type = SaveTypes::Int().MemberType();
    return type;
}
const NrbfType& BoolType() {
    static const NrbfType type = SaveTypes::Bool().MemberType();
    return type;
}
const NrbfType& VectorType() {
    static const NrbfType type = SaveTypes::Vector3().MemberType();
    return type;
}
const ListShape& BoolList() {
    static const ListShape shape(SaveTypes::Bool());
    return shape;
}
const ListShape& StringList() {
    static const ListShape shape(SaveTypes::String());
    return shape;
}
DictionaryShape StringMapShape(const NrbfClrType& value) { return DictionaryShape(SaveTypes::String(), value); }
DictionaryShape RecordMapShape(const char* shortName) { return StringMapShape(SaveTypes::Record(shortName)); }

// One class record, member by member.
class RecordBuilder {
public:
    RecordBuilder(const NrbfClassNamePtr& names, std::size_t members) : record_(NrbfObject::Make(names)) {
        record_->Reserve(members);
    }
    RecordBuilder& Add(const char* name, const NrbfType& type, NrbfValue value) {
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

NrbfValue Value(const std::string& text) { return NrbfValue::String(text); }
NrbfValue Value(int number) { return NrbfValue::Int32(number); }
template <class Record>
NrbfValue Value(const Record& record) { return SaveGraphWriter::Write(record); }

NrbfValue Value(const std::vector<bool>& flags) {
    std::vector<NrbfValue> items;
    items.reserve(flags.size());
    for (const bool flag : flags) items.push_back(NrbfValue::Bool(flag));
    return NrbfCollections::MakeList(BoolList(), std::move(items));
}

template <class Container>
std::vector<NrbfValue> Values(const Container& container) {
    std::vector<NrbfValue> items;
    items.reserve(container.size());
    for (const auto& item : container) items.push_back(Value(item));
    return items;
}

template <class T>
NrbfValue StringMap(const std::map<std::string, T>& map, const DictionaryShape& shape) {
    std::vector<NrbfEntry> entries;
    entries.reserve(map.size());
    for (const auto& [key, value] : map) entries.emplace_back(NrbfValue::String(key), Value(value));
    return NrbfCollections::MakeDictionary(shape, std::move(entries));
}

}  // namespace

NrbfValue SaveGraphWriter::Write(const GameSave& save) {
    static const NrbfClassNamePtr names = RecordNames("GameSave");
    static const DictionaryShape instances = RecordMapShape("InstanceSave");
    static const DictionaryShape ints = StringMapShape(SaveTypes::Int());
    static const DictionaryShape strings = StringMapShape(SaveTypes::String());
    static const DictionaryShape sheets = RecordMapShape("DeductionWorkSave");
    static const DictionaryShape suspects = RecordMapShape("SuspectCharacter");
    static const DictionaryShape boolLists = StringMapShape(NrbfClrType::List(SaveTypes::Bool()));
    static const ListShape flags(SaveTypes::Record("StateBoolData"));
    static const NrbfCollections::HashSetShape stringSet(SaveTypes::String());
    static const NrbfCollections::ArrayShape intArray(SaveTypes::Int());
    return RecordBuilder(names, 18)
        .String("Id", save.Id)
        .String("Version", save.Version)
        .String("DateAndTime", save.DateAndTime)
        .Vector("PlayerPosition", save.PlayerPosition)
        .Int("CurrentRoom", save.CurrentRoom)
        .String("CurrentInstance", save.CurrentInstance)
        .Add("InstanceSaves", instances.memberType, StringMap(save.InstanceSaves, instances))
        .Add("inventory", ints.memberType, StringMap(save.inventory, ints))
        .Add("conversationStarts", strings.memberType, StringMap(save.conversationStarts, strings))
        .Add("conversationPlays", ints.memberType, StringMap(save.conversationPlays, ints))
        .Add("deductionSheets", sheets.memberType, StringMap(save.deductionSheets, sheets))
        .Add("suspectCharacters", suspects.memberType, StringMap(save.suspectCharacters, suspects))
        .Add("completedInspections", StringList().memberType,
             NrbfCollections::MakeList(StringList(), Values(save.completedInspections)))
        .Add("bools", flags.memberType, NrbfCollections::MakeList(flags, Values(save.bools)))
        .Add("achievements", stringSet.memberType, NrbfCollections::MakeHashSet(stringSet, Values(save.achievements)))
        .Add("interrogationSaves", boolLists.memberType, StringMap(save.interrogationSaves, boolLists))
        .Add("achievementProgress", intArray.arrayType,
             NrbfCollections::MakeArray(intArray, Values(save.achievementProgress)))
        .Add("hintSaves", boolLists.memberType, StringMap(save.hintSaves, boolLists))
        .Done();
}

NrbfValue SaveGraphWriter::Write(const InstanceSave& snapshot) {
    static const NrbfClassNamePtr names = RecordNames("InstanceSave");
    static const DictionaryShape npcs = RecordMapShape("NPCUnitData");
    static const DictionaryShape onEnters = RecordMapShape("OnEnterData");
    static const DictionaryShape doors = RecordMapShape("DoorSaveData");
    static const DictionaryShape pushables = RecordMapShape("PushableUnitData");
    return RecordBuilder(names, 4)
        .Add("npcSaves", npcs.memberType, StringMap(snapshot.npcSaves, npcs))
        .Add("onEnterSaves", onEnters.memberType, StringMap(snapshot.onEnterSaves, onEnters))
        .Add("doorSaves", doors.memberType, StringMap(snapshot.doorSaves, doors))
        .Add("pushObjSaves", pushables.memberType, StringMap(snapshot.pushObjSaves, pushables))
        .Done();
}

NrbfValue SaveGraphWriter::Write(const NPCUnitData& record) {
    static const NrbfClassNamePtr names = RecordNames("NPCUnitData");
    return RecordBuilder(names, 2).String("Conversation", record.Conversation).Vector("Position", record.Position).Done();
}

NrbfValue SaveGraphWriter::Write(const OnEnterData& record) {
    static const NrbfClassNamePtr names = RecordNames("OnEnterData");
    return RecordBuilder(names, 2).Bool("On", record.On).Bool("HasTriggered", record.HasTriggered).Done();
}

NrbfValue SaveGraphWriter::Write(const DoorSaveData& record) {
    static const NrbfClassNamePtr names = RecordNames("DoorSaveData");
    return RecordBuilder(names, 1).Bool("Locked", record.Locked).Done();
}

NrbfValue SaveGraphWriter::Write(const PushableUnitData& record) {
    static const NrbfClassNamePtr names = RecordNames("PushableUnitData");
    return RecordBuilder(names, 2).Vector("Rotation", record.Rotation).Vector("Position", record.Position).Done();
}

NrbfValue SaveGraphWriter::Write(const StateBoolData& record) {
    static const NrbfClassNamePtr names = RecordNames("StateBoolData");
    return RecordBuilder(names, 3)
        .Bool("Value", record.Value)
        .String("Description", record.Description)
        .String("Name", record.Name)
        .Done();
}

NrbfValue SaveGraphWriter::Write(const DeductionWorkSave& record) {
    static const NrbfClassNamePtr names = RecordNames("DeductionWorkSave");
    return RecordBuilder(names, 2)
        .Add("currentWords", StringList().memberType,
             NrbfCollections::MakeList(StringList(), Values(record.currentWords)))
        .Bool("Completed", record.Completed)
        .Done();
}

NrbfValue SaveGraphWriter::Write(const SuspectCharacter& record) {
    static const NrbfClassNamePtr names = RecordNames("SuspectCharacter");
    return RecordBuilder(names, 4)
        .Bool("isMet", record.isMet)
        .String("firstName", record.firstName)
        .String("lastName", record.lastName)
        .Add("foundsAttributes", BoolList().memberType, Value(record.foundsAttributes))
        .Done();
}

}  // namespace game
