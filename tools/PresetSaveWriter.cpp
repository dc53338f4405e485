// The preset-save writer: builds a preset save from its JSON description and writes it in the
// form the game reads presets in (Base64 text of the MS-NRBF stream), at build time.
//
//   casebook_preset_writer tools/presets/gameStart.json content/StreamingAssets/Saves/Velt2/gameStart.kwf
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/data/TextFile.h"
#include "engine/format/Base64.h"
#include "game/Saving/SaveFormat.h"
#include "tools/PresetDescription.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "preset save writer: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("usage: casebook_preset_writer DESCRIPTION.json OUTPUT.kwf");
    const std::string descriptionPath = argv[1];
    const std::string outputPath = argv[2];
    const std::optional<std::string> text = engine::TextFile::Read(descriptionPath);
    if (!text) return Fail("cannot read " + descriptionPath);
    const nlohmann::ordered_json description = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (description.is_discarded()) return Fail(descriptionPath + " is not JSON");

    game::GameSave save;
    std::string error;
    if (!tools::PresetDescription::Read(description, save, error)) return Fail(descriptionPath + ": " + error);
    const auto bytes = game::SaveFormat::WriteGameSave(save);
    if (!bytes) return Fail(bytes.Error());
    // Read back before writing, so a preset the game cannot read never ships.
    const auto check = game::SaveFormat::ReadGameSave(bytes.Value());
    if (!check || !(check.Value() == save)) return Fail("the written preset does not read back");
    if (!engine::TextFile::Write(outputPath, engine::Base64::Encode(bytes.Value()))) return Fail("cannot write " + outputPath);
    return 0;
}
