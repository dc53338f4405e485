#pragma once
// SaveService: the one save slot, the preset saves shipped with the game and the settings file.
// At start-up (Setup) it reads the settings file, then the slot; it writes the slot when an
// autosave or the change to the main menu asks (CreateSave), applies the slot or a preset when
// the player continues or starts a new game (LoadSave), and writes the settings text.
//
// Files go through the platform layer (PlatformManager::instance): the slot
// "{0}/SavegameData_" + id + ".kwf" and the settings "{0}/settings.st" in the data folder.
// Presets are read from the streaming assets, "Saves/Velt2/" + name + ".kwf", in the form the
// platform layer stores files (Base64 text of the stream).
//
// Every callback runs exactly once. A file that cannot be read is logged ("Error loading
// file. ...") and reported as a failure without a save; nothing is written in its place.
// Once the flag "b_velt2_end_game_state" is set, the slot is never written again.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/Saving/GameSave.h"

namespace game {

class SaveService {
public:
    SaveService() = delete;

    using LoadCallback = std::function<void(bool success, std::optional<GameSave> save)>;
    using SaveCallback = std::function<void(bool success)>;
    using SettingsCallback = std::function<void(bool success, std::optional<std::string> text)>;

    static bool InitialLoadComplete;
    /// The slot: one entry, none when the slot holds nothing readable. Empty before Setup.
    static std::vector<std::optional<GameSave>> Saves;
    static std::string PersistentDataPath;
    static std::string StreamingAssetsPath;

    static void Setup();
    static void GetSavesFromDisk();
    static void TryLoad(int id, const std::string& optionalName, LoadCallback callback,
                        const std::string& overridePath = "");
    static void CreateSave(int index);
    static void Save(const GameSave& newData, const std::string& optionalName, SaveCallback callback);
    static void LoadSave(int index);
    static void LoadSave(const std::string& consoleName);
    static void LoadingUpSaveFile(GameSave& save);
    static bool CanLoadSave();
    static void SaveSettings(const std::string& text, SaveCallback callback);
    static void LoadSettings(SettingsCallback callback);

    static std::string GetSavePath(const std::string& id);
    static std::string GetSavePathSettings();
    static std::string GetAndroidSavePath(const std::string& name);
    static std::string GetConsoleCommanderSavePath(const std::string& name);

    // Developer operations.
    /// Builds a record with the id `consoleName` and writes it as a preset.
    static void CreateSave(const std::string& consoleName);
    /// Applies a record given as Base64 text of its stream; false, with `error` set, when it does not read.
    static bool LoadSaveDirectly(const std::string& data, std::string& error);
    static void TryDelete(int id, SaveCallback callback);
    static void ConvertSaves() {}
    static void CheckForOldMacSaves();

    /// Back to the state before Setup.
    static void Reset();

private:
    static void ApplySettingsText(const std::optional<std::string>& text);
    static void LoadPreset(const std::string& name, const LoadCallback& callback);
    /// False when handing the bytes to the platform layer failed (logged).
    static bool WriteFile(const std::vector<std::uint8_t>& bytes, const std::string& path, const SaveCallback& callback);
    static bool SavingEnded();
};

}  // namespace game
