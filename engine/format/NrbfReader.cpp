/*
 * Decodes an MS-NRBF byte stream into a graph of records and arrays. Read makes one Parser per
 * stream, whose Run goes through the header, the top-level records, the references and finally a
 * walk for depth and cycles, in that order. Each node is entered under its id and kept in a list;
 * a reference leaves a null and a fixup, as its target may come later. Failures travel as
 * ReadError inside the parser, and Read turns them into a failed result after cutting the links of
 * the half-built graph.
 */
#include "engine/format/NrbfReader.h"

#include "engine/format/NrbfArray.h"
#include "engine/format/NrbfNodeTable.h"
#include "engine/format/NrbfObject.h"
#include "engine/format/NrbfRecordType.h"

#include <bit>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {
namespace {

// A type of its own, so that Read catches the parser's complaints and not other runtime errors.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One member type layout, kept by object id so that ClassWithId records can reuse it. Every
// record of the layout shares its class names.
struct ClassMetadata {
    NrbfClassNamePtr record;
    std::vector<std::string> names;
    std::vector<NrbfType> types;
    // Found out once for the layout and passed on to each of its records, which then need no
    // comparison of their own.
    bool uniqueNames = false;
};

// Where a value is being read: a member of a record or an element of an array. The text for
// an error message is only built when there is an error.
struct Site {
    NrbfObject* object = nullptr;  // either a member of this record...
    NrbfArray* array = nullptr;    // ...or an element of this array
    std::size_t index = 0;
    // Points into the class layout or the array, which the parser keeps until the end, because
    // fixups read it after the last record.
    const NrbfType* declared = nullptr;

    std::string Describe() const {
        if (object) return "member " + object->Members()[index].name + " of " + object->ClassName();
        return "an element of a " + declared->Describe() + " array";
    }
};

// A MemberReference waiting for the whole stream: ids may point forward. Its site stays
// valid because the parser holds every node it made (objects_, arrays_).
struct Fixup {
    Site site;
    std::int32_t id;
};

// What an object id stands for. A string written in place is not copied into the table: the
// entry points at the member or element that holds it.
struct IdEntry {
    // Holds objects, arrays and top-level strings; for a string written in place it stays null and
    // the pointers below are used.
    NrbfValue value;
    const NrbfObject* object = nullptr;
    const NrbfArray* array = nullptr;
    std::size_t index = 0;
    std::shared_ptr<const ClassMetadata> metadata;  // for the ids of class records

    // A string in place can be read only after its member or element has been set. Fixups run
    // after the whole parse, so by then it has.
    const NrbfValue& Value() const {
        if (object) return object->Members()[index].value;
        if (array) return array->Elements()[index];
        return value;
    }
};

// The ids of a stream. Writers number their records 1, 2, 3...: such ids index a vector. Ids
// that no stream of this size could reach by counting go to a hash map.
class IdTable {
public:
    // A record with an id takes at least a few bytes; reserving for one in 32 bytes keeps the
    // entries from being moved over and over without trusting what the stream claims.
    explicit IdTable(std::size_t denseLimit) : denseLimit_(denseLimit) { entries_.reserve(denseLimit / 32); }

    // Slots count from 1 so that 0 can mean no entry: if id 7 came first, dense_[7] is 1 and leads
    // to entries_[0]. The pointer is good until the next Insert, which may move the entries.
    IdEntry* Find(std::int32_t id) {
        std::uint32_t slot = 0;
        if (IsDense(id)) {
            const auto at = static_cast<std::size_t>(id);
            slot = at < dense_.size() ? dense_[at] : 0;
        } else if (const auto found = sparse_.find(id); found != sparse_.end()) {
            slot = found->second;
        }
        return slot ? &entries_[slot - 1] : nullptr;
    }

    // The id must be new. The reference is good until the next Insert.
    IdEntry& Insert(std::int32_t id) {
        // Added first, so that the new size is already the entry's number plus 1.
        entries_.emplace_back();
        const auto slot = static_cast<std::uint32_t>(entries_.size());
        if (IsDense(id)) {
            const auto at = static_cast<std::size_t>(id);
            // Doubling keeps ids that count upwards from resizing each time, and the cap keeps
            // index denseLimit_ as the last. With a limit of 100 and 40 slots, id 41 grows the
            // vector to 80 and id 90 then to 101.
            if (at >= dense_.size()) dense_.resize(std::min(denseLimit_ + 1, std::max(at + 1, 2 * dense_.size())), 0);
            dense_[at] = slot;
        } else {
            sparse_.emplace(id, slot);
        }
        return entries_.back();
    }

private:
    // Negative ids are valid in a stream and land in the hash map, as do those above the limit.
    bool IsDense(std::int32_t id) const { return id > 0 && static_cast<std::size_t>(id) <= denseLimit_; }

    std::size_t denseLimit_;
    std::vector<std::uint32_t> dense_;  // entry number + 1; 0 for none
    std::unordered_map<std::int32_t, std::uint32_t> sparse_;
    std::vector<IdEntry> entries_;
};

// What a walk over the graph knows of a node: met, and then all its children walked.
enum class Mark : std::uint8_t { None, Entered, Finished };
using NodeMarks = NrbfNodeTable<Mark>;

// One parse of one stream: the read position, the running totals and the node lists are never
// reset, so an instance serves a single Run. Sub-readers take up where pos_ stands, so the order
// of their calls is the order of the bytes.
class Parser {
public:
    // The stream's byte count serves as the dense limit, as a record with an id takes more than
    // one byte.
    Parser(std::span<const std::uint8_t> bytes, const NrbfLimits& limits)
        : bytes_(bytes), limits_(limits), table_(bytes.size()) {}

    NrbfValue Run() {
        const std::int32_t rootId = ReadHeader();
        ReadTopLevelRecords();  // bytes after MessageEnd are not part of the message: the runtime leaves them
        ApplyFixups();
        // Looked up only now, since the root's record may stand anywhere among the top-level
        // records or inside one of them.
        const IdEntry* root = table_.Find(rootId);
        if (!root) Fail("the root object " + std::to_string(rootId) + " is not in the stream");
        // Taken before the links are cut: a root written in place inside a record it does not
        // reach would read as null afterwards.
        const NrbfValue value = Boxed(root->Value());
        // Sized for the nodes known so far, so the walk need not grow the table.
        NodeMarks reachable(objects_.size() + arrays_.size());
        CheckGraph(value, 0, reachable);
        // Records the root does not reach may still form cycles; usually it reaches them all.
        if (reachable.Size() != objects_.size() + arrays_.size()) BreakLinks(&reachable);
        return value;
    }

    // The place after the last byte consumed, not the start of the record at fault. Errors from
    // the fixups and the graph walk give the place just behind MessageEnd.
    std::size_t Offset() const { return pos_; }

    // A root is always boxed, as the runtime reads it: a struct written in place inside another
    // record comes back as an object of its own, so it writes out and reads back the same.
    static NrbfValue Boxed(const NrbfValue& value) {
        // Classes, arrays and strings pass through unchanged; only a struct is rebuilt.
        const NrbfObject* object = value.AsObject();
        if (!object || !object->IsValueType()) return value;
        // The copy shares the names and takes over the member values. It is not put in objects_,
        // and need not be: no node points to it, so it cannot be part of a cycle.
        auto boxed = std::make_shared<NrbfObject>(object->Names(), false);
        boxed->Reserve(object->Members().size());
        for (const NrbfMember& member : object->Members()) boxed->Add(member.name, member.type, member.value);
        return NrbfValue::Object(std::move(boxed));
    }

    // Shared nodes in a reference cycle would never be freed: after a failure every link of the
    // half-built graph is cut, after success those of the nodes outside `keep`.
    void BreakLinks(const NodeMarks* keep = nullptr) {
        // Links are set to null but the nodes stay in the lists, which own them, so none is
        // destroyed while the loops run.
        for (const auto& object : objects_) {
            if (keep && keep->Find(object.get())) continue;
            for (std::size_t i = 0; i < object->Members().size(); ++i) object->SetValue(i, NrbfValue());
        }
        for (const auto& array : arrays_) {
            if (keep && keep->Find(array.get())) continue;
            for (std::size_t i = 0; i < array->Size(); ++i) array->SetElement(i, NrbfValue());
        }
    }

private:
    [[noreturn]] void Fail(const std::string& message) const { throw ReadError(message); }

    // --- bytes ---
    void Need(std::size_t count) const {
        // Compared by subtraction, so that a huge count cannot wrap around. This holds because
        // pos_ never passes the end: reads ask here before they advance.
        if (count > bytes_.size() - pos_) Fail("truncated stream: " + std::to_string(count) + " more bytes needed");
    }
    std::uint8_t U8() {
        Need(1);
        return bytes_[pos_++];
    }
    template <typename T>
    T Little() {
        // Builds the value byte by byte, lowest first, whatever the byte order of the machine:
        // 0x2C 0x01 gives 0x012C, which is 300. The bits gather in an unsigned type so that the
        // shifts never touch a sign.
        Need(sizeof(T));
        std::make_unsigned_t<T> bits = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            bits |= static_cast<std::make_unsigned_t<T>>(static_cast<std::make_unsigned_t<T>>(bytes_[pos_ + i]) << (8 * i));
        }
        pos_ += sizeof(T);
        return static_cast<T>(bits);
    }
    std::int32_t I32() { return Little<std::int32_t>(); }

    std::int32_t Count(const char* what) {
        const std::int32_t count = I32();
        // Callers cast the count to size_t, where a negative number would become an enormous one.
        if (count < 0) Fail(std::string("negative ") + what);
        return count;
    }

    // The length comes in groups of seven bits, lowest first, and a set high bit says that another
    // byte follows: 0xAC 0x02 is 44 + (2 << 7) = 300.
    std::string LengthPrefixed() {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            const std::uint8_t part = U8();
            // The fifth byte may add three bits at most, 28 + 3 = 31, so the length fits a signed
            // Int32. A continuation bit also exceeds 0x07, so the loop ends here at the latest.
            if (shift == 28 && part > 0x07) Fail("string length out of range");
            length |= static_cast<std::uint32_t>(part & 0x7F) << shift;
            if ((part & 0x80) == 0) break;
        }
        // Asked before the string is made, so a false length fails without an allocation.
        Need(length);
        std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        return text;
    }

    void ChargeString(std::size_t size) {
        stringBytes_ += size;
        if (stringBytes_ > limits_.maxStringBytes) Fail("more string data than the reader allows");
    }
    void ChargeValues(std::size_t count) {
        // values_ never exceeds the limit, so the subtraction cannot wrap.
        if (count > limits_.maxValues - values_) Fail("more members and elements than the reader allows");
        values_ += count;
    }
    void CheckDepth(int depth) const {
        // The outermost record has depth 0 and the limit itself is still allowed, so a maxDepth of
        // 64 admits depths 0 to 64.
        if (depth > limits_.maxDepth) Fail("objects nest deeper than " + std::to_string(limits_.maxDepth) + " levels");
    }

    NrbfPrimitiveType PrimitiveKind() {
        const auto type = static_cast<NrbfPrimitiveType>(U8());
        if (!IsSupportedPrimitive(type)) {
            Fail("unsupported primitive type " + std::string(PrimitiveName(type)) + " (" +
                 std::to_string(static_cast<int>(type)) + ")");
        }
        return type;
    }

    // Decodes one UTF-8 character of one to three bytes into a single UTF-16 unit.
    char16_t Utf8Char() {
        const std::uint8_t lead = U8();
        if (lead < 0x80) return lead;
        // A stray continuation byte gives -1, and so does the lead of a four-byte sequence, whose
        // character would not fit one char16_t.
        const int extra = (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : -1;
        if (extra < 0) Fail("malformed Char");
        // Keeps the payload bits of the lead, then each further byte adds six: 0xE2 0x82 0xAC goes
        // from 0x2 to 0x82 to 0x20AC.
        std::uint32_t code = lead & (extra == 1 ? 0x1F : 0x0F);
        for (int i = 0; i < extra; ++i) {
            const std::uint8_t next = U8();
            if ((next & 0xC0) != 0x80) Fail("malformed Char");
            code = (code << 6) | (next & 0x3F);
        }
        // Refuses characters spelled longer than needed, and surrogates: 0xC1 0x81 would decode to
        // 0x41, which fits in one byte.
        if ((extra == 1 && code < 0x80) || (extra == 2 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF)))) {
            Fail("malformed Char");
        }
        return static_cast<char16_t>(code);
    }

    // Reads the bare value; its type comes from the declaration or from a type byte the caller has
    // already consumed.
    NrbfValue Primitive(NrbfPrimitiveType type) {
        switch (type) {
            case NrbfPrimitiveType::Boolean: {
                // As the runtime reads it: any byte but 0 is true.
                return NrbfValue::Bool(U8() != 0);
            }
            case NrbfPrimitiveType::Byte: return NrbfValue::Byte(U8());
            case NrbfPrimitiveType::SByte: return NrbfValue::SByte(static_cast<std::int8_t>(U8()));
            case NrbfPrimitiveType::Char: return NrbfValue::Char(Utf8Char());
            case NrbfPrimitiveType::Int16: return NrbfValue::Int16(Little<std::int16_t>());
            case NrbfPrimitiveType::UInt16: return NrbfValue::UInt16(Little<std::uint16_t>());
            case NrbfPrimitiveType::Int32: return NrbfValue::Int32(Little<std::int32_t>());
            case NrbfPrimitiveType::UInt32: return NrbfValue::UInt32(Little<std::uint32_t>());
            case NrbfPrimitiveType::Int64: return NrbfValue::Int64(Little<std::int64_t>());
            case NrbfPrimitiveType::UInt64: return NrbfValue::UInt64(Little<std::uint64_t>());
            case NrbfPrimitiveType::Single: return NrbfValue::Single(std::bit_cast<float>(Little<std::uint32_t>()));
            case NrbfPrimitiveType::Double: return NrbfValue::Double(std::bit_cast<double>(Little<std::uint64_t>()));
            default: Fail("unsupported primitive type");
        }
    }

    // The fewest bytes one value can take, for checking array lengths. Char falls under 1, because
    // its UTF-8 form may be a single byte.
    static std::size_t MinimumSize(NrbfPrimitiveType type) {
        switch (type) {
            case NrbfPrimitiveType::Int16:
            case NrbfPrimitiveType::UInt16: return 2;
            case NrbfPrimitiveType::Int32:
            case NrbfPrimitiveType::UInt32:
            case NrbfPrimitiveType::Single: return 4;
            case NrbfPrimitiveType::Int64:
            case NrbfPrimitiveType::UInt64:
            case NrbfPrimitiveType::Double: return 8;
            default: return 1;
        }
    }

    // --- ids ---
    std::int32_t NewId() {
        // Checks the id but does not enter it; the caller inserts it before any nested record is
        // read, so that a nested record cannot take the same id.
        const std::int32_t id = I32();
        if (id == 0) Fail("object id 0");
        if (table_.Find(id)) Fail("object id " + std::to_string(id) + " used twice");
        return id;
    }

    const std::string& Library(std::int32_t id) const {
        const auto found = libraries_.find(id);
        // A library must be declared before the first type that names it; unlike object ids, these
        // are not resolved later.
        if (found == libraries_.end()) Fail("unknown library id " + std::to_string(id));
        return found->second;
    }

    // --- records ---
    std::int32_t ReadHeader() {
        if (U8() != static_cast<std::uint8_t>(NrbfRecordType::SerializedStreamHeader)) {
            Fail("not an MS-NRBF stream (no stream header)");
        }
        const std::int32_t rootId = I32();
        I32();  // header id: unused by object graphs
        const std::int32_t major = I32();
        const std::int32_t minor = I32();
        if (major != 1 || minor != 0) Fail("unsupported format version");
        if (rootId == 0) Fail("root id 0");
        return rootId;
    }

    // Only MessageEnd ends the loop, so a stream that stops without it fails as truncated in U8.
    void ReadTopLevelRecords() {
        for (;;) {
            const auto type = static_cast<NrbfRecordType>(U8());
            if (type == NrbfRecordType::MessageEnd) return;
            if (type == NrbfRecordType::BinaryLibrary) {
                ReadLibrary();
                continue;
            }
            const NrbfValue value = ReadRecordBody(type, 0, nullptr);
            // A null or a bare primitive has no id, so nothing could ever refer to it.
            if (value.IsNull() || value.Primitive()) Fail("a top-level record without an object id");
        }
    }

    static bool UniqueNames(const std::vector<std::string>& names) {
        // Up to 16 names take at most 120 comparisons and no allocation; longer lists go through a
        // hash set.
        if (names.size() <= 16) {
            for (std::size_t i = 0; i < names.size(); ++i) {
                for (std::size_t j = 0; j < i; ++j) {
                    if (names[i] == names[j]) return false;
                }
            }
            return true;
        }
        // The views point into the names, which outlive the set.
        std::unordered_set<std::string_view> seen;
        seen.reserve(names.size());
        for (const std::string& name : names) {
            if (!seen.insert(name).second) return false;
        }
        return true;
    }

    void ReadLibrary() {
        const std::int32_t id = I32();
        // Library ids have a table of their own, so one may equal an object id.
        if (id == 0 || libraries_.contains(id)) Fail("library id " + std::to_string(id) + " is 0 or used twice");
        std::string name = LengthPrefixed();
        if (name.empty()) Fail("a library without a name");  // empty stands for the core library
        libraries_.emplace(id, std::move(name));
    }

    // A value where a record stands: a non-primitive member, an array element or a top-level record.
    // A MemberReference gives null here and leaves a fixup for `site` (null at the top level).
    // Class records written in place (with a site) are structs: that is how the runtime writes them.
    NrbfValue ReadRecordBody(NrbfRecordType type, int depth, const Site* site) {
        const bool inPlace = site != nullptr;
        switch (type) {
            case NrbfRecordType::ObjectNull: return NrbfValue::Null();
            case NrbfRecordType::MemberReference: {
                const std::int32_t id = I32();
                if (!site) Fail("a reference at the top level");
                // The site is copied, because the caller's is a local that is gone when the fixups
                // run. Until then the place holds null.
                fixups_.push_back(Fixup{*site, id});
                return NrbfValue::Null();
            }
            case NrbfRecordType::MemberPrimitiveTyped: return Primitive(PrimitiveKind());
            case NrbfRecordType::BinaryObjectString: {
                const std::int32_t id = NewId();
                std::string text = LengthPrefixed();
                ChargeString(text.size());
                // Entered before the string reaches its place: the entry records only where it
                // will be, and the caller stores it there on return.
                IdEntry& entry = table_.Insert(id);
                if (site) {
                    entry.object = site->object;
                    entry.array = site->array;
                    entry.index = site->index;
                    return NrbfValue::String(std::move(text));
                }
                entry.value = NrbfValue::String(std::move(text));
                return entry.value;
            }
            case NrbfRecordType::ClassWithId: return ReadClassWithId(inPlace, depth);
            // The flag says whether a library id follows the member types; a system class has none
            // and gets an empty library.
            case NrbfRecordType::SystemClassWithMembersAndTypes: return ReadClassWithTypes(false, inPlace, depth);
            case NrbfRecordType::ClassWithMembersAndTypes: return ReadClassWithTypes(true, inPlace, depth);
            case NrbfRecordType::BinaryArray: return ReadBinaryArray(depth);
            case NrbfRecordType::ArraySinglePrimitive: return ReadArraySinglePrimitive(depth);
            case NrbfRecordType::ArraySingleObject: return ReadArraySingle(NrbfType::Object(), depth);
            case NrbfRecordType::ArraySingleString: return ReadArraySingle(NrbfType::String(), depth);
            // Runs of nulls end up here as well when they stand for a member or at the top level,
            // since only ReadElements consumes them.
            default:
                Fail("unexpected record type " + std::to_string(static_cast<int>(type)) + " in " +
                     (site ? site->Describe() : std::string("a top-level record")));
        }
    }

    NrbfValue ReadValueAt(const NrbfType& declared, int depth, const Site& site) {
        // A primitive of declared type has no record type byte in front, so none may be read.
        if (declared.Binary() == NrbfBinaryType::Primitive) return Primitive(declared.PrimitiveKind());
        auto type = static_cast<NrbfRecordType>(U8());
        // Library records may stand right before the value whose type needs them, and are taken in
        // without counting as the value.
        while (type == NrbfRecordType::BinaryLibrary) {
            ReadLibrary();
            type = static_cast<NrbfRecordType>(U8());
        }
        NrbfValue value = ReadRecordBody(type, depth, &site);
        // A reference is still null at this point, so this checks only the null; ApplyFixups
        // checks the target against the same declaration.
        if (!value.Fits(declared)) {
            Fail(site.Describe() + " is declared " + declared.Describe() + " but holds " + value.Describe());
        }
        return value;
    }

    // Reads what follows a type byte: a primitive type for primitives and their arrays, a name for
    // a system class, a name and library id for a class, and nothing for the rest.
    NrbfType MemberTypeInfo(NrbfBinaryType binary) {
        switch (binary) {
            case NrbfBinaryType::Primitive: return NrbfType::Primitive(PrimitiveKind());
            case NrbfBinaryType::PrimitiveArray: return NrbfType::PrimitiveArray(PrimitiveKind());
            case NrbfBinaryType::String: return NrbfType::String();
            case NrbfBinaryType::Object: return NrbfType::Object();
            case NrbfBinaryType::ObjectArray: return NrbfType::ObjectArray();
            case NrbfBinaryType::StringArray: return NrbfType::StringArray();
            case NrbfBinaryType::SystemClass: return NrbfType::SystemClass(LengthPrefixed());
            case NrbfBinaryType::Class: {
                // Read in a statement of its own, because C++ does not fix the order in which
                // arguments are evaluated and the name must be consumed before the library id.
                std::string name = LengthPrefixed();
                return NrbfType::Class(std::move(name), Library(I32()));
            }
        }
        Fail("unknown member type");
    }

    NrbfBinaryType BinaryTypeByte() {
        const std::uint8_t b = U8();
        // Relies on PrimitiveArray having the highest value of the enum.
        if (b > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray)) Fail("unknown member type " + std::to_string(b));
        return static_cast<NrbfBinaryType>(b);
    }

    NrbfValue ReadClassWithTypes(bool withLibrary, bool valueType, int depth) {
        CheckDepth(depth);
        const std::int32_t id = NewId();
        auto metadata = std::make_shared<ClassMetadata>();
        std::string className = LengthPrefixed();
        const std::int32_t count = Count("member count");
        // Also refuses a false count before any memory is reserved for it.
        Need(static_cast<std::size_t>(count));  // every member has at least a name length and a type byte
        ChargeValues(static_cast<std::size_t>(count));
        metadata->names.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) metadata->names.push_back(LengthPrefixed());
        std::vector<NrbfBinaryType> binaries;
        // The type bytes of all members come first and their details after, so one pass cannot
        // read both.
        for (std::int32_t i = 0; i < count; ++i) binaries.push_back(BinaryTypeByte());
        metadata->types.reserve(binaries.size());
        for (const NrbfBinaryType binary : binaries) metadata->types.push_back(MemberTypeInfo(binary));
        std::string library = withLibrary ? Library(I32()) : std::string();
        metadata->record = MakeClassName(std::move(className), std::move(library));
        metadata->uniqueNames = UniqueNames(metadata->names);
        // Entered before the members are read, since a member may itself be a ClassWithId that
        // names this layout.
        table_.Insert(id).metadata = metadata;
        return ReadMembers(id, *metadata, valueType, depth);
    }

    NrbfValue ReadClassWithId(bool valueType, int depth) {
        CheckDepth(depth);
        const std::int32_t id = NewId();
        const std::int32_t metadataId = I32();
        const IdEntry* found = table_.Find(metadataId);
        // The layout must have been read already. The id may belong to another ClassWithId record,
        // as each one stores the shared layout under its own id.
        if (!found || !found->metadata) Fail("ClassWithId names unknown metadata " + std::to_string(metadataId));
        // The shared pointer is copied because the Insert below may move the entries and leave
        // found dangling.
        const std::shared_ptr<const ClassMetadata> metadata = found->metadata;
        ChargeValues(metadata->names.size());
        table_.Insert(id).metadata = metadata;
        return ReadMembers(id, *metadata, valueType, depth);
    }

    NrbfValue ReadMembers(std::int32_t id, const ClassMetadata& metadata, bool valueType, int depth) {
        auto object = std::make_shared<NrbfObject>(metadata.record, valueType);
        // Listed before its members are read, so that a failure inside one of them still finds
        // this record when the links are cut.
        objects_.push_back(object);
        NrbfValue value = NrbfValue::Object(object);
        // Entered ahead of the members. The caller has inserted the id already, so Find cannot
        // answer null here.
        table_.Find(id)->value = value;
        const std::size_t count = metadata.names.size();
        object->Reserve(count);
        // All members are put in as nulls first, so that sites can name them by index while their
        // values are being read.
        for (std::size_t i = 0; i < count; ++i) object->Add(metadata.names[i], metadata.types[i], NrbfValue::Null());
        // Declared after the members are added: had it been set earlier, each Add would search all
        // those before it.
        if (metadata.uniqueNames) object->DeclareUniqueNames();
        for (std::size_t i = 0; i < count; ++i) {
            // The type is taken from the layout rather than the record, and the layout stays in
            // the id table for the fixups.
            const Site site{object.get(), nullptr, i, &metadata.types[i]};
            object->SetValue(i, ReadValueAt(metadata.types[i], depth + 1, site));
        }
        return value;
    }

    NrbfValue ReadBinaryArray(int depth) {
        CheckDepth(depth);
        const std::int32_t id = NewId();
        if (U8() != kBinaryArraySingle) Fail("only single-dimensional, zero-based arrays are supported");
        if (I32() != 1) Fail("a single array of rank other than 1");
        const std::int32_t length = Count("array length");
        // The element type is laid out like a member's, with the type byte directly followed by
        // its details.
        const NrbfType element = MemberTypeInfo(BinaryTypeByte());
        return ReadElements(id, element, length, depth);
    }

    NrbfValue ReadArraySinglePrimitive(int depth) {
        CheckDepth(depth);
        const std::int32_t id = NewId();
        const std::int32_t length = Count("array length");
        const NrbfType element = NrbfType::Primitive(PrimitiveKind());
        return ReadElements(id, element, length, depth);
    }

    NrbfValue ReadArraySingle(const NrbfType& element, int depth) {
        CheckDepth(depth);
        const std::int32_t id = NewId();
        const std::int32_t length = Count("array length");
        return ReadElements(id, element, length, depth);
    }

    NrbfValue ReadElements(std::int32_t id, const NrbfType& element, std::int32_t length, int depth) {
        const auto size = static_cast<std::size_t>(length);
        // Primitives have a least size per element, so the length can be held against the bytes
        // left: with 100 bytes, 25 Int32 values pass and 26 fail. Other arrays may hold more
        // elements than bytes through runs of nulls, and are bounded by ChargeValues alone.
        if (element.Binary() == NrbfBinaryType::Primitive) {
            // Refuse a lying length before allocating for it.
            if (size > (bytes_.size() - pos_) / MinimumSize(element.PrimitiveKind())) Fail("truncated stream: array longer than the data");
        }
        ChargeValues(size);
        // Made at full length with null values, so each site is valid from the start and a run of
        // nulls needs nothing stored.
        auto array = NrbfArray::Make(element, std::vector<NrbfValue>(size));
        arrays_.push_back(array);
        NrbfValue value = NrbfValue::Array(array);
        table_.Insert(id).value = value;
        for (std::size_t i = 0; i < size;) {
            // The bytes of primitives are plain data, and one that happens to equal a record type
            // must not be taken for a run.
            if (element.Binary() != NrbfBinaryType::Primitive) {
                if (const std::size_t nulls = NullRun(size - i)) {
                    i += nulls;
                    continue;
                }
            }
            array->SetElement(i, ReadValueAt(element, depth + 1, Site{nullptr, array.get(), i, &array->ElementType()}));
            ++i;
        }
        return value;
    }

    // Consumes an ObjectNullMultiple(256) record when one comes next; answers how many nulls it held.
    std::size_t NullRun(std::size_t room) {
        Need(1);
        // Only peeks: unless it is a run, the byte is left for ReadValueAt to read as the record
        // type.
        const auto type = static_cast<NrbfRecordType>(bytes_[pos_]);
        std::size_t count = 0;
        if (type == NrbfRecordType::ObjectNullMultiple256) {
            ++pos_;
            count = U8();
        } else if (type == NrbfRecordType::ObjectNullMultiple) {
            ++pos_;
            count = static_cast<std::size_t>(Count("null count"));
        } else {
            return 0;
        }
        // A run of 0 is refused because the caller takes 0 to mean that no run was there. With
        // three places left, a run of four fails.
        if (count == 0 || count > room) Fail("a run of nulls that does not fit its array");
        return count;
    }

    // --- after the last record ---
    void ApplyFixups() {
        // The order does not matter, because a fixup's target is a whole node or a string, never a
        // place still waiting for another fixup.
        for (const Fixup& fixup : fixups_) {
            const IdEntry* target = table_.Find(fixup.id);
            if (!target) Fail("reference to id " + std::to_string(fixup.id) + ", which is not in the stream");
            const NrbfValue& value = target->Value();
            const Site& site = fixup.site;
            if (!value.Fits(*site.declared)) {
                Fail("reference to id " + std::to_string(fixup.id) + " holds " + value.Describe() + " where " +
                     site.declared->Describe() + " is declared");
            }
            // Each reference to a string is charged in full: a string of 1000 bytes with three
            // references counts 4000 with its own record.
            if (const std::string* text = value.AsString()) ChargeString(text->size());
            // Exactly one of the two pointers is set in a site, so a missing object means an
            // array.
            if (site.object) site.object->SetValue(site.index, value);
            else site.array->SetElement(site.index, value);
        }
    }

    // Depth and cycles through references, which the parse alone cannot see.
    void CheckGraph(const NrbfValue& value, int depth, NodeMarks& marks) const {
        // Strings, primitives and nulls have no children and end the walk here.
        const void* node = value.IsObject() ? static_cast<const void*>(value.AsObject())
                                            : static_cast<const void*>(value.AsArray());
        if (!node) return;
        CheckDepth(depth);
        // The mark is good only until the next Insert, which the recursion makes, so the last line
        // looks the node up again.
        const auto [mark, inserted] = marks.Insert(node);
        if (!inserted) {
            // Entered means that the node is still on the path from the root, so this link closes
            // a cycle. Finished means that it is merely shared, which is allowed.
            if (*mark == Mark::Entered) Fail("the object graph has a reference cycle");
            return;
        }
        *mark = Mark::Entered;
        if (const NrbfObject* object = value.AsObject()) {
            for (const NrbfMember& member : object->Members()) CheckGraph(member.value, depth + 1, marks);
        } else {
            for (const NrbfValue& element : value.AsArray()->Elements()) CheckGraph(element, depth + 1, marks);
        }
        *marks.Find(node) = Mark::Finished;
    }

    std::span<const std::uint8_t> bytes_;
    NrbfLimits limits_;
    std::size_t pos_ = 0;
    std::size_t values_ = 0;
    std::size_t stringBytes_ = 0;
    std::map<std::int32_t, std::string> libraries_;
    IdTable table_;
    std::vector<Fixup> fixups_;
    // These two lists own the nodes for the length of the parse; the raw pointers in sites and id
    // entries depend on them.
    std::vector<std::shared_ptr<NrbfObject>> objects_;
    std::vector<std::shared_ptr<NrbfArray>> arrays_;
};

}  // namespace

FormatResult<NrbfValue> NrbfReader::Read(std::span<const std::uint8_t> bytes, const NrbfLimits& limits) {
    // Declared outside the try block, so that the handlers can still reach the nodes and cut their
    // links.
    Parser parser(bytes, limits);
    try {
        return FormatResult<NrbfValue>::Ok(parser.Run());
    } catch (const ReadError& error) {
        parser.BreakLinks();
        return FormatResult<NrbfValue>::Fail("unreadable object graph at byte " + std::to_string(parser.Offset()) +
                                             ": " + error.what());
    } catch (const std::bad_alloc&) {
        parser.BreakLinks();
        return FormatResult<NrbfValue>::Fail("unreadable object graph: out of memory");
    }
}

}  // namespace engine
