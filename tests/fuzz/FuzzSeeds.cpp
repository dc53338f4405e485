// Writes the seed corpus of every fuzz target from the game's content, at build time, so that the
// fuzzers start from the files the game really reads:
//   save_format_fuzz, nrbf_reader_fuzz   the preset saves (from tools/presets), as MS-NRBF bytes
//   nrbf_reader_fuzz                     also the settings file
//   settings_file_fuzz                   the settings file of the authored settings, in both the
//                                        array form the game writes and the wrapped form it reads
//   dialogue_file_reader_fuzz            the conversations
//   text_table_fuzz                      the text tables of every language and language pack
// Usage: casebook_fuzz_seeds SOURCE_ROOT OUTPUT_DIR (each target's folder is written afresh).

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "game/Saving/SaveFormat.h"
#include "game/Utility/JsonHelper.h"
#include "game/Utility/SettingsStruct.h"
#include "tools/PresetDescription.h"

// The preset reader stamps the game's version; the seed maker has no engine to ask.
std::string engine::Application::version() { return CASEBOOK_VERSION; }

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Keeps the output root and puts seeds below it, in one flat folder per target. Folder must run
// before Write or Copy for the same target, since neither of them creates a directory. A failed
// Write or Copy has already printed its reason when it returns false, so callers only pass the
// false on.
class SeedWriter {
public:
    explicit SeedWriter(fs::path output) : output_(std::move(output)) {}

    // Removing the folder first drops seeds left by an earlier run whose source has since gone.
    // Both calls are the throwing overloads, so a folder that cannot be made ends in an exception,
    // not in a false result.
    void Folder(const std::string& target) {
        fs::remove_all(output_ / target);
        fs::create_directories(output_ / target);
    }
    bool Write(const std::string& target, const std::string& name, const Bytes& bytes) {
        // A failed open leaves the stream in a failed state; the write then does nothing and the
        // one check below reports it.
        std::ofstream file(output_ / target / name, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return static_cast<bool>(file) || Fail("cannot write " + (output_ / target / name).string());
    }
    bool Copy(const std::string& target, const fs::path& source, const fs::path& root) {
        // The relative path keeps two tables of the same name (a language and its pack) apart.
        std::string name = fs::relative(source, root).string();
        // Flattens the path: resources/Localization/a.txt becomes resources_Localization_a.txt, so
        // no subfolder has to exist in the target's folder.
        for (char& c : name)
            if (c == '/') c = '_';
        std::error_code error;
        fs::copy_file(source, output_ / target / name, fs::copy_options::overwrite_existing, error);
        return !error || Fail("cannot copy " + source.string() + ": " + error.message());
    }
    // Returns false whatever the message, so a caller can print and give up in one expression:
    // "return Fail(...)" or "ok || Fail(...)".
    static bool Fail(const std::string& message) {
        std::fprintf(stderr, "fuzz seeds: %s\n", message.c_str());
        return false;
    }

private:
    fs::path output_;
};

// Gives nothing when the file cannot be opened. An empty file gives an empty string, which
// ReadJson then turns down as malformed.
std::optional<std::string> ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::optional<nlohmann::json> ReadJson(const fs::path& path) {
    const std::optional<std::string> text = ReadText(path);
    if (!text) return std::nullopt;
    // The last argument turns exceptions off: malformed text gives a discarded value, and callers
    // see the same empty result as for a file that cannot be opened.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

std::vector<fs::path> FilesBelow(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    // A missing folder counts as an empty one; WritePresetSaves and CopyTexts decide whether
    // finding nothing is an error.
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    // Directory iteration has no set order. Sorting makes two runs over the same tree take the
    // files, and meet the first failure, in the same order.
    std::sort(files.begin(), files.end());
    return files;
}

bool WritePresetSaves(SeedWriter& seeds, const fs::path& root) {
    const std::vector<fs::path> presets = FilesBelow(root / "tools" / "presets", ".json");
    // Without this check a missing or empty folder would pass as success and leave
    // save_format_fuzz with no seeds, since nothing else here feeds that target.
    if (presets.empty()) return SeedWriter::Fail("no preset save descriptions in tools/presets");
    for (const fs::path& path : presets) {
        const std::optional<nlohmann::json> description = ReadJson(path);
        if (!description) return SeedWriter::Fail("cannot read " + path.string());
        game::GameSave save;
        std::string error;
        if (!tools::PresetDescription::Read(*description, save, error)) return SeedWriter::Fail(path.string() + ": " + error);
        const auto bytes = game::SaveFormat::WriteGameSave(save);
        if (!bytes) return SeedWriter::Fail(bytes.Error());
        // The stem replaces the whole path: "first.json" gives "first.kwf". Both targets take the
        // same bytes because a save is itself an MS-NRBF stream.
        const std::string name = path.stem().string() + ".kwf";
        if (!seeds.Write("save_format_fuzz", name, bytes.Value()) || !seeds.Write("nrbf_reader_fuzz", name, bytes.Value()))
            return false;
    }
    return true;
}

/// The authored settings holder's fields, under the names the settings file gives them.
std::optional<game::SettingsStruct> AuthoredSettings(const fs::path& record) {
    const std::optional<nlohmann::json> json = ReadJson(record);
    if (!json || !json->contains("fields")) return std::nullopt;
    const nlohmann::json& fields = (*json)["fields"];
    // Each value() call below passes the struct's current value as the fallback, so a key absent
    // from the record leaves the default in place. A key whose value has a type that does not
    // convert throws instead.
    game::SettingsStruct settings;
    settings.Language = fields.value("CurrentLanguage", settings.Language);
    settings.MusicVolume = fields.value("MusicVolume", settings.MusicVolume);
    settings.SFXVolume = fields.value("SFXVolume", settings.SFXVolume);
    settings.VoiceVolume = fields.value("VoiceVolume", settings.VoiceVolume);
    settings.Rebinds = fields.value("_rebinds", settings.Rebinds);
    settings.AutoPlay = fields.value("_autoPlay", settings.AutoPlay);
    settings.UseDyslexicFont = fields.value("_dyslexicFont", settings.UseDyslexicFont);
    settings.Vibration = fields.value("_vibration", settings.Vibration);
    settings.Screenshake = fields.value("_screenshake", settings.Screenshake);
    settings.StoryMode = fields.value("_storyMode", settings.StoryMode);
    return settings;
}

bool WriteSettingsFiles(SeedWriter& seeds, const fs::path& root) {
    const fs::path record = root / "content" / "resources" / "Settings" / "GameSettings.json";
    const std::optional<game::SettingsStruct> settings = AuthoredSettings(record);
    if (!settings) return SeedWriter::Fail("cannot read the settings record " + record.string());
    using game::KWS::Json::JsonHelper;
    // The brackets go around the dumped text and are not part of the JSON value, so the record
    // keeps the indentation of a top-level object.
    const std::string written = "[" + game::SettingsStruct::WriteJson(*settings).dump(4) + "]";
    const std::string wrapped = JsonHelper::ToJson(std::vector<game::SettingsStruct>{*settings}, true);
    // std::pair decays the two names to const char*, so both elements have one type, which looping
    // over a braced list needs.
    for (const auto& [name, text] : {std::pair{"settings.st", written}, std::pair{"settings-wrapped.st", wrapped}}) {
        const auto bytes = game::SaveFormat::WriteString(text);
        if (!bytes) return SeedWriter::Fail(bytes.Error());
        if (!seeds.Write("settings_file_fuzz", name, bytes.Value()) || !seeds.Write("nrbf_reader_fuzz", name, bytes.Value()))
            return false;
    }
    return true;
}

// One flag spans the folders: for text_table_fuzz either of the two may be missing or empty as
// long as the other yields a .txt file. A copy that fails ends the work at once.
bool CopyTexts(SeedWriter& seeds, const std::string& target, const fs::path& content, const std::vector<fs::path>& folders) {
    bool any = false;
    for (const fs::path& folder : folders)
        for (const fs::path& file : FilesBelow(content / folder, ".txt")) {
            if (!seeds.Copy(target, file, content)) return false;
            any = true;
        }
    return any || SeedWriter::Fail("no text files for " + target);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        SeedWriter::Fail("usage: casebook_fuzz_seeds SOURCE_ROOT OUTPUT_DIR");
        return 1;
    }
    const fs::path root = argv[1];
    const fs::path content = root / "content";
    SeedWriter seeds(argv[2]);
    // The folders are emptied here, before any writing, because two steps fill nrbf_reader_fuzz:
    // clearing it inside WriteSettingsFiles would delete the preset saves just written.
    for (const char* target : {"save_format_fuzz", "nrbf_reader_fuzz", "settings_file_fuzz", "dialogue_file_reader_fuzz",
                               "text_table_fuzz"})
        seeds.Folder(target);
    // The chain stops at the first step that fails, so the last message printed is the cause of
    // exit code 1.
    const bool written =
        WritePresetSaves(seeds, root) && WriteSettingsFiles(seeds, root) &&
        CopyTexts(seeds, "dialogue_file_reader_fuzz", content, {"resources/Conversations"}) &&
        CopyTexts(seeds, "text_table_fuzz", content, {"resources/Localization", "StreamingAssets/Languages"});
    return written ? 0 : 1;
}
