#include "engine/format/NrbfCollections.h"

#include "engine/format/NrbfArray.h"
#include "engine/format/NrbfObject.h"

#include <string_view>

namespace engine {
namespace {

constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[";
constexpr std::string_view kHashSetPrefix = "System.Collections.Generic.HashSet`1[";
constexpr std::string_view kDictionaryPrefix = "System.Collections.Generic.Dictionary`2[";

// The runtime sizes hash tables to a prime; any prime that holds the entries reads back alike.
std::int32_t HashSizeFor(std::size_t count) {
    if (count == 0) return 0;
    auto isPrime = [](std::size_t n) {
        for (std::size_t d = 2; d * d <= n; ++d) {
            if (n % d == 0) return false;
        }
        return true;
    };
    std::size_t size = count < 3 ? 3 : count;
    while (!isPrime(size)) ++size;
    return static_cast<std::int32_t>(size);
}

NrbfValue Comparer(const NrbfClrType& element) {
    const NrbfClrType comparer = NrbfClrType::DefaultComparer(element);
    return NrbfValue::Object(NrbfObject::Make(comparer.FullName(), comparer.RecordLibrary()));
}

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

FormatResult<std::int32_t> CountMember(const NrbfObject& record, std::string_view name) {
    const std::optional<std::int32_t> count = record.Get(name).AsInt32();
    if (!count || *count < 0) {
        return FormatResult<std::int32_t>::Fail(record.ClassName() + ": member " + std::string(name) +
                                                " is missing or not a count");
    }
    return FormatResult<std::int32_t>::Ok(*count);
}

}  // namespace

NrbfValue NrbfCollections::MakeArray(const NrbfClrType& element, std::vector<NrbfValue> items) {
    return NrbfValue::Array(NrbfArray::Make(element.MemberType(), std::move(items)));
}

NrbfValue NrbfCollections::MakeList(const NrbfClrType& element, std::vector<NrbfValue> items) {
    const NrbfClrType list = NrbfClrType::List(element);
    const NrbfClrType arrayType = NrbfClrType::ArrayOf(element);
    const auto size = static_cast<std::int32_t>(items.size());
    auto record = NrbfObject::Make(list.FullName(), list.RecordLibrary());
    record->Add("_items", arrayType, MakeArray(element, std::move(items)))
        .Add("_size", NrbfType::Primitive(NrbfPrimitiveType::Int32), NrbfValue::Int32(size))
        .Add("_version", NrbfType::Primitive(NrbfPrimitiveType::Int32), NrbfValue::Int32(size));
    return NrbfValue::Object(std::move(record));
}

NrbfValue NrbfCollections::MakeHashSet(const NrbfClrType& element, std::vector<NrbfValue> items) {
    const NrbfClrType set = NrbfClrType::HashSet(element);
    const NrbfType int32 = NrbfType::Primitive(NrbfPrimitiveType::Int32);
    const auto count = static_cast<std::int32_t>(items.size());
    auto record = NrbfObject::Make(set.FullName(), set.RecordLibrary());
    record->Add("Version", int32, NrbfValue::Int32(count))
        .Add("Comparer", NrbfClrType::DefaultComparer(element), Comparer(element))
        .Add("Capacity", int32, NrbfValue::Int32(HashSizeFor(items.size())));
    if (!items.empty()) {
        record->Add("Elements", NrbfClrType::ArrayOf(element), MakeArray(element, std::move(items)));
    }
    return NrbfValue::Object(std::move(record));
}

NrbfValue NrbfCollections::MakeDictionary(const NrbfClrType& key, const NrbfClrType& value,
                                          std::vector<NrbfEntry> entries) {
    const NrbfClrType dictionary = NrbfClrType::Dictionary(key, value);
    const NrbfClrType pair = NrbfClrType::KeyValuePair(key, value);
    const NrbfType int32 = NrbfType::Primitive(NrbfPrimitiveType::Int32);
    const auto count = static_cast<std::int32_t>(entries.size());
    auto record = NrbfObject::Make(dictionary.FullName(), dictionary.RecordLibrary());
    record->Add("Version", int32, NrbfValue::Int32(count))
        .Add("Comparer", NrbfClrType::DefaultComparer(key), Comparer(key))
        .Add("HashSize", int32, NrbfValue::Int32(HashSizeFor(entries.size())));
    if (!entries.empty()) {
        std::vector<NrbfValue> pairs;
        pairs.reserve(entries.size());
        for (NrbfEntry& entry : entries) {
            auto kv = NrbfObject::MakeStruct(pair.FullName(), pair.RecordLibrary());
            kv->Add("key", key, std::move(entry.first)).Add("value", value, std::move(entry.second));
            pairs.push_back(NrbfValue::Object(std::move(kv)));
        }
        record->Add("KeyValuePairs", NrbfClrType::ArrayOf(pair), MakeArray(pair, std::move(pairs)));
    }
    return NrbfValue::Object(std::move(record));
}

FormatResult<std::vector<NrbfValue>> NrbfCollections::ReadArray(const NrbfValue& value) {
    const NrbfArray* array = value.AsArray();
    if (!array) return FormatResult<std::vector<NrbfValue>>::Fail("array expected, found " + value.Describe());
    return FormatResult<std::vector<NrbfValue>>::Ok(array->Elements());
}

FormatResult<std::vector<NrbfValue>> NrbfCollections::ReadList(const NrbfValue& value) {
    using Result = FormatResult<std::vector<NrbfValue>>;
    const auto record = CollectionRecord(value, kListPrefix, "List");
    if (!record) return Result::Fail(record.Error());
    const auto size = CountMember(**record, "_size");
    if (!size) return Result::Fail(size.Error());
    const NrbfArray* items = (*record)->Get("_items").AsArray();
    if (!items) return Result::Fail((*record)->ClassName() + ": member _items is not an array");
    if (static_cast<std::size_t>(*size) > items->Size()) {
        return Result::Fail((*record)->ClassName() + ": _size " + std::to_string(*size) + " exceeds _items length " +
                            std::to_string(items->Size()));
    }
    const auto& all = items->Elements();
    return Result::Ok(std::vector<NrbfValue>(all.begin(), all.begin() + *size));
}

FormatResult<std::vector<NrbfValue>> NrbfCollections::ReadHashSet(const NrbfValue& value) {
    using Result = FormatResult<std::vector<NrbfValue>>;
    const auto record = CollectionRecord(value, kHashSetPrefix, "HashSet");
    if (!record) return Result::Fail(record.Error());
    const NrbfValue& elements = (*record)->Get("Elements");
    if (elements.IsNull()) return Result::Ok({});  // the runtime leaves Elements out of an empty set
    const NrbfArray* array = elements.AsArray();
    if (!array) return Result::Fail((*record)->ClassName() + ": member Elements is not an array");
    return Result::Ok(array->Elements());
}

FormatResult<std::vector<NrbfEntry>> NrbfCollections::ReadDictionary(const NrbfValue& value) {
    using Result = FormatResult<std::vector<NrbfEntry>>;
    const auto record = CollectionRecord(value, kDictionaryPrefix, "Dictionary");
    if (!record) return Result::Fail(record.Error());
    const NrbfValue& pairs = (*record)->Get("KeyValuePairs");
    if (pairs.IsNull()) return Result::Ok({});  // the runtime leaves KeyValuePairs out of an empty map
    const NrbfArray* array = pairs.AsArray();
    if (!array) return Result::Fail((*record)->ClassName() + ": member KeyValuePairs is not an array");
    std::vector<NrbfEntry> entries;
    entries.reserve(array->Size());
    for (const NrbfValue& element : array->Elements()) {
        const NrbfObject* pair = element.AsObject();
        if (!pair || !pair->Has("key") || !pair->Has("value")) {
            return Result::Fail((*record)->ClassName() + ": an entry of KeyValuePairs is not a key and value pair");
        }
        entries.emplace_back(pair->Get("key"), pair->Get("value"));
    }
    return Result::Ok(std::move(entries));
}

}  // namespace engine
