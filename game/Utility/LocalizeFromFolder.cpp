/*
 * Builds a LanguageData from a folder of text files and pictures. The path is first resolved and
 * checked against the game's two data folders; then one reader after another fills the record, and
 * the first that fails ends the conversion. The setup comes first because its name key goes into
 * the names of the texts read later. Spot positions come last because they are attached to
 * inspection pictures already in the record, and they are optional.
 */
#include "game/Utility/LocalizeFromFolder.h"

#include <array>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/Utility/LanguagePackFolder.h"

namespace game {

namespace {

using Kind = LanguagePackFolder::Kind;

// Lines past these two limits are ignored without an error.
constexpr std::size_t kMaxGrammarLines = 17;
constexpr std::size_t kMaxSpotLines = 300;
constexpr std::array<const char*, 5> kDialogueFiles{"ACT0", "ACT1", "ACT2", "ACT3", "ACT4"};

/// The text between the first ":" and the next one (or the line end); none without a ":".
std::optional<std::string> SetupValue(const std::string& line) {
    // "Language:German" gives "German". Blanks are kept, so "Language: German" gives the name with
    // a leading space.
    const std::vector<std::string> parts = LanguagePackFolder::Split(line, ':');
    if (parts.size() < 2) return std::nullopt;
    return parts[1];
}

// Expects the folder in canonical form already, as only the root is made canonical here. The root
// itself counts as inside.
bool IsInside(const std::filesystem::path& folder, const std::filesystem::path& root) {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::weakly_canonical(root, error);
    if (error || base.empty()) return false;
    // Compares whole path components, not characters, so "/data/Packs2" is not taken to be inside
    // "/data/Packs".
    const auto [rootEnd, folderAt] = std::mismatch(base.begin(), base.end(), folder.begin(), folder.end());
    return rootEnd == base.end();
}

// Hands the collected positions to the first inspection picture whose name contains the block
// name; without a match they are dropped.
void AssignSpots(LanguageData& data, const std::string& blockName, std::vector<glm::vec2>& positions) {
    if (!blockName.empty())
        for (InspectionImageData& image : data.InspectionImages)
            if (image.Image && image.Image->name().find(blockName) != std::string::npos) {
                image.ClueSpotPositions.insert(image.ClueSpotPositions.end(), positions.begin(), positions.end());
                break;
            }
    // Cleared whether or not a picture matched, so that one block's positions cannot run into the
    // next.
    positions.clear();
}

}  // namespace

bool LocalizeFromFolder::TryConvertDirectoryToLanguageData(const std::string& path,
                                                           std::unique_ptr<LanguageData>& languageData) {
    // The output is replaced before anything is checked, so after a false result the caller holds
    // an empty or half-filled record, not its earlier one.
    languageData = std::make_unique<LanguageData>();
    std::filesystem::path folder;
    if (!ResolveFolder(path, folder)) return false;
    LanguageData& data = *languageData;
    if (!ReadSetup(folder, data) || !ReadUI(folder, data) || !ReadDialogueFiles(folder, data) ||
        !ReadAlternativeGrammar(folder, data) || !ReadSprites(folder, data) || !ReadInspections(folder, data))
        return false;
    ReadSpotPositions(folder, data);
    return true;
}

bool LocalizeFromFolder::TryAddDialogueText(const std::string& path, const std::string& file, std::string& text) {
    // Cleared up front, so the caller gets an empty text on failure rather than an old one.
    text.clear();
    const auto found = LanguagePackFolder::Find(path, file, Kind::File);
    if (!found) return false;
    std::optional<std::string> read = LanguagePackFolder::ReadText(*found);
    if (!read) return false;
    text = std::move(*read);
    return true;
}

const engine::Sprite* LocalizeFromFolder::GetSpriteFromPath(const std::string& imgPath) {
    const std::filesystem::path file(imgPath);
    // The sprite is named after the file without its extension, "lamp.png" becoming "lamp"; the
    // spot blocks are matched against that name.
    return &engine::Engine::Current().Get<engine::SpriteLibrary>().AddFile(file.stem().string(), file);
}

bool LocalizeFromFolder::ResolveFolder(const std::string& path, std::filesystem::path& folder) {
    if (path.empty()) return false;
    std::filesystem::path given(path);
    if (given.is_relative()) given = std::filesystem::path(engine::Application::streamingAssetsPath()) / given;
    std::error_code error;
    // Resolves ".." and links before the folder check, which compares paths by their components;
    // the weak form also accepts a path whose end does not exist.
    folder = std::filesystem::weakly_canonical(given, error);
    if (error) return false;
    if (!IsInside(folder, engine::Application::streamingAssetsPath()) &&
        !IsInside(folder, engine::Application::persistentDataPath())) {
        engine::Log::Warning("Language pack " + path + " is outside the game's folders; it is not read.");
        return false;
    }
    // Gives false for a missing folder or a plain file, and on an error as well.
    return std::filesystem::is_directory(folder, error);
}

bool LocalizeFromFolder::ReadSetup(const std::filesystem::path& folder, LanguageData& data) {
    const auto file = LanguagePackFolder::Find(folder, "Setup", Kind::File);
    const std::optional<std::string> text = file ? LanguagePackFolder::ReadText(*file) : std::nullopt;
    if (!text) return false;
    const std::vector<std::string> lines = LanguagePackFolder::Lines(*text);
    const std::optional<std::string> nameKey = lines.size() > 0 ? SetupValue(lines[0]) : std::nullopt;
    const std::optional<std::string> identifier = lines.size() > 1 ? SetupValue(lines[1]) : std::nullopt;
    // The first two lines are required, in this order: name key, then identifier. The words before
    // the colon are not looked at.
    if (!nameKey || !identifier) return false;
    data.NameKey = *nameKey;
    data.Identifier = *identifier;
    data.setName(data.NameKey);
    if (lines.size() > 2)
        if (const std::optional<std::string> lock = SetupValue(lines[2])) {
            const std::vector<std::string> parts = LanguagePackFolder::Split(*lock, ',');
            // The lock line is optional, and with fewer than three numbers the record keeps its
            // default of -1. "Lock:4,7,2" gives 4, 7, 2; a part that is not a number becomes 0, so
            // "Lock:4,x,2" gives 4, 0, 2.
            if (parts.size() >= 3)
                for (std::size_t i = 0; i < 3; ++i) data.hutLockVelt2[i] = LanguagePackFolder::ParseInt(parts[i]).value_or(0);
        }
    return true;
}

bool LocalizeFromFolder::ReadUI(const std::filesystem::path& folder, LanguageData& data) {
    std::string text;
    if (!TryAddDialogueText(folder.string(), "UI", text)) return false;
    // The record owns the text, so the UI pointer stays valid as long as the record does.
    data.UI = data.AdoptText(data.NameKey + "_UI", std::move(text));
    return true;
}

bool LocalizeFromFolder::ReadDialogueFiles(const std::filesystem::path& folder, LanguageData& data) {
    for (const char* part : kDialogueFiles) {
        std::string text;
        // A single missing act fails the whole pack. The acts are added in the order of the table,
        // which is the order GetDialogueTexts joins them in.
        if (!TryAddDialogueText(folder.string(), part, text)) return false;
        data.DialogueFiles.push_back(data.AdoptText(data.NameKey + "_" + part, std::move(text)));
    }
    return true;
}

bool LocalizeFromFolder::ReadAlternativeGrammar(const std::filesystem::path& folder, LanguageData& data) {
    std::string text;
    if (!TryAddDialogueText(folder.string(), "Alternative_Grammar", text)) return false;
    const std::vector<std::string> lines = LanguagePackFolder::Lines(text);
    for (std::size_t i = 0; i < lines.size() && i < kMaxGrammarLines; ++i) {
        const std::vector<std::string> parts = LanguagePackFolder::Split(lines[i], ',');
        // Each line read needs a key and at least one number, so a blank line among them fails the
        // pack.
        if (parts.size() < 2) return false;
        AlternativeSpellingData entry;
        entry.NameKey = parts[0];
        // A line "Key,2,0,1" gives the key "Key" with the indices 2, 0, 1.
        for (std::size_t p = 1; p < parts.size(); ++p) {
            const std::optional<int> index = LanguagePackFolder::ParseInt(parts[p]);
            if (!index) return false;
            entry.AlternativeSpellings.push_back(*index);
        }
        data.AlternativeSurmisalSpellings.push_back(std::move(entry));
    }
    return true;
}

bool LocalizeFromFolder::ReadSprites(const std::filesystem::path& folder, LanguageData& data) {
    const auto sprites = LanguagePackFolder::Find(folder, "Sprites", Kind::Folder);
    // The folder must exist but may be empty. Its files are all handed to the sprite library, with
    // no check of their extension.
    if (!sprites) return false;
    for (const auto& file : LanguagePackFolder::Files(*sprites))
        data.LocalizableSprites.push_back(GetSpriteFromPath(file.string()));
    return true;
}

bool LocalizeFromFolder::ReadInspections(const std::filesystem::path& folder, LanguageData& data) {
    const auto inspections = LanguagePackFolder::Find(folder, "Inspections", Kind::Folder);
    if (!inspections) return false;
    for (const auto& file : LanguagePackFolder::Files(*inspections)) {
        InspectionImageData image;
        image.Image = GetSpriteFromPath(file.string());
        // Set from the sprite, so the record looks like an authored one, whose pictures OnLoaded
        // finds by this name.
        image.imageName = image.Image->name();
        data.InspectionImages.push_back(std::move(image));
    }
    return true;
}

// The file is a series of blocks: a line with a picture name, then one "x,y" line for each spot.
// Positions are collected until the next name line shows that the block is complete.
void LocalizeFromFolder::ReadSpotPositions(const std::filesystem::path& folder, LanguageData& data) {
    std::string text;
    if (!TryAddDialogueText(folder.string(), "Spot_Positions", text)) return;
    const std::vector<std::string> lines = LanguagePackFolder::Lines(text);
    std::string blockName;
    std::vector<glm::vec2> positions;
    for (std::size_t i = 0; i < lines.size() && i < kMaxSpotLines; ++i) {
        const std::vector<std::string> parts = LanguagePackFolder::Split(lines[i], ',');
        // A line without a comma starts a new block. This includes a blank line, after which
        // positions are dropped until the next name.
        if (parts.size() < 2) {
            // Must run before the name changes, as the positions collected so far belong to the
            // previous block.
            AssignSpots(data, blockName, positions);
            blockName = lines[i];
            continue;
        }
        const std::optional<float> x = LanguagePackFolder::ParseFloat(parts[0]);
        const std::optional<float> y = LanguagePackFolder::ParseFloat(parts[1]);
        // A pair with an unreadable number is left out, which moves the later spots of that block
        // up by one place.
        if (x && y) positions.emplace_back(*x, *y);
    }
    // No name line follows the last block, so it is assigned here; this also covers a block cut
    // short by the line limit.
    AssignSpots(data, blockName, positions);
}

}  // namespace game
