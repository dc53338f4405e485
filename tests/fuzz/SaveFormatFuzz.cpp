// libFuzzer target for reading a save slot: any input must end in a save or an error, never in
// a crash, a leak or a sanitizer report; and a save that was read must write out, read back and
// write out again to the same bytes.

#include "game/Saving/SaveFormat.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = game::SaveFormat::ReadGameSave({data, size});
    if (!read) return 0;
    const auto written = game::SaveFormat::WriteGameSave(read.Value());
    if (!written) __builtin_trap();
    const auto again = game::SaveFormat::ReadGameSave(written.Value());
    if (!again) __builtin_trap();
    const auto rewritten = game::SaveFormat::WriteGameSave(again.Value());
    if (!rewritten || rewritten.Value() != written.Value()) __builtin_trap();
    return 0;
}
