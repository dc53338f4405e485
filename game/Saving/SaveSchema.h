#pragma once
// SaveSchema: the members of every saved record, described once. For each record it names the
// class the stream calls it (in the game's assembly, see SaveTypes) and its members in the order
// the binary formatter writes them: the record's own members first, then those it inherits.
// The stream writer and reader (SaveStreamWriter, SaveGraphReader), the preset description reader
// of tools/ and the records' comparison all walk these lists, so a member's name is spelled here
// and nowhere else.
//
// How a member travels follows from its C++ type (text, Int32, Boolean, the surrogate's vector,
// a record, and the runtime's List, Dictionary and HashSet for vectors, maps and sets), except
// where a member says otherwise: an int vector written as a plain array, and a word list whose
// empty entries are written as null (an empty blank of a deduction sheet is "none").
#include <tuple>
#include <utility>

#include "game/Saving/GameSave.h"

namespace game {

enum class SavedForm {
    Plain,
    Array,           // a std::vector<int> as int[] rather than List<int>
    EmptiesAsNull,   // a std::vector<std::string> whose "" entries are written as null
};

template <class Owner, class Field, SavedForm Form = SavedForm::Plain>
struct SavedMember {
    using FieldType = Field;
    static constexpr SavedForm kForm = Form;
    const char* name;
    Field Owner::*field;
    /// For an inherited member: the base class that declares it. Mono names an inherited private
    /// member "Base+Member", and a reader accepts that name for the member too.
    const char* declaringClass = nullptr;
};

template <SavedForm Form = SavedForm::Plain, class Owner, class Field>
constexpr SavedMember<Owner, Field, Form> Own(const char* name, Field Owner::*field) {
    return {name, field, nullptr};
}

template <class Owner, class Field>
constexpr SavedMember<Owner, Field> Inherited(const char* base, const char* name, Field Owner::*field) {
    return {name, field, base};
}

/// Specialised for each saved record: `kClass` and `kMembers`.
template <class Record>
struct SaveSchema;

template <>
struct SaveSchema<GameSave> {
    static constexpr const char* kClass = "GameSave";
    static constexpr auto kMembers = std::tuple{
        Own("Id", &GameSave::Id),
        Own("Version", &GameSave::Version),
        Own("DateAndTime", &GameSave::DateAndTime),
        Own("PlayerPosition", &GameSave::PlayerPosition),
        Own("CurrentRoom", &GameSave::CurrentRoom),
        Own("CurrentInstance", &GameSave::CurrentInstance),
        Own("InstanceSaves", &GameSave::InstanceSaves),
        Own("inventory", &GameSave::inventory),
        Own("conversationStarts", &GameSave::conversationStarts),
        Own("conversationPlays", &GameSave::conversationPlays),
        Own("deductionSheets", &GameSave::deductionSheets),
        Own("suspectCharacters", &GameSave::suspectCharacters),
        Own("completedInspections", &GameSave::completedInspections),
        Own("bools", &GameSave::bools),
        Own("achievements", &GameSave::achievements),
        Own("interrogationSaves", &GameSave::interrogationSaves),
        Own<SavedForm::Array>("achievementProgress", &GameSave::achievementProgress),
        Own("hintSaves", &GameSave::hintSaves),
    };
};

template <>
struct SaveSchema<InstanceSave> {
    static constexpr const char* kClass = "InstanceSave";
    static constexpr auto kMembers = std::tuple{
        Own("npcSaves", &InstanceSave::npcSaves),
        Own("onEnterSaves", &InstanceSave::onEnterSaves),
        Own("doorSaves", &InstanceSave::doorSaves),
        Own("pushObjSaves", &InstanceSave::pushObjSaves),
    };
};

template <>
struct SaveSchema<NPCUnitData> {
    static constexpr const char* kClass = "NPCUnitData";
    static constexpr auto kMembers = std::tuple{
        Own("Conversation", &NPCUnitData::Conversation),
        Inherited("BaseUnitData", "Position", &BaseUnitData::Position),
    };
};

template <>
struct SaveSchema<PushableUnitData> {
    static constexpr const char* kClass = "PushableUnitData";
    static constexpr auto kMembers = std::tuple{
        Own("Rotation", &PushableUnitData::Rotation),
        Inherited("BaseUnitData", "Position", &BaseUnitData::Position),
    };
};

template <>
struct SaveSchema<OnEnterData> {
    static constexpr const char* kClass = "OnEnterData";
    static constexpr auto kMembers = std::tuple{
        Own("On", &OnEnterData::On),
        Own("HasTriggered", &OnEnterData::HasTriggered),
    };
};

template <>
struct SaveSchema<DoorSaveData> {
    static constexpr const char* kClass = "DoorSaveData";
    static constexpr auto kMembers = std::tuple{Own("Locked", &DoorSaveData::Locked)};
};

template <>
struct SaveSchema<StateBoolData> {
    static constexpr const char* kClass = "StateBoolData";
    static constexpr auto kMembers = std::tuple{
        Own("Value", &StateBoolData::Value),
        Own("Description", &StateBoolData::Description),
        Own("Name", &StateBoolData::Name),
    };
};

template <>
struct SaveSchema<DeductionWorkSave> {
    static constexpr const char* kClass = "DeductionWorkSave";
    static constexpr auto kMembers = std::tuple{
        Own<SavedForm::EmptiesAsNull>("currentWords", &DeductionWorkSave::currentWords),
        Own("Completed", &DeductionWorkSave::Completed),
    };
};

template <>
struct SaveSchema<SuspectCharacter> {
    static constexpr const char* kClass = "SuspectCharacter";
    static constexpr auto kMembers = std::tuple{
        Own("isMet", &SuspectCharacter::isMet),
        Own("firstName", &SuspectCharacter::firstName),
        Own("lastName", &SuspectCharacter::lastName),
        Own("foundsAttributes", &SuspectCharacter::foundsAttributes),
    };
};

/// Is `Record` one of the saved records above?
template <class Record, class = void>
inline constexpr bool kIsSavedRecord = false;
template <class Record>
inline constexpr bool kIsSavedRecord<Record, std::void_t<decltype(SaveSchema<Record>::kMembers)>> = true;

/// Calls `visit(member)` for each member of `Record` in stream order.
template <class Record, class Visit>
constexpr void ForEachSavedMember(Visit&& visit) {
    std::apply([&visit](const auto&... member) { (visit(member), ...); }, SaveSchema<Record>::kMembers);
}

/// Calls `visit(member)` in stream order while it answers true; answers whether all did.
template <class Record, class Visit>
constexpr bool AllSavedMembers(Visit&& visit) {
    return std::apply([&visit](const auto&... member) { return (visit(member) && ...); }, SaveSchema<Record>::kMembers);
}

}  // namespace game
