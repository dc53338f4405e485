/*
 * Moves saves and settings between memory and storage. Setup fixes the folder paths first, then
 * loads the settings, and that load's callback starts the read of slot 0 into Saves. Slot files
 * and settings pass through SaveFormat and PlatformManager, whose answers arrive by callback;
 * presets are read directly from the streaming assets as Base64 text. Each way of applying a save
 * ends in LoadingUpSaveFile.
 */
#include "game/Saving/SaveService.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "engine/format/Base64.h"
#include "engine/os/FileSystem.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Platforms/PlatformManager.h"
#include "game/Saving/SaveFormat.h"
#include "game/Utility/DebugService.h"
#include "game/Utility/SettingsService.h"

namespace game {
namespace {

constexpr const char* kEndGameFlag = "b_velt2_end_game_state";
constexpr const char* kSettingsFile = "settings.st";
constexpr const char* kNoPlatformManager = "no platform manager is loaded";

std::string TrueOrFalse(bool flag) { return flag ? "True" : "False"; }

// Wraps a callback so that it runs at most once: the phone's platform layer answers before it
// returns, so an error caught after its answer must not answer a second time.
template <class... Args>
class AnswerOnce {
public:
    // Copies share one State, so the copy held by a platform callback and the one used by the
    // error path count as a single answer.
    explicit AnswerOnce(std::function<void(Args...)> callback)
        : state_(std::make_shared<State>(State{std::move(callback), false})) {}

    void operator()(Args... args) const {
        if (state_->answered) return;
        // Set before the call, so a callback that throws, or that leads back here, is not run a
        // second time.
        state_->answered = true;
        if (state_->callback) state_->callback(std::forward<Args>(args)...);
    }
    bool answered() const { return state_->answered; }

private:
    struct State {
        std::function<void(Args...)> callback;
        bool answered;
    };
    std::shared_ptr<State> state_;
};

}  // namespace

bool SaveService::InitialLoadComplete = false;
std::vector<std::optional<GameSave>> SaveService::Saves;
std::string SaveService::PersistentDataPath;
std::string SaveService::StreamingAssetsPath;

CASEBOOK_RESET_EACH_RUN([] { SaveService::Reset(); })

void SaveService::Reset() {
    // Clearing the paths as well means Setup has to run before a path is usable again: until then
    // GetSavePath("0") gives just "/SavegameData_0.kwf".
    InitialLoadComplete = false;
    Saves.clear();
    PersistentDataPath.clear();
    StreamingAssetsPath.clear();
}

// Both paths must be set before LoadSettings, which builds its file name from PersistentDataPath,
// as does the slot read that follows it.
void SaveService::Setup() {
    // The streaming assets are plain files here: their reader needs no set-up.
    PersistentDataPath = PlatformManager::instance ? PlatformManager::instance->GetPersistentDataPath()
                                                   : engine::Application::persistentDataPath();
    StreamingAssetsPath = engine::Application::streamingAssetsPath();
    LoadSettings([](bool, std::optional<std::string> text) {
        // The success flag is ignored: ApplySettingsText copes with missing text, and the saves
        // are read whether or not the settings were.
        ApplySettingsText(text);
        GetSavesFromDisk();
    });
}

// An empty or unreadable settings text leaves the defaults, which are written out at once.
void SaveService::ApplySettingsText(const std::optional<std::string>& text) {
    // Missing text and "" are treated alike, so the different ways LoadSettings reports a failure
    // all end in the defaults.
    const std::string data = text.value_or("");
    const bool applied = SettingsService::Instance().LoadSettings(data);
    if (!applied) engine::Log::Error("Error loading file. (" + std::string(kSettingsFile) + " holds no settings record)");
    if (data.empty() || !applied) SaveSettings(SettingsService::Instance().SaveSettings(), nullptr);
}

void SaveService::GetSavesFromDisk() {
    // Makes exactly one empty slot, so index 0 is the one that CreateSave and LoadSave accept.
    Saves.assign(1, std::nullopt);
    TryLoad(0, "", [](bool, std::optional<GameSave> save) {
        // The answer may come after Saves was cleared, for example by Reset, so the slot is made
        // again before it is written.
        if (Saves.empty()) Saves.resize(1);
        Saves[0] = std::move(save);
        // Set after a failed or empty read too: it says the attempt is over, not that a save
        // exists, which is what CanLoadSave answers.
        InitialLoadComplete = true;
    });
}

// Answers in one of three ways: true with a save, true with none when the platform layer has no
// data, or false with none after an error. A non-empty optionalName selects a preset, and then id
// and overridePath are not used.
void SaveService::TryLoad(int id, const std::string& optionalName, LoadCallback callback,
                          const std::string& overridePath) {
    const AnswerOnce<bool, std::optional<GameSave>> answer(std::move(callback));
    if (!optionalName.empty()) {
        LoadPreset(optionalName, [answer](bool success, std::optional<GameSave> save) { answer(success, std::move(save)); });
        return;
    }
    const std::string path = overridePath.empty() ? GetSavePath(std::to_string(id)) : overridePath;
    // Captures by reference because it is called only while TryLoad runs. The platform callback
    // below copies answer and path instead, since it may run after TryLoad has returned.
    const auto fail = [&](const std::string& why) {
        engine::Log::Error("Error loading file. (path=" + path + ") (" + why + ") " + std::to_string(id));
        answer(false, std::nullopt);
    };
    if (!PlatformManager::instance) return fail(kNoPlatformManager);
    try {
        PlatformManager::instance->Load(path, [answer, path](bool success, std::optional<Bytes> data) {
            if (!success) {
                engine::Log::Error("Error loading file. " + path);
                answer(false, std::nullopt);
                return;
            }
            // No data is an empty slot rather than an error, hence success without a save.
            if (!data) {
                engine::Log::Info("dataBytes is null");
                answer(true, std::nullopt);
                return;
            }
            auto save = SaveFormat::ReadGameSave(*data);
            if (!save) {
                engine::Log::Error("Error loading file. " + path + " " + save.Error());
                answer(false, std::nullopt);
                return;
            }
            answer(true, std::move(save).Value());
        });
    } catch (const std::exception& error) {
        // Also reached when the callback itself throws after answering; the error is then logged,
        // but the second answer is dropped.
        fail(error.what());
    }
}

// Runs to the end before returning, with no platform manager involved. The file holds Base64 text,
// so it is decoded before SaveFormat reads the record. The -1 in the error log stands where
// TryLoad would print a slot id.
void SaveService::LoadPreset(const std::string& name, const LoadCallback& callback) {
    const std::string relative = GetAndroidSavePath(name);
    engine::Log::Info("GetAndroidSavePath " + relative);
    const std::string path = StreamingAssetsPath + "/" + relative;
    const auto fail = [&](const std::string& message) {
        engine::Log::Error("Error loading file. (path=" + path + ") (" + message + ") -1");
        callback(false, std::nullopt);
    };
    const std::optional<std::string> text = engine::FileSystem::ReadText(path);
    if (!text) return fail("no such preset save");
    const std::optional<std::vector<std::uint8_t>> bytes = engine::Base64::Decode(*text);
    if (!bytes) return fail("not Base64 text");
    auto save = SaveFormat::ReadGameSave(*bytes);
    if (!save) return fail(save.Error());
    callback(true, std::move(save).Value());
}

// Consulted by the slot form of CreateSave alone; named saves and settings are still written after
// the end state.
bool SaveService::SavingEnded() { return BoolService::CheckBool(kEndGameFlag); }

void SaveService::CreateSave(int index) {
    // Once the game has reached its end state the slot keeps the last save made before it.
    if (SavingEnded()) return;
    // Before GetSavesFromDisk has run, Saves is empty and even index 0 is refused; afterwards 0
    // passes and 1 does not.
    if (index < 0 || static_cast<std::size_t>(index) >= Saves.size()) {
        engine::Log::Error("Error saving file. (there is no save slot " + std::to_string(index) + ")");
        return;
    }
    // The slot in memory is replaced before the write, so LoadSave and CanLoadSave see the new
    // save without waiting for storage.
    Saves[index] = GameSave(std::to_string(index));
    Save(*Saves[index], "", nullptr);
}

void SaveService::CreateSave(const std::string& consoleName) { Save(GameSave(consoleName), consoleName, nullptr); }

void SaveService::Save(const GameSave& newData, const std::string& optionalName, SaveCallback callback) {
    // An unnamed save goes to the persistent data folder under the record's own Id; a named one
    // goes among the presets in the streaming assets.
    const std::string path = optionalName.empty() ? GetSavePath(newData.Id) : GetConsoleCommanderSavePath(optionalName);
    DebugService::Log("Saving save file: " + path);
    const auto bytes = SaveFormat::WriteGameSave(newData);
    if (!bytes) {
        engine::Log::Error("Error saving file. (" + bytes.Error() + ")");
        return;
    }
    WriteFile(bytes.Value(), path, callback);
}

// The return value says whether the platform layer took the request without throwing; whether the
// write worked is told by the callback. Both can happen in one call, when the layer answers and
// then throws, so a caller that also answers on false has to guard against answering twice, as
// SaveSettings does.
bool SaveService::WriteFile(const std::vector<std::uint8_t>& bytes, const std::string& path,
                            const SaveCallback& callback) {
    const auto fail = [](const std::string& why) {
        engine::Log::Error("Error saving file. (" + why + ")");
        return false;
    };
    if (!PlatformManager::instance) return fail(kNoPlatformManager);
    try {
        PlatformManager::instance->Save(bytes, path, [callback](bool success) {
            engine::Log::Info("File saving complete. (" + TrueOrFalse(success) + ")");
            if (callback) callback(success);
        });
    } catch (const std::exception& error) {
        return fail(error.what());
    }
    return true;
}

void SaveService::LoadSave(int index) {
    // An index out of range or an empty slot is ignored without a message. The range is tested
    // first, because indexing Saves outside it is undefined.
    if (index < 0 || static_cast<std::size_t>(index) >= Saves.size() || !Saves[index]) return;
    // Passes the slot itself, not a copy, so whatever Load changes in the record stays in Saves.
    LoadingUpSaveFile(*Saves[index]);
}

void SaveService::LoadSave(const std::string& consoleName) {
    // With a name given, the -1 does not select a slot. A preset that cannot be read is logged by
    // LoadPreset and nothing is applied.
    TryLoad(-1, consoleName, [](bool, std::optional<GameSave> save) {
        if (save) LoadingUpSaveFile(*save);
    });
}

void SaveService::LoadingUpSaveFile(GameSave& save) { save.Load(); }

bool SaveService::CanLoadSave() { return !Saves.empty() && Saves[0].has_value(); }

void SaveService::SaveSettings(const std::string& text, SaveCallback callback) {
    const std::string path = GetSavePathSettings();
    DebugService::Log("Saving save settings: " + path);
    // The settings screen closes when the write answers: a write that fails before the platform
    // layer answers still answers, once, so the screen never stays open without input.
    const AnswerOnce<bool> answer(std::move(callback));
    const SaveCallback once = [answer](bool success) { answer(success); };
    const auto bytes = SaveFormat::WriteString(text);
    if (!bytes) engine::Log::Error("Error saving file. (" + bytes.Error() + ")");
    // The order matters: bytes.Value() is reached only when the text was serialised. If the
    // platform layer has already answered before WriteFile returns false, this answer is dropped.
    if (!bytes || !WriteFile(bytes.Value(), path, once)) answer(false);
    DebugService::Log("Saving settings file.");
}

// Without a platform manager, or when it throws, the answer is false with no text; a failed or
// unreadable read gives false with "". A settings file that does not exist yet is not an error
// when the layer reports success without data: that gives true with "".
void SaveService::LoadSettings(SettingsCallback callback) {
    const AnswerOnce<bool, std::optional<std::string>> answer(std::move(callback));
    const auto fail = [&](const std::string& why) {
        engine::Log::Error("Error loading file. (" + why + ")");
        answer(false, std::nullopt);
    };
    if (!PlatformManager::instance) return fail(kNoPlatformManager);
    try {
        // The callback captures answer by value, because it may outlive this call.
        PlatformManager::instance->Load(GetSavePathSettings(), [answer](bool success, std::optional<Bytes> data) {
            if (!success) {
                engine::Log::Error("Error loading file. " + std::string(kSettingsFile));
                answer(false, std::string());
                return;
            }
            if (!data) {
                answer(true, std::string());
                return;
            }
            engine::Log::Info("Loading settings file " + std::string(kSettingsFile) + " ");
            auto text = SaveFormat::ReadString(*data);
            if (!text) {
                engine::Log::Error("Error loading file. " + std::string(kSettingsFile) + " " + text.Error());
                answer(false, std::string());
                return;
            }
            answer(true, std::move(text).Value());
        });
    } catch (const std::exception& error) {
        fail(error.what());
    }
}

std::string SaveService::GetSavePath(const std::string& id) { return PersistentDataPath + "/SavegameData_" + id + ".kwf"; }
std::string SaveService::GetSavePathSettings() { return PersistentDataPath + "/" + kSettingsFile; }
std::string SaveService::GetAndroidSavePath(const std::string& name) { return "Saves/Velt2/" + name + ".kwf"; }
// Gives the same place as StreamingAssetsPath joined to GetAndroidSavePath, which returns only the
// relative part. LoadPreset does that join itself, so a change to the folder has to be made in
// both functions.
std::string SaveService::GetConsoleCommanderSavePath(const std::string& name) {
    return StreamingAssetsPath + "/Saves/Velt2/" + name + ".kwf";
}

// Applies a save given as Base64 text without touching Saves or any file. The error text is
// written only on failure, so a caller should go by the return value and not by whether error is
// empty.
bool SaveService::LoadSaveDirectly(const std::string& data, std::string& error) {
    const std::optional<std::vector<std::uint8_t>> bytes = engine::Base64::Decode(data);
    if (!bytes) {
        error = "not Base64 text";
        return false;
    }
    auto save = SaveFormat::ReadGameSave(*bytes);
    if (!save) {
        error = save.Error();
        return false;
    }
    // Load needs a record it may modify, so the result is moved into a local that lasts until the
    // call is done.
    GameSave record = std::move(save).Value();
    LoadingUpSaveFile(record);
    return true;
}

void SaveService::TryDelete(int id, SaveCallback callback) {
    const auto fail = [](const std::string& why) { engine::Log::Error("Error deleting file. (" + why + ")"); };
    if (!PlatformManager::instance) return fail(kNoPlatformManager);
    try {
        // Deletes the file only: the slot in Saves keeps its record, and CanLoadSave goes on
        // answering from that.
        PlatformManager::instance->Delete(GetSavePath(std::to_string(id)), [callback](bool success) {
            engine::Log::Info("File delete complete. (" + TrueOrFalse(success) + ")");
            if (callback) callback(success);
        });
    } catch (const std::exception& error) {
        fail(error.what());
    }
}

// The desktop builds once moved saves over from the previous game's data folder; this game has
// no earlier data folder to look in, so the check ends after reading the slot.
void SaveService::CheckForOldMacSaves() {
    // The record read here is only tested for presence and then dropped; Saves and
    // InitialLoadComplete stay as they were.
    TryLoad(0, "", [](bool, std::optional<GameSave> save) {
        engine::Log::Info(save ? "A save of this game exists; nothing to migrate."
                               : "No save of this game and no earlier data folder; nothing to migrate.");
    });
}

}  // namespace game
