/*
 * Maps a type name to two functions: create makes a default object behind a base pointer, and
 * apply fills its fields from JSON through the Fields of the concrete class. The macros call the
 * register templates from the initialiser of a constant, which is what fills the maps before
 * lookups by name are useful. Components and records have separate maps, so one name may stand in
 * both.
 */
#pragma once
// TypeRegistry: component and record classes by the type name authored data uses. A class
// registers itself in its source file:
//
//   CASEBOOK_REGISTER_COMPONENT(DoorObject)
//   CASEBOOK_REGISTER_RECORD(InstanceArea)
//
// Registration happens during static initialisation; the engine and game are linked whole so
// every registration is present.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace engine {

class TypeRegistry {
public:
    struct ComponentType {
        std::string name;
        std::function<std::unique_ptr<Component>()> create;
        // Takes the object, its JSON, the load context and the text that says where errors
        // occurred. The object must come from the create of the same entry, since the cast inside
        // is unchecked.
        std::function<void(Component&, const Json&, LoadContext&, const std::string&)> apply;
    };
    struct RecordType {
        std::string name;
        std::function<std::unique_ptr<Record>()> create;
        std::function<void(Record&, const Json&, LoadContext&, const std::string&)> apply;
    };

    static TypeRegistry& Instance();

    template <class T>
    bool RegisterComponent(std::string name) {
        // Registering a name again replaces the earlier entry.
        components_[name] = ComponentType{
            name,
            [] {
                auto component = std::make_unique<T>();
                // Done here because this is where the concrete type is still known; after the
                // return only a Component pointer is left.
                if constexpr (std::is_base_of_v<Behaviour, T>) component->template TakeFrameHooksOf<T>();
                return std::unique_ptr<Component>(std::move(component));
            },
            [](Component& c, const Json& j, LoadContext& ctx, const std::string& where) {
                Fields<T>::Apply(static_cast<T&>(c), j, ctx, where);
            }};
        // The result carries no news; it gives the macro a value to initialise its constant with.
        return true;
    }

    template <class T>
    bool RegisterRecord(std::string name) {
        records_[name] = RecordType{
            name, [] { return std::unique_ptr<Record>(std::make_unique<T>()); },
            [](Record& r, const Json& j, LoadContext& ctx, const std::string& where) {
                Fields<T>::Apply(static_cast<T&>(r), j, ctx, where);
            }};
        return true;
    }

    // The pointer stays good while later names are added, as map nodes do not move.
    const ComponentType* FindComponent(std::string_view name) const;
    const RecordType* FindRecord(std::string_view name) const;

private:
    // std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, ComponentType, std::less<>> components_;
    std::map<std::string, RecordType, std::less<>> records_;
};

}  // namespace engine

#define CASEBOOK_REGISTRATION_JOIN2(a, b) a##b
#define CASEBOOK_REGISTRATION_JOIN(a, b) CASEBOOK_REGISTRATION_JOIN2(a, b)
// The unnamed namespace keeps equal line numbers in two source files from clashing. The registered
// name is the argument exactly as spelled, so a qualifier would become part of it.
#define CASEBOOK_REGISTER_COMPONENT(Type)                                                   \
    namespace {                                                                             \
    [[maybe_unused]] const bool CASEBOOK_REGISTRATION_JOIN(registered_, __LINE__) =         \
        ::engine::TypeRegistry::Instance().RegisterComponent<Type>(#Type);                   \
    }
#define CASEBOOK_REGISTER_RECORD(Type)                                                      \
    namespace {                                                                             \
    [[maybe_unused]] const bool CASEBOOK_REGISTRATION_JOIN(registered_, __LINE__) =         \
        ::engine::TypeRegistry::Instance().RegisterRecord<Type>(#Type);                      \
    }
