/*
 * Builds and reads the class records and arrays that stand for .NET lists, hash sets, dictionaries
 * and plain arrays. Making a list, set or dictionary goes through a shape: the overloads that take
 * element types work one out and hand on to those that take a shape, which add the members in a
 * fixed order. Reading starts in the View functions, which check the class name and the members
 * they need and answer spans or pointers into the graph. The Read functions run the same checks
 * through them and then copy.
 */
#include "engine/format/NrbfCollections.h"

#include "engine/format/NrbfArray.h"
#include "engine/format/NrbfObject.h"

#include <string_view>

namespace engine {
namespace {

// Only the generic class up to its opening bracket is compared, so the type arguments stay open;
// the bracket keeps out a longer class name that merely begins alike.
constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[";
constexpr std::string_view kHashSetPrefix = "System.Collections.Generic.HashSet`1[";
constexpr std::string_view kDictionaryPrefix = "System.Collections.Generic.Dictionary`2[";

// Answers the record behind a value once its class name begins with the prefix. It says nothing
// about the type arguments, and the pointer does not keep the graph alive.
FormatResult<const NrbfObject*> CollectionRecord(const NrbfValue& value, std::string_view prefix,
                                                 std::string_view what) {
    const NrbfObject* record = value.AsObject();
    if (!record) {
        return FormatResult<const NrbfObject*>::Fail(std::string(what) + " expected, found " + value.Describe());
    }
    if (!record->ClassName().starts_with(prefix)) {
        return FormatResult<const NrbfObject*>::Fail(std::string(what) + " expected, found " + record->ClassName());
    }
    return FormatResult<const NrbfObject*>::Ok(record);
}

// Get answers a null value for a missing member, so absence, another type and a negative number
// share one error. Callers may cast the result to size_t because negatives stop here.
FormatResult<std::int32_t> CountMember(const NrbfObject& record, std::string_view name) {
    const std::optional<std::int32_t> count = record.Get(name).AsInt32();
    if (!count || *count < 0) {
        return FormatResult<std::int32_t>::Fail(record.ClassName() + ": member " + std::string(name) +
                                                " is missing or not a count");
    }
    return FormatResult<std::int32_t>::Ok(*count);
}

// Built on the first call and shared afterwards, as the size, version and capacity members all
// declare it.
const NrbfType& Int32Type() {
    static const NrbfType type = NrbfType::Primitive(NrbfPrimitiveType::Int32);
    return type;
}

}  // namespace

// The runtime sizes hash tables to a prime; any prime that holds the entries reads back alike.
std::int32_t NrbfCollections::HashSizeFor(std::size_t count) {
    if (count == 0) return 0;
    // Trial division up to the square root is enough, since a composite n has a divisor d with d *
    // d <= n. The loop would pass 0 and 1 as primes too, but the search below starts at 3.
    auto isPrime = [](std::size_t n) {
        for (std::size_t d = 2; d * d <= n; ++d) {
            if (n % d == 0) return false;
        }
        return true;
    };
    // The search climbs from the count, so the result is never below it: 1 and 2 give 3, 7 stays
    // 7, and 8 passes over 8, 9 and 10 to reach 11.
    std::size_t size = count < 3 ? 3 : count;
    while (!isPrime(size)) ++size;
    return static_cast<std::int32_t>(size);
}

// The two types must not be swapped: elementType goes into the array record itself, arrayType onto
// the member that holds the array.
NrbfCollections::ArrayShape::ArrayShape(const NrbfClrType& element)
    : elementType(element.MemberType()), arrayType(NrbfClrType::ArrayOf(element).MemberType()) {}

NrbfCollections::ListShape::ListShape(const NrbfClrType& element) : items(element) {
    const NrbfClrType list = NrbfClrType::List(element);
    record = list.RecordClass();
    memberType = list.MemberType();
}

// The comparer is a class of its own, generic over the element type, so its names are worked out
// beside those of the set.
NrbfCollections::HashSetShape::HashSetShape(const NrbfClrType& element) : elements(element) {
    const NrbfClrType set = NrbfClrType::HashSet(element);
    const NrbfClrType comparerClr = NrbfClrType::DefaultComparer(element);
    record = set.RecordClass();
    memberType = set.MemberType();
    comparer = comparerClr.RecordClass();
    comparerType = comparerClr.MemberType();
}

// The array type in pairs and the struct names in pair come from the same KeyValuePair type, so
// the elements fit their array. The comparer depends on the key type alone.
NrbfCollections::DictionaryShape::DictionaryShape(const NrbfClrType& key, const NrbfClrType& value)
    : keyType(key.MemberType()), valueType(value.MemberType()), pairs(NrbfClrType::KeyValuePair(key, value)) {
    const NrbfClrType dictionary = NrbfClrType::Dictionary(key, value);
    const NrbfClrType comparerClr = NrbfClrType::DefaultComparer(key);
    record = dictionary.RecordClass();
    memberType = dictionary.MemberType();
    pair = NrbfClrType::KeyValuePair(key, value).RecordClass();
    comparer = comparerClr.RecordClass();
    comparerType = comparerClr.MemberType();
}

// Needs the element type alone, so it makes no ArrayShape and spares joining the name of the array
// type.
NrbfValue NrbfCollections::MakeArray(const NrbfClrType& element, std::vector<NrbfValue> items) {
    return NrbfValue::Array(NrbfArray::Make(element.MemberType(), std::move(items)));
}

// Works out the shape on each call; for many lists of one element type, keep a ListShape and use
// the other overload.
NrbfValue NrbfCollections::MakeList(const NrbfClrType& element, std::vector<NrbfValue> items) {
    return MakeList(ListShape(element), std::move(items));
}

NrbfValue NrbfCollections::MakeHashSet(const NrbfClrType& element, std::vector<NrbfValue> items) {
    return MakeHashSet(HashSetShape(element), std::move(items));
}

NrbfValue NrbfCollections::MakeDictionary(const NrbfClrType& key, const NrbfClrType& value,
                                          std::vector<NrbfEntry> entries) {
    return MakeDictionary(DictionaryShape(key, value), std::move(entries));
}

NrbfValue NrbfCollections::MakeArray(const ArrayShape& shape, std::vector<NrbfValue> items) {
    return NrbfValue::Array(NrbfArray::Make(shape.elementType, std::move(items)));
}

NrbfValue NrbfCollections::MakeList(const ListShape& shape, std::vector<NrbfValue> items) {
    // Taken before the items are moved into the array, after which the vector no longer tells the
    // size.
    const auto size = static_cast<std::int32_t>(items.size());
    auto record = NrbfObject::Make(shape.record);
    record->Reserve(3);
    // The array is made exactly as long as the list: three items give _size 3 and _version 3. An
    // empty list still gets its _items array, unlike the sets and dictionaries below, since
    // ViewList insists on one.
    record->Add("_items", shape.items.arrayType, MakeArray(shape.items, std::move(items)))
        .Add("_size", Int32Type(), NrbfValue::Int32(size))
        .Add("_version", Int32Type(), NrbfValue::Int32(size));
    return NrbfValue::Object(std::move(record));
}

NrbfValue NrbfCollections::MakeHashSet(const HashSetShape& shape, std::vector<NrbfValue> items) {
    const auto count = static_cast<std::int32_t>(items.size());
    auto record = NrbfObject::Make(shape.record);
    record->Reserve(4);
    // The comparer is a record without members, as its class says all there is. Capacity reads
    // items.size() while the items are still in place: six items give Version 6 and Capacity 7.
    record->Add("Version", Int32Type(), NrbfValue::Int32(count))
        .Add("Comparer", shape.comparerType, NrbfValue::Object(NrbfObject::Make(shape.comparer)))
        .Add("Capacity", Int32Type(), NrbfValue::Int32(HashSizeFor(items.size())));
    // Leaving the member out is what ViewHashSet reads back as an empty set.
    if (!items.empty()) {
        record->Add("Elements", shape.elements.arrayType, MakeArray(shape.elements, std::move(items)));
    }
    return NrbfValue::Object(std::move(record));
}

NrbfValue NrbfCollections::MakeDictionary(const DictionaryShape& shape, std::vector<NrbfEntry> entries) {
    const auto count = static_cast<std::int32_t>(entries.size());
    auto record = NrbfObject::Make(shape.record);
    record->Reserve(4);
    record->Add("Version", Int32Type(), NrbfValue::Int32(count))
        .Add("Comparer", shape.comparerType, NrbfValue::Object(NrbfObject::Make(shape.comparer)))
        .Add("HashSize", Int32Type(), NrbfValue::Int32(HashSizeFor(entries.size())));
    if (!entries.empty()) {
        std::vector<NrbfValue> pairs;
        pairs.reserve(entries.size());
        // Taken by non-const reference, because each key and value is moved out into its pair.
        for (NrbfEntry& entry : entries) {
            // A struct, so that the pair counts as a value type. Key goes in before value, which
            // is where ViewDictionary looks first.
            auto kv = NrbfObject::MakeStruct(shape.pair);
            kv->Reserve(2);
            kv->Add("key", shape.keyType, std::move(entry.first)).Add("value", shape.valueType, std::move(entry.second));
            pairs.push_back(NrbfValue::Object(std::move(kv)));
        }
        record->Add("KeyValuePairs", shape.pairs.arrayType, MakeArray(shape.pairs, std::move(pairs)));
    }
    return NrbfValue::Object(std::move(record));
}

FormatResult<std::span<const NrbfValue>> NrbfCollections::ViewArray(const NrbfValue& value) {
    using Result = FormatResult<std::span<const NrbfValue>>;
    const NrbfArray* array = value.AsArray();
    if (!array) return Result::Fail("array expected, found " + value.Describe());
    return Result::Ok(array->Elements());
}

FormatResult<std::span<const NrbfValue>> NrbfCollections::ViewList(const NrbfValue& value) {
    using Result = FormatResult<std::span<const NrbfValue>>;
    const auto record = CollectionRecord(value, kListPrefix, "List");
    if (!record) return Result::Fail(record.Error());
    const auto size = CountMember(**record, "_size");
    if (!size) return Result::Fail(size.Error());
    const NrbfArray* items = (*record)->Get("_items").AsArray();
    if (!items) return Result::Fail((*record)->ClassName() + ": member _items is not an array");
    // A list may have spare slots, so a longer array is fine: _size 3 over four elements reads
    // three. _size 5 over four elements would run past the end and fails here.
    if (static_cast<std::size_t>(*size) > items->Size()) {
        return Result::Fail((*record)->ClassName() + ": _size " + std::to_string(*size) + " exceeds _items length " +
                            std::to_string(items->Size()));
    }
    // Cuts off the slots beyond the list's size, which would otherwise read as elements.
    return Result::Ok(std::span<const NrbfValue>(items->Elements()).first(static_cast<std::size_t>(*size)));
}

FormatResult<std::span<const NrbfValue>> NrbfCollections::ViewHashSet(const NrbfValue& value) {
    using Result = FormatResult<std::span<const NrbfValue>>;
    const auto record = CollectionRecord(value, kHashSetPrefix, "HashSet");
    if (!record) return Result::Fail(record.Error());
    // Get answers null both for a missing member and for one that holds null, so either reads as
    // an empty set. Version, Comparer and Capacity are not looked at.
    const NrbfValue& elements = (*record)->Get("Elements");
    if (elements.IsNull()) return Result::Ok({});  // the runtime leaves Elements out of an empty set
    const NrbfArray* array = elements.AsArray();
    if (!array) return Result::Fail((*record)->ClassName() + ": member Elements is not an array");
    return Result::Ok(array->Elements());
}

FormatResult<std::vector<NrbfCollections::EntryView>> NrbfCollections::ViewDictionary(const NrbfValue& value) {
    using Result = FormatResult<std::vector<EntryView>>;
    const auto record = CollectionRecord(value, kDictionaryPrefix, "Dictionary");
    if (!record) return Result::Fail(record.Error());
    const NrbfValue& pairs = (*record)->Get("KeyValuePairs");
    if (pairs.IsNull()) return Result::Ok({});  // the runtime leaves KeyValuePairs out of an empty map
    const NrbfArray* array = pairs.AsArray();
    if (!array) return Result::Fail((*record)->ClassName() + ": member KeyValuePairs is not an array");
    std::vector<EntryView> entries;
    entries.reserve(array->Size());
    for (const NrbfValue& element : array->Elements()) {
        const NrbfObject* pair = element.AsObject();
        // The hints are the positions MakeDictionary writes; members in another order are still
        // found by name. An element that is no object leaves both pointers null and fails below.
        const NrbfMember* key = pair ? pair->Find("key", 0) : nullptr;
        const NrbfMember* entry = pair ? pair->Find("value", 1) : nullptr;
        if (!key || !entry) {
            return Result::Fail((*record)->ClassName() + ": an entry of KeyValuePairs is not a key and value pair");
        }
        // These point into the pair's member list, so adding members to that pair may leave them
        // dangling.
        entries.push_back(EntryView{&key->value, &entry->value});
    }
    return Result::Ok(std::move(entries));
}

// Turns a span view into a vector that owns its values. The error is wrapped anew because the two
// result types differ.
template <typename Source>
static FormatResult<std::vector<NrbfValue>> Copied(const Source& view) {
    using Result = FormatResult<std::vector<NrbfValue>>;
    if (!view) return Result::Fail(view.Error());
    return Result::Ok(std::vector<NrbfValue>(view->begin(), view->end()));
}

FormatResult<std::vector<NrbfValue>> NrbfCollections::ReadArray(const NrbfValue& value) { return Copied(ViewArray(value)); }
FormatResult<std::vector<NrbfValue>> NrbfCollections::ReadList(const NrbfValue& value) { return Copied(ViewList(value)); }
FormatResult<std::vector<NrbfValue>> NrbfCollections::ReadHashSet(const NrbfValue& value) {
    return Copied(ViewHashSet(value));
}

FormatResult<std::vector<NrbfEntry>> NrbfCollections::ReadDictionary(const NrbfValue& value) {
    using Result = FormatResult<std::vector<NrbfEntry>>;
    const auto view = ViewDictionary(value);
    if (!view) return Result::Fail(view.Error());
    std::vector<NrbfEntry> entries;
    entries.reserve(view->size());
    // The view holds pointers rather than values, so Copied does not fit and each side is copied
    // through its pointer.
    for (const EntryView& entry : *view) entries.emplace_back(*entry.key, *entry.value);
    return Result::Ok(std::move(entries));
}

}  // namespace engine
