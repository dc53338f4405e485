/*
 * Turns a finished value graph into message bytes in two passes. CollectLibraries walks the graph
 * first: it refuses cycles and excess depth, numbers the libraries and estimates the size. The
 * second pass writes the header, the libraries and the root, then drains pending_, which grows as
 * records refer to further nodes. One counter gives ids in both passes, so the order of steps
 * decides the bytes. Failures are thrown as WriteError and become a failed result at the entry
 * point.
 */
#include "engine/format/NrbfWriter.h"

#include "engine/format/NrbfArray.h"
#include "engine/format/NrbfBytes.h"
#include "engine/format/NrbfLimits.h"
#include "engine/format/NrbfNodeTable.h"
#include "engine/format/NrbfObject.h"
#include "engine/format/NrbfRecordType.h"

#include <bit>
#include <cstring>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {
namespace {

struct WriteError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What the writer knows of a node: walked (children too) for the checks, and its id once given.
struct NodeState {
    // Entered but not finished marks a node on the path now being walked, so meeting it again
    // means a cycle; a finished node is merely shared. Id 0 means none given yet.
    bool entered = false;
    bool finished = false;
    std::int32_t id = 0;
};

// Do two records declare the same member layout (so the second can be a ClassWithId)?
bool SameLayout(const NrbfObject& a, const NrbfObject& b) {
    if (a.Names() != b.Names() && (a.ClassName() != b.ClassName() || a.Library() != b.Library())) return false;
    const auto& mine = a.Members();
    const auto& theirs = b.Members();
    if (mine.size() != theirs.size()) return false;
    for (std::size_t i = 0; i < mine.size(); ++i) {
        const NrbfType& x = mine[i].type;
        const NrbfType& y = theirs[i].type;
        if (mine[i].name != theirs[i].name || x.Binary() != y.Binary()) return false;
        // For other kinds the primitive is a filler, so it is compared just where it carries
        // meaning.
        const bool primitive = x.Binary() == NrbfBinaryType::Primitive || x.Binary() == NrbfBinaryType::PrimitiveArray;
        if (primitive && x.PrimitiveKind() != y.PrimitiveKind()) return false;
        if (x.Names() != y.Names() && (x.ClassName() != y.ClassName() || x.Library() != y.Library())) return false;
    }
    return true;
}

// Good for one Run: the tables and the queue are not cleared, and the bytes are moved out at the
// end.
class Emitter {
public:
    std::vector<std::uint8_t> Run(const NrbfValue& root) {
        if (!root.IsObject() && !root.IsArray() && !root.IsString()) {
            throw WriteError("the root must be a class record, an array or a string, not " + root.Describe());
        }
        constexpr std::int32_t kRootId = 1;
        // Id 1 is kept for the root. Two libraries would take 2 and 3, and the first id given
        // while writing would be 4.
        nextId_ = kRootId + 1;
        CollectLibraries(root, 0);
        // A hint, not a limit: class layouts and library names are not counted, and the vector
        // grows when more is needed.
        bytes_.out.reserve(estimate_ + 64);
        bytes_.Header(kRootId);
        for (const auto& [name, id] : libraryOrder_) bytes_.Library(id, name);
        WriteRoot(root, kRootId);
        // Objects of reference types and arrays follow as records of their own, in the order
        // they were first referred to, as the runtime writes them.
        for (std::size_t next = 0; next < pending_.size(); ++next) WritePending(pending_[next]);
        Byte(NrbfRecordType::MessageEnd);
        return std::move(bytes_.out);
    }

    // --- libraries first, so every class record can name its library by id ---
    void NoteLibrary(const std::string& library) {
        // Types that share an NrbfClassName pass the same string, so comparing addresses can spare
        // the map lookup; a different address is still decided by text.
        if (library.empty() || &library == lastLibrary_) return;
        lastLibrary_ = &library;
        if (libraries_.contains(library)) return;
        const std::int32_t id = nextId_++;
        libraries_.emplace(library, id);
        // The map sorts by name, so this list keeps the order of first meeting, in which the
        // library records are written.
        libraryOrder_.emplace_back(library, id);
    }

    void NoteType(const NrbfType& type) {
        if (type.Binary() == NrbfBinaryType::Class) NoteLibrary(type.Library());
    }

    // One walk over the graph before writing: libraries, and the depth and cycle checks the
    // reader applies, so that a graph we write is one we can read.
    void CollectLibraries(const NrbfValue& value, int depth) {
        const void* node = NodeOf(value);
        // Null, primitives and strings have no node, so they end the walk and do not count towards
        // the depth.
        if (!node) return;
        // Tested before going further down, which also bounds this recursion. The root is at depth
        // 0, so a node at maxDepth passes and one a level deeper throws.
        CheckDepth(depth);
        NodeState* state = nodes_.Insert(node).first;
        if (state->entered) {
            if (!state->finished) throw WriteError("the graph has a reference cycle");
            return;
        }
        state->entered = true;
        if (const NrbfObject* object = value.AsObject()) {
            NoteLibrary(object->Library());
            // A record with three Int32 members comes to 16 + 12 here and 4 for each value in
            // Estimate, 40 together.
            estimate_ += 16 + 4 * object->Members().size();
            for (const NrbfMember& member : object->Members()) {
                NoteType(member.type);
                Estimate(member.value);
                CollectLibraries(member.value, depth + 1);
            }
        } else {
            const NrbfArray* array = value.AsArray();
            // Noted even for an empty array, whose header still states the element type.
            NoteType(array->ElementType());
            estimate_ += 16;
            for (const NrbfValue& element : array->Elements()) {
                Estimate(element);
                CollectLibraries(element, depth + 1);
            }
        }
        // Looked up again instead of using state: walking the children inserts into the table, and
        // an insert may move its entries.
        nodes_.Find(node)->finished = true;
    }

    // A rough count of the bytes a value takes, so the output is allocated about once.
    void Estimate(const NrbfValue& value) {
        if (const std::string* text = value.AsString()) estimate_ += 10 + text->size();
        else estimate_ += 4;
    }

    static const void* NodeOf(const NrbfValue& value) {
        if (const NrbfObject* object = value.AsObject()) return object;
        return value.AsArray();
    }

    static void CheckDepth(int depth) {
        if (depth > NrbfLimits{}.maxDepth) {
            throw WriteError("the graph nests deeper than " + std::to_string(NrbfLimits{}.maxDepth) + " levels");
        }
    }

    // --- bytes ---
    void Byte(std::uint8_t b) { bytes_.Byte(b); }
    void Byte(NrbfRecordType type) { bytes_.Record(type); }
    template <typename T>
    void Little(T value) { bytes_.Little(value); }
    void Int32(std::int32_t value) { bytes_.Int32(value); }

    static void CheckLength(const std::string& text) {
        // The format's string length goes up to the largest Int32 and counts bytes, as size()
        // does.
        if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
            throw WriteError("a string is too long for the format");
        }
    }

    void Utf8Char(char16_t c) {
        // A Char is one UTF-16 unit, and a lone surrogate has no UTF-8 form.
        if (c >= 0xD800 && c <= 0xDFFF) throw WriteError("a Char holds half of a surrogate pair");
        if (c < 0x80) {
            Byte(static_cast<std::uint8_t>(c));
        } else if (c < 0x800) {
            Byte(static_cast<std::uint8_t>(0xC0 | (c >> 6)));
            Byte(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
        } else {
            // For U+20AC this gives E2 82 AC.
            Byte(static_cast<std::uint8_t>(0xE0 | (c >> 12)));
            Byte(static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F)));
            Byte(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
        }
    }

    // Writes the bare value without a type tag. Null, strings and nodes match no branch and would
    // write nothing, so callers first make sure that a primitive is held.
    void PrimitiveBytes(const NrbfValue& value) {
        std::visit(
            [this](const auto& held) {
                using T = std::decay_t<decltype(held)>;
                // bool and char16_t are integral types too, so their branches have to come before
                // the last one.
                if constexpr (std::is_same_v<T, bool>) Byte(held ? 1 : 0);
                else if constexpr (std::is_same_v<T, char16_t>) Utf8Char(held);
                else if constexpr (std::is_same_v<T, float>) Little(std::bit_cast<std::uint32_t>(held));
                else if constexpr (std::is_same_v<T, double>) Little(std::bit_cast<std::uint64_t>(held));
                else if constexpr (std::is_integral_v<T>) Little(held);
            },
            value.Raw());
    }

    // --- records ---
    void WriteRoot(const NrbfValue& root, std::int32_t rootId) {
        if (const std::string* text = root.AsString()) {
            WriteString(rootId, *text);
        } else if (const NrbfObject* object = root.AsObject()) {
            // The root takes its id directly: going through IdOf would queue it and write it a
            // second time.
            nodes_.Find(object)->id = rootId;
            WriteClass(*object, rootId);
        } else {
            nodes_.Find(root.AsArray())->id = rootId;
            WriteArray(*root.AsArray(), rootId);
        }
    }

    void WriteString(std::int32_t id, const std::string& text) {
        CheckLength(text);
        bytes_.String(id, text);
    }

    // A value in a place that holds a record: a non-primitive member or array element.
    // Strings and structs are written in place; anything else is referred to by id.
    void WriteRecord(const NrbfValue& value) {
        if (value.IsNull()) {
            Byte(NrbfRecordType::ObjectNull);
        } else if (const auto primitive = value.Primitive()) {
            // A primitive in an Object place: the declaration does not tell the reader what it is,
            // so its type byte goes before the value.
            Byte(NrbfRecordType::MemberPrimitiveTyped);
            Byte(static_cast<std::uint8_t>(*primitive));
            PrimitiveBytes(value);
        } else if (const std::string* text = value.AsString()) {
            WriteString(nextId_++, *text);
        } else if (const NrbfObject* object = value.AsObject(); object && object->IsValueType()) {
            // Structs are written where they stand, so one node met twice is written twice, under
            // two ids.
            WriteClass(*object, nextId_++);
        } else {
            Byte(NrbfRecordType::MemberReference);
            Int32(IdOf(value));
        }
    }

    // Every node was walked before writing, so it has an entry.
    std::int32_t IdOf(const NrbfValue& value) {
        NodeState* state = nodes_.Find(NodeOf(value));
        // A second reference finds the id and queues nothing, so a shared node of a reference type
        // is written once.
        if (state->id != 0) return state->id;
        state->id = nextId_++;
        pending_.push_back(Pending{value.AsObject(), value.AsArray(), state->id});
        return state->id;
    }

    // The graph outlives the writer's run, so pending nodes are held by address.
    struct Pending {
        const NrbfObject* object;
        const NrbfArray* array;
        std::int32_t id;
    };

    void WritePending(const Pending& pending) {
        // Writing may append to pending_ and leave this reference dangling, so its fields are read
        // before the call and not after it.
        if (pending.object) WriteClass(*pending.object, pending.id);
        else WriteArray(*pending.array, pending.id);
    }

    // A layout already written, and the id of the record that wrote it.
    struct Layout {
        const NrbfObject* sample;
        std::int32_t id;
    };

    // The id of an earlier record with the same layout, or 0. Records of one class usually share
    // one NrbfClassName, which finds their layouts without hashing the (long) class name.
    std::int32_t KnownLayout(const NrbfObject& object) {
        // A reference to the map's slot, null on the first meeting with this NrbfClassName.
        // Filling it leads separate name nodes of one class to a single list, whose address stays
        // good because unordered_map does not move elements when it rehashes.
        std::vector<Layout>*& layouts = layoutsByNames_[object.Names().get()];
        if (!layouts) layouts = &layoutsByClass_[std::string_view(object.ClassName())];
        // The list is found by class name alone, and one name may come with several libraries or
        // layouts, so candidates are compared in full.
        for (const Layout& layout : *layouts) {
            if (SameLayout(*layout.sample, object)) return layout.id;
        }
        return 0;
    }

    void NoteLayout(const NrbfObject& object, std::int32_t id) {
        // Relies on KnownLayout having run for this object: that call fills the slot dereferenced
        // here.
        layoutsByNames_[object.Names().get()]->push_back(Layout{&object, id});
    }

    void WriteClass(const NrbfObject& object, std::int32_t id) {
        // Comes before the record's first byte, and PrimitiveBytes below depends on it, since it
        // writes what is held without looking at the declared type.
        CheckMembers(object);
        if (const std::int32_t known = KnownLayout(object)) {
            bytes_.ClassWithId(id, known);
        } else {
            // Noted before the members are written, so a struct of the same layout among them can
            // already name this id.
            NoteLayout(object, id);
            WriteClassMetadata(object, id);
        }
        for (const NrbfMember& member : object.Members()) {
            // The declared type decides, not the held one: an Int32 in an Object member becomes a
            // tagged record.
            if (member.type.Binary() == NrbfBinaryType::Primitive) PrimitiveBytes(member.value);
            else WriteRecord(member.value);
        }
    }

    static void CheckMembers(const NrbfObject& object) {
        for (const NrbfMember& member : object.Members()) {
            if (!member.value.Fits(member.type)) {
                throw WriteError("member " + member.name + " of " + object.ClassName() + " is declared " +
                                 member.type.Describe() + " but holds " + member.value.Describe());
            }
        }
    }

    auto LibraryIds() {
        return [this](const std::string& library) { return LibraryId(library); };
    }

    void WriteClassMetadata(const NrbfObject& object, std::int32_t id) {
        const auto& members = object.Members();
        CheckLength(object.ClassName());
        for (const NrbfMember& member : members) CheckLength(member.name);
        bytes_.ClassMetadata(
            id, *object.Names(), members.size(), [&members](std::size_t i) -> const std::string& { return members[i].name; },
            [&members](std::size_t i) -> const NrbfType& { return members[i].type; }, LibraryIds());
    }

    std::int32_t LibraryId(const std::string& library) {
        if (&library == lastIdLibrary_) return lastLibraryId_;
        const auto found = libraries_.find(library);
        // NoteLibrary passes over empty names, so a Class type with no library has no entry and
        // ends here.
        if (found == libraries_.end()) throw WriteError("a class type without a library");
        lastIdLibrary_ = &library;
        lastLibraryId_ = found->second;
        return found->second;
    }

    void WriteArray(const NrbfArray& array, std::int32_t id) {
        const NrbfType& element = array.ElementType();
        CheckElements(array);
        bytes_.ArrayStart(id, element, array.Size(), LibraryIds());
        // The header has stated the element type, so primitives follow back to back without
        // records.
        if (element.Binary() == NrbfBinaryType::Primitive) {
            for (const NrbfValue& value : array.Elements()) PrimitiveBytes(value);
        } else {
            WriteElements(array.Elements());
        }
    }

    static void CheckElements(const NrbfArray& array) {
        if (array.Size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
            throw WriteError("an array is too long for the format");
        }
        const NrbfType& element = array.ElementType();
        // An empty array has no element for the loop below to refuse, so the type is tested by
        // itself.
        if (element.Binary() == NrbfBinaryType::Primitive && !IsSupportedPrimitive(element.PrimitiveKind())) {
            throw WriteError("an array has an unsupported element type");
        }
        for (std::size_t i = 0; i < array.Size(); ++i) {
            if (!array.Elements()[i].Fits(element)) {
                throw WriteError("element " + std::to_string(i) + " of a " + element.Describe() + " array holds " +
                                 array.Elements()[i].Describe());
            }
        }
    }

    // Folds each run of nulls into one call. For {a, null, null, b} it writes a, a run of 2, then
    // b; i moves by 1, 2 and 1, so the loop header has no step.
    void WriteElements(const std::vector<NrbfValue>& elements) {
        for (std::size_t i = 0; i < elements.size();) {
            std::size_t nulls = 0;
            while (i + nulls < elements.size() && elements[i + nulls].IsNull()) ++nulls;
            if (nulls == 0) {
                WriteRecord(elements[i++]);
            } else {
                WriteNulls(nulls);
                i += nulls;
            }
        }
    }

    void WriteNulls(std::size_t count) { bytes_.Nulls(count); }

    NrbfBytes bytes_;
    std::int32_t nextId_ = 1;
    std::map<std::string, std::int32_t> libraries_;
    std::vector<std::pair<std::string, std::int32_t>> libraryOrder_;
    const std::string* lastLibrary_ = nullptr;    // the library NoteLibrary saw last
    const std::string* lastIdLibrary_ = nullptr;  // the library LibraryId answered last...
    std::int32_t lastLibraryId_ = 0;              // ...and its id
    NrbfNodeTable<NodeState> nodes_;
    std::size_t estimate_ = 0;
    // A queue that Run reads by index: entries are appended during the drain and not removed.
    std::vector<Pending> pending_;
    // The values point into layoutsByClass_. The keys of both maps borrow from the graph, which
    // must stay alive during the run.
    std::unordered_map<const NrbfClassName*, std::vector<Layout>*> layoutsByNames_;
    std::unordered_map<std::string_view, std::vector<Layout>> layoutsByClass_;
};

}  // namespace

// A new Emitter for each call keeps calls independent, and on failure the bytes written so far are
// dropped with it. Just these two exceptions become a Fail result; others pass to the caller.
FormatResult<std::vector<std::uint8_t>> NrbfWriter::Write(const NrbfValue& root) {
    try {
        return FormatResult<std::vector<std::uint8_t>>::Ok(Emitter().Run(root));
    } catch (const WriteError& error) {
        return FormatResult<std::vector<std::uint8_t>>::Fail("cannot write object graph: " + std::string(error.what()));
    } catch (const std::bad_alloc&) {
        return FormatResult<std::vector<std::uint8_t>>::Fail("cannot write object graph: out of memory");
    }
}

}  // namespace engine
