#include "game/Saving/SaveFormat.h"

#include <algorithm>

#include "engine/format/NrbfReader.h"
#include "engine/format/NrbfWriter.h"
#include "game/Saving/SaveGraphReader.h"
#include "game/Saving/SaveStreamReader.h"
#include "game/Saving/SaveStreamWriter.h"

namespace game {

using engine::FormatResult;

// Every value of a stream takes at least a byte or so, except the packed runs of nulls that
// fill the spare capacity of a list (never more than the list holds), hence a few values per
// byte. A shared text or record can be referred to again by a 5-byte reference, and each
// reference copies it out once more, hence the larger copy factor.
constexpr std::size_t kValuesPerByte = 4;
constexpr std::size_t kCopiesPerByte = 16;
constexpr std::size_t kSlack = 4096;

engine::NrbfLimits SaveFormat::LimitsFor(std::size_t size) {
    engine::NrbfLimits limits;
    limits.maxValues = std::min(limits.maxValues, kValuesPerByte * size + kSlack);
    limits.maxStringBytes = std::min(limits.maxStringBytes, kCopiesPerByte * size + kSlack);
    return limits;
}

std::size_t SaveFormat::CopyBudgetFor(std::size_t size) { return kCopiesPerByte * size + kSlack; }

FormatResult<SaveFormat::Bytes> SaveFormat::WriteGameSave(const GameSave& save) {
    return FormatResult<Bytes>::Ok(SaveStreamWriter::Write(save));
}

FormatResult<GameSave> SaveFormat::ReadGameSave(std::span<const std::uint8_t> bytes) {
    // A save the game wrote reads straight from its bytes; any other stream goes through the
    // object graph, which reads every form the runtime writes and tells what is wrong.
    if (auto save = SaveStreamReader::Read(bytes, LimitsFor(bytes.size()), CopyBudgetFor(bytes.size()))) {
        return FormatResult<GameSave>::Ok(std::move(*save));
    }
    const auto graph = engine::NrbfReader::Read(bytes, LimitsFor(bytes.size()));
    if (!graph) return FormatResult<GameSave>::Fail(graph.Error());
    SaveGraphReader reader(CopyBudgetFor(bytes.size()));
    GameSave save;
    if (!reader.Read(graph.Value(), save)) return FormatResult<GameSave>::Fail(reader.Error());
    return FormatResult<GameSave>::Ok(std::move(save));
}

FormatResult<SaveFormat::Bytes> SaveFormat::WriteString(const std::string& text) {
    return engine::NrbfWriter::Write(engine::NrbfValue::String(text));
}

FormatResult<std::string> SaveFormat::ReadString(std::span<const std::uint8_t> bytes) {
    const auto graph = engine::NrbfReader::Read(bytes, LimitsFor(bytes.size()));
    if (!graph) return FormatResult<std::string>::Fail(graph.Error());
    const std::string* text = graph->AsString();
    if (!text) return FormatResult<std::string>::Fail("the root is not a text but " + graph->Describe());
    return FormatResult<std::string>::Ok(*text);
}

}  // namespace game
