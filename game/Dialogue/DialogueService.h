#pragma once
// DialogueService: the conversation table and the starts and ends of conversations.
//
// When the service is created it reads every conversation file once (the authored list, then
// the files of `conversationsFolder` not already listed) into `_conversationDict`, keyed by the
// file name; the table exists, empty, before any service. PlayConversation starts a
// conversation on the speech bubble or the cutscene box (from CanvasFinder when unset);
// the box reports the end through EndedConversation, which starts the queued NextConversation
// or opens the journal page a sequence queued.
//
// The table's resume points (`StartSection`) and play counts (`Plays`) are the save's
// `conversationStarts` and `conversationPlays`; the static Save/Load pairs hand them over.
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "game/Dialogue/BaseDialogue.h"
#include "game/Dialogue/DialogueConversation.h"

namespace game {

class DialogueService : public engine::Behaviour {
public:
    static engine::Ref<DialogueService> Instance;
    /// A conversation is live; set and cleared by the dialogue boxes.
    static bool InDialogue;
    static engine::OrderedMap<std::string, DialogueConversation> _conversationDict;
    /// Raised after a box accepted a start.
    static engine::Event<> OnStartConversation;
    /// Raised at every end, after the boxes are hidden and before a queued conversation starts.
    static engine::Event<> OnEndedConversation;

    /// Every conversation file of the game, in the order they are read.
    std::vector<engine::TextAsset*> conversations;
    /// A resource folder whose text files are read too, after `conversations`; "" none.
    std::string conversationsFolder;
    engine::Ref<BaseDialogue> dialogueCutscene;
    engine::Ref<BaseDialogue> dialogueSpeechBubble;
    /// The box of the most recent accepted start.
    engine::Ref<BaseDialogue> CurrentDialogue;
    /// Started when the current conversation ends; "" none.
    std::string NextConversation;

    static void Describe(engine::Fields<DialogueService>& f);
    void Awake() override;

    static DialogueConversation ConvertFile(const engine::TextAsset& file);
    void PlayConversation(const std::string& convoName);
    /// Ends a live conversation at once (the area change uses it).
    static void EndConversationEarly();
    /// Called by the box once its conversation has ended.
    void EndedConversation();

    /// The conversation's number of starts; 0 for an id not in the table.
    static int GetConversationPlays(const std::string& convoName);
    /// Whether the talk prompt shows the conversation as done; it never stops a conversation playing.
    static bool IsConversationExhausted(const std::string& convoName);
    static bool IsConversationShowable(const std::string& convoName);

    static engine::OrderedMap<std::string, std::string> SaveConversationStarts();
    /// nullptr (a save without the field) changes nothing; otherwise a conversation the map
    /// lacks starts in its first section.
    static void LoadConversationStarts(const engine::OrderedMap<std::string, std::string>* saved);
    static engine::OrderedMap<std::string, int> SaveConversationPlays();
    /// nullptr changes nothing; otherwise a conversation the map lacks counts as never played.
    static void LoadConversationPlays(const engine::OrderedMap<std::string, int>* saved);

    /// Development export of every cutscene speech, one per line, to
    /// "<streaming assets>/testLocalisationOutput.txt"; the game never calls it.
    static bool WriteLocalisationOutput();

private:
    void BuildConversationTable();
    std::vector<engine::TextAsset*> ConversationFiles() const;
    BaseDialogue* BoxFor(DialogueConversation::DialogueType type);

    engine::Json authoredConversations_;  // asset names; resolved one by one so one bad name costs one file
};

}  // namespace game
