#pragma once
// NrbfStreamWriter: writes one MS-NRBF message record by record, for a writer that walks its own
// data rather than building an NrbfValue graph first (a large save would make hundreds of
// thousands of nodes only to throw them away). The caller states the records in the order
// NrbfWriter would meet them, and the bytes come out as NrbfWriter writes the same graph: the
// stream header with root id 1, the libraries, the root, every deferred record (an object of a
// reference type or an array) after the records before it in the order it was first referred to,
// class layouts written once and then named through ClassWithId, runs of nulls packed.
//
// The writer trusts its caller: it does not check values against their declared types, so a
// caller must write each member as its layout declares it (a primitive member by value, any other
// member as a record: a string, a null, an in-place struct or a reference).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/format/NrbfBytes.h"
#include "engine/format/NrbfType.h"

namespace engine {

class NrbfStreamWriter {
public:
    /// A class layout: the class's names (an empty library for the core library's classes) and
    /// its members' names and declared types. Callers keep their layouts for as long as they write.
    struct Layout {
        Layout(NrbfClassNamePtr names, std::vector<std::pair<std::string, NrbfType>> members);
        NrbfClassNamePtr names;
        std::vector<std::string> memberNames;
        std::vector<NrbfType> memberTypes;
    };

    /// Which class layouts a message has written: the first record of a layout carries its member
    /// names and types, every later record of an equal layout names that first one's id.
    class LayoutIds {
    public:
        struct Seen {
            std::int32_t first = 0;  // the id of the first record of an equal layout; 0 for none yet
            bool noted = false;      // this very layout has been met before
        };
        Seen Find(const Layout& layout) const;
        /// Notes a record of `layout` with `id`, given what Find answered for it.
        void Note(const Layout& layout, std::int32_t id, Seen seen);

    private:
        std::unordered_map<const Layout*, std::int32_t> ids_;
        std::vector<std::pair<const Layout*, std::int32_t>> firstOfLayout_;
    };

    /// Library names and the ids the message gives them.
    using LibraryIds = std::vector<std::pair<std::string, std::int32_t>>;
    /// The start of a message (the header and the libraries); answers the libraries' ids.
    static LibraryIds MessageStart(NrbfBytes& bytes, const std::vector<std::string>& libraries);
    /// The start of a class record with `id`: the whole layout, or when `first` is not 0 a
    /// reference to the record of that id, which carried an equal one.
    static void ClassStart(NrbfBytes& bytes, const LibraryIds& libraries, const Layout& layout, std::int32_t id,
                           std::int32_t first);
    /// The start of an array record.
    static void ArrayStart(NrbfBytes& bytes, const LibraryIds& libraries, std::int32_t id, const NrbfType& element,
                           std::size_t length);

    /// Writes a deferred record: its start (ClassRecord or an array header) with `id`, then its values.
    using Body = void (*)(NrbfStreamWriter& writer, const void* subject, std::int32_t id);

    /// Starts the message: the header and the libraries, in the order the graph first names them.
    explicit NrbfStreamWriter(const std::vector<std::string>& libraries, std::size_t expectedBytes = 4096);

    static constexpr std::int32_t kRootId = 1;
    /// The id of a record written in place (a string or a struct) or of a deferred record.
    std::int32_t NextId() { return nextId_++; }

    /// The start of a class record; its member values follow in layout order.
    void ClassRecord(const Layout& layout, std::int32_t id);
    /// The start of an array record of `element`s; its elements follow.
    void Array(std::int32_t id, const NrbfType& element, std::size_t length);

    // Values of primitive members and elements.
    void Bool(bool value) { bytes_.Byte(value ? 1 : 0); }
    void Int32(std::int32_t value) { bytes_.Int32(value); }
    void Single(float value);

    // Values where a record stands.
    void String(std::string_view text) { bytes_.String(NextId(), text); }
    void Null() { bytes_.Nulls(1); }
    /// `count` null elements in a row, packed as the runtime packs them.
    void Nulls(std::size_t count) { bytes_.Nulls(count); }
    /// A reference to a record written later by `body`; the id is given now.
    void Reference(Body body, const void* subject);

    /// Writes the deferred records and the message end; answers the message.
    std::vector<std::uint8_t> Finish();

private:
    struct Deferred {
        Body body;
        const void* subject;
        std::int32_t id;
    };

    NrbfBytes bytes_;
    LibraryIds libraries_;
    std::int32_t nextId_ = kRootId + 1;
    std::vector<Deferred> deferred_;
    LayoutIds layoutIds_;
};

}  // namespace engine
