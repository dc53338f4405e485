#pragma once
// LocalizeFromFolder: builds a LanguageData from a language-pack folder on disk.
//
// The folder's files and sub-folders are found by a part of their name, the first match in the
// sorted listing winning: "Setup" (name key, identifier, optional lock answer), "UI", "ACT0" to
// "ACT4", "Alternative_Grammar", the sub-folders "Sprites" and "Inspections", and the optional
// "Spot_Positions". All are required but the last. A relative path is taken inside the streaming
// assets; the folder must lie inside the streaming assets or the persistent data folder, and
// names read from the pack's files never become paths. Texts are read as UTF-8.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/ui/Sprite.h"
#include "game/Utility/LanguageData.h"

namespace game {

class LocalizeFromFolder {
public:
    LocalizeFromFolder() = delete;

    /// True when every required part was found and read; `languageData` always holds the record
    /// as far as it got.
    static bool TryConvertDirectoryToLanguageData(const std::string& path, std::unique_ptr<LanguageData>& languageData);
    /// The whole text of the first file in the folder whose name contains `file`; false when none.
    static bool TryAddDialogueText(const std::string& path, const std::string& file, std::string& text);
    /// Decodes an image file into a sprite named after the file.
    static const engine::Sprite* GetSpriteFromPath(const std::string& imgPath);

private:
    static bool ResolveFolder(const std::string& path, std::filesystem::path& folder);
    static bool ReadSetup(const std::filesystem::path& folder, LanguageData& data);
    static bool ReadUI(const std::filesystem::path& folder, LanguageData& data);
    static bool ReadDialogueFiles(const std::filesystem::path& folder, LanguageData& data);
    static bool ReadAlternativeGrammar(const std::filesystem::path& folder, LanguageData& data);
    static bool ReadSprites(const std::filesystem::path& folder, LanguageData& data);
    static bool ReadInspections(const std::filesystem::path& folder, LanguageData& data);
    static void ReadSpotPositions(const std::filesystem::path& folder, LanguageData& data);
};

}  // namespace game
