// libFuzzer target for the MS-NRBF reader. Any input must end in a value or an error, never in a
// crash, a leak or a sanitizer report; and whatever is read must write out and read back equal.

#include "engine/format/NrbfReader.h"
#include "engine/format/NrbfWriter.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = engine::NrbfReader::Read({data, size});
    if (!read) return 0;
    const auto written = engine::NrbfWriter::Write(read.Value());
    if (!written) __builtin_trap();
    const auto again = engine::NrbfReader::Read(written.Value());
    if (!again || !(again.Value() == read.Value())) __builtin_trap();
    return 0;
}
