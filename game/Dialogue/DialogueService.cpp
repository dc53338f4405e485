/*
 * Loads the conversation files into one static table and runs a conversation from its start on a
 * dialogue box to its end. Awake builds the table; PlayConversation looks up an entry, picks the
 * box by the entry's type and announces the start once the box accepts it. The box later calls
 * EndedConversation, which hides both boxes and either chains to the queued conversation or lets a
 * waiting menu open. Save and load methods work on the same table, so it must be built before a
 * save is applied.
 */
#include "game/Dialogue/DialogueService.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/data/TextFile.h"
#include "engine/data/TypeRegistry.h"
#include "game/Dialogue/DialogueFileReader.h"
#include "game/Gameplay/Camera/CameraFollow.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/Triggers/Sequences/SequenceTrigger.h"
#include "game/UI/Scripts/CanvasFinder.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/Utility/DebugService.h"
#include "game/Utility/ServiceSingleton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DialogueService)

engine::Ref<DialogueService> DialogueService::Instance;
bool DialogueService::InDialogue = false;
engine::OrderedMap<std::string, DialogueConversation> DialogueService::_conversationDict;
engine::Event<> DialogueService::OnStartConversation;
engine::Event<> DialogueService::OnEndedConversation;

// These statics outlive any one service, so a new run would otherwise inherit the old run's play
// counts, resume points and listeners.
CASEBOOK_RESET_EACH_RUN([] {
    DialogueService::InDialogue = false;
    DialogueService::_conversationDict.clear();
    DialogueService::OnStartConversation.Clear();
    DialogueService::OnEndedConversation.Clear();
})

void DialogueService::Describe(engine::Fields<DialogueService>& f) {
    f("conversations", &DialogueService::authoredConversations_);
    f("conversationsFolder", &DialogueService::conversationsFolder);
    f("dialogueCutscene", &DialogueService::dialogueCutscene);
    f("dialogueSpeechBubble", &DialogueService::dialogueSpeechBubble);
}

void DialogueService::Awake() {
    // A service that fails to claim the instance stops here; building the table again would wipe
    // the starts and play counts it holds.
    if (!ClaimInstance(Instance, this)) return;
    BuildConversationTable();
}

void DialogueService::BuildConversationTable() {
    _conversationDict = {};
    for (const engine::TextAsset* file : ConversationFiles()) {
        if (!file) continue;
        // The first file of a name wins. The check comes before ConvertFile, so a duplicate is not
        // even parsed.
        if (_conversationDict.contains(file->assetName())) {
            engine::Log::Warning("Already contains conversation: " + file->assetName());
            continue;
        }
        _conversationDict.emplace(file->assetName(), ConvertFile(*file));
    }
}

// The authored names are resolved one by one, so a missing file costs only itself.
std::vector<engine::TextAsset*> DialogueService::ConversationFiles() const {
    // The order of this list decides which of two files with the same name is kept:
    // `conversations` first, then the authored names, then the folder.
    std::vector<engine::TextAsset*> files = conversations;
    if (!authoredConversations_.is_null() && !authoredConversations_.is_array())
        engine::Log::Error("DialogueService: \"conversations\" must be a list of conversation file names");
    if (authoredConversations_.is_array()) {
        for (const engine::Json& entry : authoredConversations_) {
            // Entries that are not strings, or are empty, are skipped without a message; a name
            // that resolves to no file is logged below.
            if (!entry.is_string() || entry.get<std::string>().empty()) continue;
            engine::TextAsset* file = engine::Resources::Load<engine::TextAsset>(entry.get<std::string>());
            if (file) files.push_back(file);
            else engine::Log::Error("DialogueService: no conversation file named " + entry.get<std::string>());
        }
    }
    if (!conversationsFolder.empty()) {
        // The folder may contain files that are already listed. They are dropped by pointer here,
        // which spares the table its duplicate warning.
        for (engine::TextAsset* file : engine::Resources::LoadAll<engine::TextAsset>(conversationsFolder))
            if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
    }
    return files;
}

DialogueConversation DialogueService::ConvertFile(const engine::TextAsset& file) {
    return DialogueFileReader::Read(file.assetName(), file.text);
}

void DialogueService::PlayConversation(const std::string& convoName) {
    const auto found = _conversationDict.find(convoName);
    if (found == _conversationDict.end()) {
        DebugService::Log("conversation not found: " + convoName);
        return;
    }
    // A reference into the table, not a copy: changes the box makes to the conversation's resume
    // point or play count are then what the save methods read.
    DialogueConversation& conversation = found->second;
    // A box shows the first line at once, so a conversation without lines cannot start.
    if (conversation.Sections.empty()) {
        engine::Log::Warning("Conversation " + convoName + " has no lines to play");
        return;
    }
    if (PlayerUnit::Instance) PlayerUnit::Instance->StopPath();
    BaseDialogue* box = BoxFor(conversation.type);
    if (!box) {
        engine::Log::Error("DialogueService: no dialogue box to play conversation " + convoName);
        return;
    }
    // A refused start (another conversation is live) leaves the live one's box current, so
    // ending early still reaches the box that plays.
    if (box->StartConversation(conversation, false).IsNone()) return;
    // The current box and the hidden HUD are in place before the event, so listeners find the new
    // conversation's state.
    CurrentDialogue = box;
    MenuService::HideHud(true);
    OnStartConversation.Invoke();
}

BaseDialogue* DialogueService::BoxFor(DialogueConversation::DialogueType type) {
    const bool cutscene = type == DialogueConversation::DialogueType::Cutscene;
    // Bound by reference, so a box found through CanvasFinder is stored in the field. Later calls
    // reuse it, and EndedConversation can hide it through the same field.
    engine::Ref<BaseDialogue>& box = cutscene ? dialogueCutscene : dialogueSpeechBubble;
    if (!box && CanvasFinder::Instance)
        box = cutscene ? CanvasFinder::Instance->cutscene : CanvasFinder::Instance->speech;
    return box.get();
}

void DialogueService::EndConversationEarly() {
    if (!InDialogue) return;
    // This method is static, so it can be called when no service exists; the box is then null and
    // only the flag is cleared.
    BaseDialogue* box = Instance ? Instance->CurrentDialogue.get() : nullptr;
    if (box) box->KillConversation();
    else InDialogue = false;  // no box holds the conversation: there is nothing else to end
}

void DialogueService::EndedConversation() {
    if (dialogueCutscene) dialogueCutscene->gameObject()->SetActive(false);
    if (dialogueSpeechBubble) dialogueSpeechBubble->gameObject()->SetActive(false);
    if (CameraFollow::Instance) CameraFollow::Instance->TeleportToFinalPointOnPath();
    OnEndedConversation.Invoke();
    // A queued conversation takes precedence: the method returns after starting it, and the menu
    // command is tried only when nothing is queued.
    if (!NextConversation.empty()) {
        const std::string next = NextConversation;
        // A local copy is passed, so the name being looked up does not depend on the
        // NextConversation field while the start runs.
        PlayConversation(next);
        NextConversation.clear();
        return;
    }
    SequenceTrigger::TryOpenMenuFromCommand();
}

int DialogueService::GetConversationPlays(const std::string& convoName) {
    const auto found = _conversationDict.find(convoName);
    return found == _conversationDict.end() ? 0 : found->second.Plays;
}

bool DialogueService::IsConversationExhausted(const std::string& convoName) {
    const auto found = _conversationDict.find(convoName);
    if (found == _conversationDict.end()) return false;
    const int plays = found->second.Plays;
    // The limit is reached once Plays equals the number of shots: for Three, 2 plays give false
    // and 3 give true. None is treated like One and is exhausted after a single play. An id
    // missing from the table is never exhausted.
    switch (found->second.OneShot) {
        case DialogueConversation::ShotType::Three: return plays > 2;
        case DialogueConversation::ShotType::Two: return plays > 1;
        case DialogueConversation::ShotType::Infinite: return false;
        case DialogueConversation::ShotType::One:
        case DialogueConversation::ShotType::None: break;
    }
    return plays > 0;
}

bool DialogueService::IsConversationShowable(const std::string&) { return true; }

engine::OrderedMap<std::string, std::string> DialogueService::SaveConversationStarts() {
    engine::OrderedMap<std::string, std::string> starts;
    for (const auto& [id, conversation] : _conversationDict) starts.emplace(id, conversation.StartSection);
    return starts;
}

void DialogueService::LoadConversationStarts(const engine::OrderedMap<std::string, std::string>* saved) {
    if (!saved) return;
    // Loops over the table rather than the save, so saved ids that no longer have a conversation
    // are ignored. An entry the save lacks is reset to an empty start section instead of keeping
    // the value from the session before.
    for (auto& [id, conversation] : _conversationDict) {
        const auto entry = saved->find(id);
        conversation.StartSection = entry == saved->end() ? std::string() : entry->second;
    }
}

engine::OrderedMap<std::string, int> DialogueService::SaveConversationPlays() {
    engine::OrderedMap<std::string, int> plays;
    for (const auto& [id, conversation] : _conversationDict) plays.emplace(id, conversation.Plays);
    return plays;
}

void DialogueService::LoadConversationPlays(const engine::OrderedMap<std::string, int>* saved) {
    if (!saved) return;
    // Resets as the starts do: if the table holds 4 plays for a conversation and the save has no
    // entry for it, the count becomes 0.
    for (auto& [id, conversation] : _conversationDict) {
        const auto entry = saved->find(id);
        conversation.Plays = entry == saved->end() ? 0 : entry->second;
    }
}

// In id order, so that two exports of the same content compare equal.
bool DialogueService::WriteLocalisationOutput() {
    // Holds pointers into the table, so sorting moves no conversations and leaves the table's own
    // order alone.
    std::vector<const DialogueConversation*> cutscenes;
    for (const auto& [id, conversation] : _conversationDict)
        if (conversation.type == DialogueConversation::DialogueType::Cutscene) cutscenes.push_back(&conversation);
    std::sort(cutscenes.begin(), cutscenes.end(), [](const auto* a, const auto* b) { return a->Id < b->Id; });
    std::string text;
    for (const DialogueConversation* conversation : cutscenes)
        for (const DialogueSection& section : conversation->Sections)
            for (const DialogueLine& line : section.Lines) text += line.Speech + "\n";
    const std::filesystem::path file =
        std::filesystem::path(engine::Application::streamingAssetsPath()) / "testLocalisationOutput.txt";
    const bool written = engine::TextFile::Write(file, text);
    if (!written) engine::Log::Error("DialogueService: cannot write " + file.string());
    return written;
}

}  // namespace game
