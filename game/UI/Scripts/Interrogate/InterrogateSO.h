#pragma once
#include <string>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/data/Record.h"

namespace game {

class StateCheck;

/// The questions the detective can put to one character, identified by its asset name. Three
/// parallel lists, one entry per question in button order: the conversation each question plays,
/// its picture, and the condition under which it can be asked.
class InterrogateSO : public engine::Record {
public:
    std::vector<engine::TextAsset*> conversations;
    std::vector<std::string> sprites;  // sprite names
    std::vector<StateCheck*> canAskChecks;

    /// Whether some question that can be asked now has a conversation never played yet. It reads
    /// the conversations' play counts, not the asked flags, so a question heard elsewhere counts
    /// as heard.
    bool IsThereAvailableConversation() const;
    /// Whether question `index` can be asked now; a question without a condition always can.
    bool CanAsk(int index) const;
    /// The number of questions: the shortest of the three lists, so a list left short in the data
    /// never reads past its end.
    int QuestionCount() const;

    static void Describe(engine::Fields<InterrogateSO>& f);
};

}  // namespace game
