// libFuzzer target for reading a save slot: any input must end in a save or an error, never in
// a crash, a leak or a sanitizer report; a save read straight from the bytes must be the one the
// object graph gives; and a save that was read must write out, read back and write out again to
// the same bytes.

#include "engine/format/NrbfReader.h"
#include "game/Saving/SaveFormat.h"
#include "game/Saving/SaveGraphReader.h"
#include "game/Saving/SaveStreamReader.h"

#include <cstddef>
#include <cstdint>

namespace {

void ReadsAsThroughTheGraph(std::span<const std::uint8_t> bytes) {
    const std::optional<game::GameSave> straight = game::SaveStreamReader::Read(
        bytes, game::SaveFormat::LimitsFor(bytes.size()), game::SaveFormat::CopyBudgetFor(bytes.size()));
    if (!straight) return;
    const auto graph = engine::NrbfReader::Read(bytes, game::SaveFormat::LimitsFor(bytes.size()));
    if (!graph) __builtin_trap();
    game::SaveGraphReader reader(game::SaveFormat::CopyBudgetFor(bytes.size()));
    game::GameSave save;
    if (!reader.Read(graph.Value(), save)) __builtin_trap();
    // Compared by what they write: every saved field, floats to the bit.
    if (game::SaveFormat::WriteGameSave(save).Value() != game::SaveFormat::WriteGameSave(*straight).Value()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReadsAsThroughTheGraph({data, size});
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
