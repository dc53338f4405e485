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
// A Shape holds the names and member types of one kind of collection, worked out once: they
// join long generic type names, and a save holds hundreds of collections of a few kinds. The
// View readers answer spans and pointers into the graph instead of copies; they live as long
// as the graph does.

#include "engine/format/FormatResult.h"
#include "engine/format/NrbfClrType.h"
#include "engine/format/NrbfValue.h"

#include <span>
#include <utility>
#include <vector>

namespace engine {

using NrbfEntry = std::pair<NrbfValue, NrbfValue>;

class NrbfCollections {
public:
    struct ArrayShape {
        explicit ArrayShape(const NrbfClrType& element);
        NrbfType elementType;  // how the elements are declared
        NrbfType arrayType;    // how a member holding the array is declared
    };
    struct ListShape {
        explicit ListShape(const NrbfClrType& element);
        ArrayShape items;
        NrbfClassNamePtr record;
        NrbfType memberType = NrbfType::Object();  // how a member holding the list is declared
    };
    struct HashSetShape {
        explicit HashSetShape(const NrbfClrType& element);
        ArrayShape elements;
        NrbfClassNamePtr record;
        NrbfClassNamePtr comparer;
        NrbfType comparerType = NrbfType::Object();
        NrbfType memberType = NrbfType::Object();
    };
    struct DictionaryShape {
        DictionaryShape(const NrbfClrType& key, const NrbfClrType& value);
        NrbfType keyType;
        NrbfType valueType;
        ArrayShape pairs;
        NrbfClassNamePtr record;
        NrbfClassNamePtr pair;
        NrbfClassNamePtr comparer;
        NrbfType comparerType = NrbfType::Object();
        NrbfType memberType = NrbfType::Object();
    };
    struct EntryView {
        const NrbfValue* key;
        const NrbfValue* value;
    };

    /// The hash size the runtime gives a map or set of `count` entries (0 when empty): a prime
    /// that holds them.
    static std::int32_t HashSizeFor(std::size_t count);

    // Each value must fit the declared element, key or value type (the writer checks).
    static NrbfValue MakeArray(const NrbfClrType& element, std::vector<NrbfValue> items);
    static NrbfValue MakeList(const NrbfClrType& element, std::vector<NrbfValue> items);
    static NrbfValue MakeHashSet(const NrbfClrType& element, std::vector<NrbfValue> items);
    static NrbfValue MakeDictionary(const NrbfClrType& key, const NrbfClrType& value, std::vector<NrbfEntry> entries);
    static NrbfValue MakeArray(const ArrayShape& shape, std::vector<NrbfValue> items);
    static NrbfValue MakeList(const ListShape& shape, std::vector<NrbfValue> items);
    static NrbfValue MakeHashSet(const HashSetShape& shape, std::vector<NrbfValue> items);
    static NrbfValue MakeDictionary(const DictionaryShape& shape, std::vector<NrbfEntry> entries);

    // Elements in stream order (the order the runtime enumerates them after reading).
    static FormatResult<std::vector<NrbfValue>> ReadArray(const NrbfValue& value);
    static FormatResult<std::vector<NrbfValue>> ReadList(const NrbfValue& value);
    static FormatResult<std::vector<NrbfValue>> ReadHashSet(const NrbfValue& value);
    static FormatResult<std::vector<NrbfEntry>> ReadDictionary(const NrbfValue& value);
    // The same checks and errors, without copying the values.
    static FormatResult<std::span<const NrbfValue>> ViewArray(const NrbfValue& value);
    static FormatResult<std::span<const NrbfValue>> ViewList(const NrbfValue& value);
    static FormatResult<std::span<const NrbfValue>> ViewHashSet(const NrbfValue& value);
    static FormatResult<std::vector<EntryView>> ViewDictionary(const NrbfValue& value);
};

}  // namespace engine
