/*
 * Loads the services scene and the Reception area beside a small boot scene and drives dialogue in
 * them by taps. A test adds a conversation, plays it, then uses FinishTyping and the tap helpers
 * in turn, reading the bubble in between. The helpers that read the bubble need the pointer SetUp
 * takes from CanvasFinder. Shoot does nothing until StartScreenshots has installed a software
 * backend.
 */
#include "tests/support/ReceptionScene.h"

#include "engine/core/DeviceEvents.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "game/Dialogue/DialogueFileReader.h"
#include "game/Dialogue/DialogueOptionButton.h"
#include "game/Dialogue/DialogueOptionMenu.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"
#include "game/UI/Scripts/CanvasFinder.h"
#include "game/UI/Scripts/MenuService.h"
#include "tests/support/ScreenPoint.h"

namespace testsupport {

ReceptionScene::ReceptionScene() : EngineFixture(CASEBOOK_SOURCE_CONTENT) {}

void ReceptionScene::SetUp() {
    LoadScene("Boot", R"({"objects": [{"name": "PlatformLoader", "components": [
        {"type": "PlatformLoader", "fields": {"platforms": ["AndroidPlatform"]}}]}]})");
    engine::SceneManager::LoadSceneAsync("Scene_Services2", engine::LoadSceneMode::Additive);
    Step(3);
    engine::SceneManager::LoadSceneAsync("Reception", engine::LoadSceneMode::Additive);
    Step(3);
    ASSERT_TRUE(game::CanvasFinder::Instance);
    bubble = dynamic_cast<game::DialogueSpeechBubble*>(game::CanvasFinder::Instance->speech.get());
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(game::MenuService::Instance);
    // Added after both loads, so requests raised while they ran are not recorded, but those from
    // the frames stepped below are.
    game::MenuService::Instance->OnHideHUD.Add([this](bool hide) { hudRequests.push_back(hide); });
    // The detective stands before the reception desk, with the beavers in view.
    ASSERT_TRUE(game::PlayerUnit::Instance);
    game::PlayerUnit::Instance->TeleportToPosition({2.8f, 0.5f, 9.0f}, game::MovingUnit::FacingDirection::None);
    game::InputService::SetActionMap("Gameplay");
    Step(90);
}

void ReceptionScene::AddConversation(const std::string& id, const std::string& text) {
    // A conversation already stored under this id is replaced.
    game::DialogueService::_conversationDict.insert_or_assign(id, game::DialogueFileReader::Read(id, text));
}

void ReceptionScene::Play(const std::string& id) { game::DialogueService::Instance->PlayConversation(id); }

void ReceptionScene::Tap(glm::vec2 at) {
    // Press and release go in with a frame stepped after each, so the engine handles them in
    // separate frames.
    engine().devices().Push({engine::DeviceEventKind::PointerDown, at.x, at.y, {}, 0});
    Step();
    engine().devices().Push({engine::DeviceEventKind::PointerUp, at.x, at.y, {}, 0});
    Step();
}

glm::vec2 ReceptionScene::MiddleOf(const std::string& object) {
    // Inactive objects are found too, but one with this name and a RectTransform must exist, since
    // both results are dereferenced.
    return CentreOnScreen(*engine::GameObject::FindIncludingInactive(object)->GetComponent<engine::RectTransform>());
}

// The row becomes part of the object's name: row 2 taps "Option2".
void ReceptionScene::TapOption(int row) { Tap(MiddleOf("Option" + std::to_string(row))); }

void ReceptionScene::TapSkip() { Tap(MiddleOf("Skip")); }

bool ReceptionScene::FinishTyping() {
    // A line that ends in a choice counts as finished once its options are on offer, even if the
    // bubble can neither continue nor end.
    return StepUntil([this] { return bubble->CanContinue() || bubble->CanEnd() || !OfferedOptions().empty(); });
}

std::string ReceptionScene::Shown() const {
    const engine::RichText* text = bubble->dialogueBoxText;
    const int visible = text->maxVisibleCharacters();
    // A negative count means no limit, so the whole text shows. Otherwise the count is capped at
    // the text's length: with "Hello", 3 gives "Hel" and 9 gives "Hello".
    if (visible < 0) return text->text();
    return text->text().substr(0, std::min(text->text().size(), static_cast<std::size_t>(visible)));
}

std::vector<std::string> ReceptionScene::OfferedOptions() const {
    std::vector<std::string> texts;
    // Buttons of a hidden menu are not on offer, so the list stays empty.
    if (!bubble->optionMenu || !bubble->optionMenu->gameObject()->activeInHierarchy()) return texts;
    for (const game::BaseButton* button : bubble->optionMenu->buttons)
        texts.push_back(static_cast<const game::DialogueOptionButton*>(button)->text->text());
    return texts;
}

std::string ReceptionScene::Map() { return game::InputService::CurrentActionMapName(); }

bool ReceptionScene::BubbleShown() const {
    // An active bubble still counts as not shown until its text box has reached nearly full width,
    // which keeps a half-open one from passing.
    return bubble->gameObject()->activeInHierarchy() && bubble->textboxImage->transform()->localScale().x > 0.99f;
}

void ReceptionScene::StartScreenshots() {
    auto backend = std::make_unique<engine::SoftwareBackend>();
    software_ = backend.get();
    engine().Get<engine::RenderSystem>().SetBackend(std::move(backend));
    std::filesystem::create_directories(folder_);
}

void ReceptionScene::Shoot(const std::string& name) {
    if (!software_) return;
    Step();
    EXPECT_TRUE(software_->SaveScreenshot(folder_ / (name + ".png")));
}

}  // namespace testsupport
