#pragma once
// Field reflection for authored data. Every component and record class describes its authored
// fields once, in a static Describe:
//
//   void DoorObject::Describe(engine::Fields<DoorObject>& f) {
//       f.Inherit<InteractObject>();
//       f("locked", &DoorObject::locked);
//       f("area", &DoorObject::area);          // a record, by asset name
//       f("door3D", &DoorObject::door3D);      // an object of the same scene, by path
//   }
//
// Supported field types: bool, integers, enums (number, or name when EnumNames<E> is given),
// floats, strings, glm vectors, glm::quat (Euler degrees), Color, std::vector of any of these,
// nested structs with their own Describe, record pointers (by asset name), GameObject and
// component pointers or Refs (by path), and nlohmann::json (kept as written). A field that does
// not read logs an error naming the file and the field and keeps its default. A list entry that
// names no record is kept as none and logged the same way; the rest of the list stands.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/LoadContext.h"
#include "engine/data/Record.h"

namespace engine {

using Json = nlohmann::json;

/// Specialise to let an enum be written by name: static constexpr std::array names of pairs.
template <class E>
struct EnumNames {
    static constexpr std::array<std::pair<std::string_view, E>, 0> names{};
};

template <class Owner>
class Fields;

namespace detail {

template <class T, class = void>
struct HasDescribe : std::false_type {};
template <class T>
struct HasDescribe<T, std::void_t<decltype(T::Describe(std::declval<Fields<T>&>()))>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

/// Looks up a record by asset name; defined in ResourceDatabase.cpp.
Record* LoadRecordForField(std::string_view assetName);

}  // namespace detail

/// Reads one JSON value into a C++ value; returns false with `why` set when it cannot.
template <class T>
bool ReadValue(T& out, const Json& json, LoadContext& context, std::string& why);

template <class Owner>
class Fields {
public:
    using Reader = std::function<bool(Owner&, const Json&, LoadContext&, std::string&)>;
    struct Field {
        std::string name;
        Reader read;
    };

    template <class V>
    Fields& operator()(const char* name, V Owner::*member) {
        fields_.push_back({name, [member](Owner& owner, const Json& json, LoadContext& context, std::string& why) {
                               return ReadValue(owner.*member, json, context, why);
                           }});
        return *this;
    }

    /// Takes in the fields a base class describes.
    template <class Base>
    void Inherit() {
        static_assert(std::is_base_of_v<Base, Owner>);
        if constexpr (detail::HasDescribe<Base>::value) {
            Fields<Base> base;
            Base::Describe(base);
            for (auto& field : base.fields())
                fields_.push_back({field.name, [read = field.read](Owner& owner, const Json& json, LoadContext& context,
                                                                  std::string& why) {
                                       return read(static_cast<Base&>(owner), json, context, why);
                                   }});
        }
    }

    const std::vector<Field>& fields() const { return fields_; }

    /// The described fields of Owner (built once).
    static const Fields& Of() {
        static const Fields described = [] {
            Fields f;
            if constexpr (detail::HasDescribe<Owner>::value) Owner::Describe(f);
            return f;
        }();
        return described;
    }

    /// Reads every key of `object` into `owner`; `where` names the owner in error lines.
    static void Apply(Owner& owner, const Json& object, LoadContext& context, const std::string& where) {
        if (object.is_null()) return;
        if (!object.is_object()) {
            context.Error(where, "fields must be an object");
            return;
        }
        const Fields& described = Of();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const Field* field = described.Find(it.key());
            if (!field) {
                context.Error(where, "unknown field '" + it.key() + "'");
                continue;
            }
            // A reader that keeps the value but had to leave part of it out says why, too.
            std::string why;
            if (!field->read(owner, it.value(), context, why) || !why.empty())
                context.Error(where, "field '" + it.key() + "': " + why);
        }
    }

    const Field* Find(std::string_view name) const {
        for (const auto& f : fields_)
            if (f.name == name) return &f;
        return nullptr;
    }

private:
    std::vector<Field> fields_;
};

namespace detail {

template <int N>
bool ReadFloats(float* out, const Json& json, std::string& why) {
    static constexpr const char* kAxes[] = {"x", "y", "z", "w"};
    if (json.is_array() && json.size() == N) {
        for (int i = 0; i < N; ++i) {
            if (!json[static_cast<std::size_t>(i)].is_number()) {
                why = "expected numbers";
                return false;
            }
            out[i] = json[static_cast<std::size_t>(i)].get<float>();
        }
        return true;
    }
    if (json.is_object()) {
        for (int i = 0; i < N; ++i) {
            auto it = json.find(kAxes[i]);
            if (it == json.end()) continue;
            if (!it->is_number()) {
                why = "expected numbers";
                return false;
            }
            out[i] = it->template get<float>();
        }
        return true;
    }
    why = "expected an array of " + std::to_string(N) + " numbers";
    return false;
}

bool ReadColor(Color& out, const Json& json, std::string& why);

template <class E>
bool ReadEnum(E& out, const Json& json, std::string& why) {
    if (json.is_number_integer()) {
        out = static_cast<E>(json.get<long long>());
        return true;
    }
    if (!json.is_string()) return why = "expected a number or a name", false;
    const std::string name = json.get<std::string>();
    for (const auto& [known, value] : EnumNames<E>::names)
        if (known == name) {
            out = value;
            return true;
        }
    return why = "unknown value '" + name + "'", false;
}

template <class T>
struct IsRecordPointer : std::false_type {};
template <class T>
struct IsRecordPointer<T*> : std::is_base_of<Record, std::remove_cv_t<T>> {};

/// How one value read: MissingRecord is a well-formed asset name that no record has.
enum class ValueRead { Read, MissingRecord, Failed };

template <class T>
ValueRead ReadRecordPointer(T*& out, const Json& json, std::string& why) {
    if (json.is_null()) {
        out = nullptr;
        return ValueRead::Read;
    }
    if (!json.is_string()) return why = "expected an asset name", ValueRead::Failed;
    const std::string name = json.get<std::string>();
    Record* record = LoadRecordForField(name);
    if (!record) return why = "no record named '" + name + "'", ValueRead::MissingRecord;
    auto* typed = dynamic_cast<T*>(record);
    if (!typed) return why = "record '" + name + "' is of another type", ValueRead::Failed;
    out = typed;
    return ValueRead::Read;
}

template <class T>
bool ReadObjectReference(T*& out, const Json& json, LoadContext& context, std::string& why) {
    if (json.is_null()) {
        out = nullptr;
        return true;
    }
    if (!json.is_string()) {
        why = "expected an object path";
        return false;
    }
    const std::string path = json.get<std::string>();
    T** target = &out;
    context.Defer([target, path, &context] {
        GameObject* object = context.ResolvePath(path);
        if (!object) {
            context.Error("reference", "no object at path '" + path + "'");
            return;
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            *target = object;
        } else {
            T* component = object->GetComponent<T>();
            if (!component) context.Error("reference", "object '" + path + "' has no component of the wanted type");
            *target = component;
        }
    });
    return true;
}

/// Plain values: true or false, numbers, enums by number or name, text, JSON kept as written.
template <class T>
bool ReadScalar(T& out, const Json& json, std::string& why) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return why = "expected true or false", false;
        out = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        return ReadEnum(out, json, why);
    } else if constexpr (std::is_integral_v<T>) {
        if (!json.is_number_integer()) return why = "expected a whole number", false;
        out = json.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) return why = "expected a number", false;
        out = json.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return why = "expected text", false;
        out = json.get<std::string>();
    } else {
        out = json;
    }
    return true;
}

/// Vectors, rotations (Euler degrees) and colours.
template <class T>
bool ReadMaths(T& out, const Json& json, std::string& why) {
    if constexpr (std::is_same_v<T, glm::vec2>) {
        return ReadFloats<2>(&out.x, json, why);
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        return ReadFloats<3>(&out.x, json, why);
    } else if constexpr (std::is_same_v<T, glm::vec4>) {
        return ReadFloats<4>(&out.x, json, why);
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        glm::vec3 euler(0.0f);
        if (!ReadFloats<3>(&euler.x, json, why)) return false;
        out = Transform::QuaternionFromEuler(euler);
        return true;
    } else {
        return ReadColor(out, json, why);
    }
}

template <class T>
ValueRead ReadListEntry(T& out, const Json& json, LoadContext& context, std::string& why) {
    if constexpr (IsRecordPointer<T>::value) return ReadRecordPointer(out, json, why);
    else return ReadValue(out, json, context, why) ? ValueRead::Read : ValueRead::Failed;
}

/// Reads in place, since references to scene objects are resolved later into the entry's own
/// address; a list of flags goes through a value of its own (std::vector<bool> has no references).
template <class T>
ValueRead ReadListEntryAt(std::vector<T>& values, std::size_t i, const Json& json, LoadContext& context,
                          std::string& why) {
    if constexpr (std::is_same_v<T, bool>) {
        bool value = false;
        const ValueRead read = ReadListEntry(value, json, context, why);
        values[i] = value;
        return read;
    } else {
        return ReadListEntry(values[i], json, context, why);
    }
}

/// A list keeps an entry that names no record, as none, so that the rest of the list stands
/// (a condition over flags reads a missing flag as false); such entries are reported once, through
/// `why` on success. Any other bad entry fails the whole list.
template <class T>
bool ReadList(std::vector<T>& out, const Json& json, LoadContext& context, std::string& why) {
    if (!json.is_array()) return why = "expected a list", false;
    std::vector<T> values(json.size());
    std::string left;
    for (std::size_t i = 0; i < json.size(); ++i) {
        std::string itemWhy;
        const ValueRead read = ReadListEntryAt(values, i, json[i], context, itemWhy);
        if (read == ValueRead::Failed) return why = "item " + std::to_string(i) + ": " + itemWhy, false;
        if (itemWhy.empty()) continue;
        if (read == ValueRead::MissingRecord) itemWhy += " (kept as none)";
        left += (left.empty() ? "" : "; ") + ("item " + std::to_string(i) + ": " + itemWhy);
    }
    out = std::move(values);
    why = left;
    return true;
}

/// A handle to an object of the same scene: the path resolves into a pointer first (after every
/// object exists), then into the Ref.
template <class Target>
bool ReadRef(Ref<Target>& out, const Json& json, LoadContext& context, std::string& why) {
    if (json.is_null()) {
        out.reset();
        return true;
    }
    if (!json.is_string()) return why = "expected an object path", false;
    auto resolved = std::make_shared<Target*>(nullptr);
    ReadObjectReference(*resolved, json, context, why);
    context.Defer([&out, resolved] { out.reset(*resolved); });
    return true;
}

/// A record by asset name, or a component or game object by path.
template <class T>
bool ReadPointer(T& out, const Json& json, LoadContext& context, std::string& why) {
    using Target = std::remove_cv_t<std::remove_pointer_t<T>>;
    if constexpr (std::is_base_of_v<Record, Target>) {
        return ReadRecordPointer(out, json, why) == ValueRead::Read;
    } else {
        static_assert(std::is_base_of_v<Component, Target> || std::is_same_v<Target, GameObject>,
                      "pointer fields name records, components or game objects");
        return ReadObjectReference(out, json, context, why);
    }
}

}  // namespace detail

template <class T>
bool ReadValue(T& out, const Json& json, LoadContext& context, std::string& why) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ||
                  std::is_same_v<T, Json>) {
        return detail::ReadScalar(out, json, why);
    } else if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                         std::is_same_v<T, glm::vec4> || std::is_same_v<T, glm::quat> || std::is_same_v<T, Color>) {
        return detail::ReadMaths(out, json, why);
    } else if constexpr (detail::IsVector<T>::value) {
        return detail::ReadList(out, json, context, why);
    } else if constexpr (detail::IsRef<T>::value) {
        return detail::ReadRef(out, json, context, why);
    } else if constexpr (std::is_pointer_v<T>) {
        return detail::ReadPointer(out, json, context, why);
    } else if constexpr (detail::HasDescribe<T>::value) {
        if (!json.is_object()) return why = "expected an object", false;
        Fields<T>::Apply(out, json, context, "nested field");
        return true;
    } else {
        static_assert(sizeof(T) == 0, "this field type cannot be read from authored data");
        return false;
    }
}

}  // namespace engine
