#pragma once
// ReceptionScene: the game's real services scene (with the speech bubble) and the demo's
// reception area, loaded headless on the source content, with taps through the input layer,
// a view of what the bubble shows, and optional screenshots through the software renderer.
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/Dialogue/DialogueSpeechBubble.h"
#include "tests/support/EngineFixture.h"

namespace engine {
class SoftwareBackend;
}

namespace testsupport {

class ReceptionScene : public EngineFixture {
protected:
    ReceptionScene();
    void SetUp() override;

    /// Adds a conversation read from `text` to the table, as if a file of that name existed.
    static void AddConversation(const std::string& id, const std::string& text);
    static void Play(const std::string& id);

    /// A tap as the input script gives it: down, one frame, up, one frame. The default point is
    /// open floor, away from the bubble and its buttons.
    void Tap(glm::vec2 at = {960.0f, 60.0f});
    void TapOption(int row);
    void TapSkip();
    template <class Done>
    bool StepUntil(Done done, double seconds = 5.0) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Step();
        return done();
    }
    /// Steps until the current line is typed out.
    bool FinishTyping();

    /// What the bubble shows of its line now (the typewriter's visible part).
    std::string Shown() const;
    /// The texts of the option rows on offer, top to bottom.
    std::vector<std::string> OfferedOptions() const;
    static std::string Map();
    bool BubbleShown() const;

    void StartScreenshots();
    void Shoot(const std::string& name);

    game::DialogueSpeechBubble* bubble = nullptr;
    /// The HUD's last hide (true) or show (false) request; none yet: empty.
    std::vector<bool> hudRequests;

private:
    static glm::vec2 MiddleOf(const std::string& object);

    engine::SoftwareBackend* software_ = nullptr;
    std::filesystem::path folder_ = std::filesystem::path(CASEBOOK_BINARY_DIR) / "dialogue-screenshots";
};

}  // namespace testsupport
