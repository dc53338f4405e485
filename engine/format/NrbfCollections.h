#pragma once
// NrbfCollections: the .NET runtime's generic collections as class records, laid out as the
// runtime's binary formatter writes them, and read back from such records:
//   Dictionary<K,V>: Version, Comparer, HashSize and, unless empty, KeyValuePairs (an array
//                    of KeyValuePair<K,V> structs with members key and value);
//   List<T>:         _items (an array, possibly longer than the list), _size, _version;
//   HashSet<T>:      Version, Comparer, Capacity and, unless empty, Elements (a T[]).
// Readers check the class and the members they need and report a clear error for a record
// that is not the collection asked for (wrong class, missing or mistyped member, a size that
// does not fit its array). A null value is an error too: callers test IsNull() first when a
// missing collection is allowed.

#include "engine/format/FormatResult.h"
#include "engine/format/NrbfClrType.h"
#include "engine/format/NrbfValue.h"

#include <utility>
#include <vector>

namespace engine {

using NrbfEntry = std::pair<NrbfValue, NrbfValue>;

class NrbfCollections {
public:
    // Each value must fit the declared element, key or value type (the writer checks).
    static NrbfValue MakeArray(const NrbfClrType& element, std::vector<NrbfValue> items);
    static NrbfValue MakeList(const NrbfClrType& element, std::vector<NrbfValue> items);
    static NrbfValue MakeHashSet(const NrbfClrType& element, std::vector<NrbfValue> items);
    static NrbfValue MakeDictionary(const NrbfClrType& key, const NrbfClrType& value, std::vector<NrbfEntry> entries);

    // Elements in stream order (the order the runtime enumerates them after reading).
    static FormatResult<std::vector<NrbfValue>> ReadArray(const NrbfValue& value);
    static FormatResult<std::vector<NrbfValue>> ReadList(const NrbfValue& value);
    static FormatResult<std::vector<NrbfValue>> ReadHashSet(const NrbfValue& value);
    static FormatResult<std::vector<NrbfEntry>> ReadDictionary(const NrbfValue& value);
};

}  // namespace engine
