#pragma once
// NrbfValue: one value of an MS-NRBF object graph: null, a primitive, a string, a class record
// (NrbfObject) or an array (NrbfArray). Class records and arrays are shared, immutable nodes,
// so a graph read from a stream that refers to one object twice holds one node, not two copies.
// The As... accessors never throw: they answer std::nullopt or nullptr when the value holds
// something else, which is how game code notices a wrong type in a loaded file.

#include "engine/format/NrbfType.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class NrbfObject;
class NrbfArray;

class NrbfValue {
public:
    using ObjectPtr = std::shared_ptr<const NrbfObject>;
    using ArrayPtr = std::shared_ptr<const NrbfArray>;
    using Storage = std::variant<std::monostate, bool, std::uint8_t, std::int8_t, char16_t, std::int16_t,
                                 std::uint16_t, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float,
                                 double, std::string, ObjectPtr, ArrayPtr>;

    NrbfValue() = default;  // null

    static NrbfValue Null() { return NrbfValue(); }
    static NrbfValue Bool(bool v) { return NrbfValue(Storage(v)); }
    static NrbfValue Byte(std::uint8_t v) { return NrbfValue(Storage(v)); }
    static NrbfValue SByte(std::int8_t v) { return NrbfValue(Storage(v)); }
    static NrbfValue Char(char16_t v) { return NrbfValue(Storage(v)); }
    static NrbfValue Int16(std::int16_t v) { return NrbfValue(Storage(v)); }
    static NrbfValue UInt16(std::uint16_t v) { return NrbfValue(Storage(v)); }
    static NrbfValue Int32(std::int32_t v) { return NrbfValue(Storage(v)); }
    static NrbfValue UInt32(std::uint32_t v) { return NrbfValue(Storage(v)); }
    static NrbfValue Int64(std::int64_t v) { return NrbfValue(Storage(v)); }
    static NrbfValue UInt64(std::uint64_t v) { return NrbfValue(Storage(v)); }
    static NrbfValue Single(float v) { return NrbfValue(Storage(v)); }
    static NrbfValue Double(double v) { return NrbfValue(Storage(v)); }
    static NrbfValue String(std::string v) { return NrbfValue(Storage(std::move(v))); }
    static NrbfValue Object(ObjectPtr v);  // a null pointer gives a null value
    static NrbfValue Array(ArrayPtr v);

    bool IsNull() const { return std::holds_alternative<std::monostate>(storage_); }
    bool IsString() const { return std::holds_alternative<std::string>(storage_); }
    bool IsObject() const { return std::holds_alternative<ObjectPtr>(storage_); }
    bool IsArray() const { return std::holds_alternative<ArrayPtr>(storage_); }
    // The primitive type held, or std::nullopt for null, strings, objects and arrays.
    std::optional<NrbfPrimitiveType> Primitive() const;

    std::optional<bool> AsBool() const { return Get<bool>(); }
    std::optional<std::int32_t> AsInt32() const { return Get<std::int32_t>(); }
    std::optional<std::int64_t> AsInt64() const { return Get<std::int64_t>(); }
    std::optional<float> AsSingle() const { return Get<float>(); }
    std::optional<double> AsDouble() const { return Get<double>(); }
    const std::string* AsString() const { return std::get_if<std::string>(&storage_); }
    const NrbfObject* AsObject() const;
    const NrbfArray* AsArray() const;
    const ObjectPtr* ObjectNode() const { return std::get_if<ObjectPtr>(&storage_); }
    const ArrayPtr* ArrayNode() const { return std::get_if<ArrayPtr>(&storage_); }

    // Any alternative of Storage: Get<std::uint16_t>().
    template <typename T>
    std::optional<T> Get() const {
        if (const T* held = std::get_if<T>(&storage_)) return *held;
        return std::nullopt;
    }
    const Storage& Raw() const { return storage_; }

    // Deep comparison: class records and arrays are equal when their contents are; floats and
    // doubles when their bits are.
    bool operator==(const NrbfValue& other) const;

    // Does this value fit a member or element declared with `type`? The writer's check.
    bool Fits(const NrbfType& type) const;
    std::string Describe() const;  // for error messages: "Int32", "String", "Casebook.Item", "null"

private:
    explicit NrbfValue(Storage storage) : storage_(std::move(storage)) {}

    Storage storage_;
};

}  // namespace engine
