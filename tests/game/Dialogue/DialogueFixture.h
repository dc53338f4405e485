#pragma once
// The dialogue tests' world: two flags with a condition on each ("c_yes" holds, "c_no" does not
// until its flag is set), a printer that shows a whole conversation model as text, a recording
// dialogue box, and a services scene with the dialogue service, the canvas finder, the menu
// service and one box of each kind. The conversation table and the dialogue statics are
// emptied before and after each test.
#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "game/Dialogue/BaseDialogue.h"
#include "game/Dialogue/DialogueConversation.h"
#include "tests/support/EngineFixture.h"

namespace testsupport {

/// Every field of the model, one section line, one spoken line and one option per text line.
std::string ShowConversation(const game::DialogueConversation& conversation);

/// A box that accepts a start while no conversation is live, the way the real boxes do, and
/// records what the service asked of it. `Finish` ends its conversation as a played-out one would.
class RecordingBox : public game::BaseDialogue {
public:
    engine::Sequence StartConversation(game::DialogueConversation& conversation, bool restart = false) override;
    void KillConversation() override;
    game::DialogueConversation* GetCurrentConversation() const override { return current_; }
    void Finish();

    std::vector<std::string> started;  // conversation ids, in order
    std::vector<std::string> firstLines;
    int refused = 0;
    int kills = 0;

private:
    game::DialogueConversation* current_ = nullptr;
};

class DialogueFixture : public EngineFixture {
protected:
    DialogueFixture();

    void Conversation(const std::string& id, const std::string& text);
    /// Loads the flags and conditions, then the services scene whose service lists `listed`
    /// and reads the folder "Conversations".
    void LoadServices(const std::string& listed = "[]");
    RecordingBox& Cutscene();
    RecordingBox& Speech();
};

}  // namespace testsupport
