/*
 * Runs a popup list of word buttons from opening to choice. SetupGrid activates the panel, picks
 * and orders the words, binds them to buttons, then places the panel at its final height before
 * AnimateOpening collapses it to zero and grows it back. _openedBy holds the requester while the
 * popup is open, and ButtonPressed hands it to _choosingFor just for the length of the
 * OnWordSelected call. CloseMenu undoes what OpenPanel switched on, and because OnDisable calls it
 * too, it has to tolerate running on a popup that is already closed.
 */
#include "game/UI/Scripts/DeductionMenu/DeductionWordPopupMenu.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Display.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiTweens.h"
#include "game/Audio/AudioService.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Dialogue/CharactersService.h"
#include "game/Dialogue/DialogueCharacter.h"
#include "game/Dialogue/DialogueOptionButton.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/Localization/LocalizationService.h"
#include "game/UI/Scripts/SuspectMenu/SuspectService.h"
#include "game/Utility/ExtensionMethods.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DeductionWordPopupMenu)

namespace {
constexpr const char* kSharedSurnameKey = "velt2.LastName_BeaverSon";
constexpr const char* kFrontWordKey = "Clue.Word.SB";
constexpr const char* kDetectiveNameKey = "Clue.Word.Velt";
constexpr const char* kBirthdayLetterCondition = "c_has_bday_letter";
constexpr float kOnScreenFactor = 1.2f;
constexpr float kOpenSeconds = 0.15f;
constexpr float kMessageFadeSeconds = 0.1f;
constexpr float kMinScrollHeight = 80.0f;
constexpr float kMaxScrollHeight = 648.0f;
constexpr float kScrollMargin = 10.0f;

// Sort key of a word, which must not be null; a word without a localised text sorts by its raw
// key. The cast to unsigned char is needed because tolower is undefined for negative char values.
// Lowering goes byte by byte, so multi-byte characters are not case-folded as a whole.
std::string LowerText(const InventoryItem* word) {
    std::string text = LocalizationService::GetLocalisedText(word->nameKey, true).value_or(word->nameKey);
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The word of that key, when it stands above index 0 of a list of more than two words.
std::vector<InventoryItem*>::iterator MovableWord(std::vector<InventoryItem*>& words, const char* nameKey) {
    // words.end() stands for three cases at once: list too short, word absent, word already first.
    // Callers therefore need one test before they touch the iterator.
    if (words.size() <= 2) return words.end();
    const auto found = std::find_if(words.begin(), words.end(),
                                    [nameKey](const InventoryItem* w) { return w && w->nameKey == nameKey; });
    return found == words.begin() ? words.end() : found;
}

// Shifts the words before it up by one and keeps their order: [A, B, C, D] with C chosen becomes
// [C, A, B, D]. The iterator must point at an element, since word + 1 is formed from it.
void MoveToFront(std::vector<InventoryItem*>& words, std::vector<InventoryItem*>::iterator word) {
    std::rotate(words.begin(), word, word + 1);
}
}  // namespace

void DeductionWordPopupMenu::Describe(engine::Fields<DeductionWordPopupMenu>& f) {
    f.Inherit<BaseScrollGridMenu>();
    f("rectTransform", &DeductionWordPopupMenu::rectTransform);
    f("wordCanvasGroup", &DeductionWordPopupMenu::wordCanvasGroup);
    f("moreClueMessage", &DeductionWordPopupMenu::moreClueMessage);
    f("clickBlocker", &DeductionWordPopupMenu::clickBlocker);
}

// --- choosing the words --------------------------------------------------------------------------

std::vector<InventoryItem*> DeductionWordPopupMenu::ChooseWords(InventoryItem::WordType wordType,
                                                                const std::vector<InventoryItem*>* allowedWordList) {
    std::vector<InventoryItem*> words = PlayerInventory::GetAllOwnedWordsOfType(wordType);
    // The two filters exclude each other. With an allowed list, solved names stay in as long as
    // the list holds them; a Suspect request ignores the list and passes through RemoveSolvedNames
    // unchanged.
    if (wordType != InventoryItem::WordType::Suspect && allowedWordList) {
        // Matching is by pointer, so the list must hold the same item objects as the inventory. An
        // empty list, unlike a null one, leaves nothing to offer.
        std::erase_if(words, [allowedWordList](const InventoryItem* w) {
            return std::find(allowedWordList->begin(), allowedWordList->end(), w) == allowedWordList->end();
        });
    } else {
        RemoveSolvedNames(wordType, words);
    }
    SortByText(words);
    // Has to follow the sort, which would otherwise put the moved words back in alphabetical
    // place.
    CheckSuspectsForReorder(words);
    return words;
}

// The shared surname stays on offer until both of its bearers are named.
void DeductionWordPopupMenu::RemoveSolvedNames(InventoryItem::WordType wordType, std::vector<InventoryItem*>& words) {
    if (wordType != InventoryItem::WordType::FirstName && wordType != InventoryItem::WordType::LastName) return;
    if (!CharactersService::Instance) return;
    int solvedSharedSurnames = 0;
    const auto remove = [&words](const InventoryItem* word) {
        if (word) std::erase(words, word);
    };
    for (const DialogueCharacter* character : CharactersService::Instance->DialogueCharacters) {
        if (!character || !SuspectService::CheckForCorrect(character)) continue;
        // Taken out before the surname test, because the continue below would otherwise skip the
        // first name as well.
        remove(character->firstNameCorrect);
        const InventoryItem* surname = character->lastNameCorrect;
        // The counter moves only for the shared key. The first solved bearer makes it 1, so the
        // surname stays; the second makes it 2, the test fails and the surname is removed. Any
        // other surname goes at its first solved bearer.
        if (surname && surname->nameKey == kSharedSurnameKey && ++solvedSharedSurnames < 2) continue;
        remove(surname);
    }
}

// Builds each lowered text once instead of looking it up again in every comparison. Order is by
// byte value, not by the language's own alphabet rules, and words with equal text keep the order
// they came in.
void DeductionWordPopupMenu::SortByText(std::vector<InventoryItem*>& words) {
    std::vector<std::pair<std::string, InventoryItem*>> keyed;
    keyed.reserve(words.size());
    for (InventoryItem* word : words) keyed.emplace_back(LowerText(word), word);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < words.size(); ++i) words[i] = keyed[i].second;
}

std::vector<InventoryItem*>& DeductionWordPopupMenu::CheckSuspectsForReorder(std::vector<InventoryItem*>& words) {
    // The name is handled second so that it ends up ahead of the front word. With F for the front
    // word and N for the name, [A, F, N, B] becomes [F, A, N, B] and then [N, F, A, B]. The second
    // search runs on the changed list, so it finds a name that the first move pushed off index 0.
    if (const auto front = MovableWord(words, kFrontWordKey); front != words.end()) MoveToFront(words, front);
    if (const auto name = MovableWord(words, kDetectiveNameKey); name != words.end()) {
        if (BoolService::CheckCondition(kBirthdayLetterCondition))
            words.erase(name);
        else
            MoveToFront(words, name);
    }
    return words;
}

// Three words give 3 * 69 + 50 = 257. None or one (50 or 119) is raised to 130, and from ten words
// on (740) the panel stays at 720 and the list has to scroll.
float DeductionWordPopupMenu::PanelHeight(int count) {
    return std::clamp(static_cast<float>(count) * kRowHeight + kHeightMargin, kMinHeight, kMaxHeight);
}

// --- opening -------------------------------------------------------------------------------------

void DeductionWordPopupMenu::SetupGrid(InventoryItem::WordType wordType,
                                       const std::vector<InventoryItem*>* allowedWordList,
                                       DeductionSO::AlternativeWordType alternativeWordType,
                                       const engine::Object* openedBy) {
    _openedBy = openedBy;
    OpenPanel();
    const std::vector<InventoryItem*> words = ChooseWords(wordType, allowedWordList);
    FillButtons(words, alternativeWordType);
    const float height = PanelHeight(static_cast<int>(words.size()));
    KeepOnScreen(height);
    AnimateOpening(height, words.empty());
    PostSetupGrid();
    SizeScrollView();
}

void DeductionWordPopupMenu::OpenPanel() {
    if (clickBlocker) {
        clickBlocker->gameObject()->SetActive(true);
        // Removing first keeps a single subscription when the popup is opened again without having
        // been closed.
        clickBlocker->OnPressed.Remove(this, &DeductionWordPopupMenu::CloseMenuFromClick);
        clickBlocker->OnPressed.Add(this, &DeductionWordPopupMenu::CloseMenuFromClick);
    }
    (baseObject ? baseObject : gameObject())->SetActive(true);
    // Hides the message left visible by an earlier empty opening; AnimateOpening fades it in again
    // only when there are no words.
    if (moreClueMessage && moreClueMessage->GetText()) moreClueMessage->GetText()->setAlpha(0.0f);
}

void DeductionWordPopupMenu::FillButtons(const std::vector<InventoryItem*>& words,
                                         DeductionSO::AlternativeWordType alternativeWordType) {
    PreSetupGrid(static_cast<int>(words.size()));
    std::size_t next = 0;
    ForEachButton([&](BaseButton& button, glm::ivec2) {
        // Buttons beyond the last word are left as they are. The index advances for each button
        // visited, even one that is not a DialogueOptionButton, so words and buttons stay paired
        // by position.
        if (next >= words.size()) return;
        if (auto* option = dynamic_cast<DialogueOptionButton*>(&button)) option->Setup(words[next], alternativeWordType);
        ++next;
    });
}

void DeductionWordPopupMenu::KeepOnScreen(float height) {
    if (!rectTransform) return;
    // The final height must be set before the corners are read, or the offset would be worked out
    // for the panel's previous size.
    rectTransform->setSizeDelta({rectTransform->sizeDelta().x, height});
    const glm::vec2 screen = engine::Display::size();
    // The factor pushes the panel a little further than needed: an offset of 50 becomes 60, while
    // a zero offset leaves it where it is.
    const glm::vec2 offset = ExtensionMethods::GetGUIElementOffset(rectTransform->worldCorners(), screen) * kOnScreenFactor;
    const glm::vec2 at = rectTransform->anchoredPosition();
    // A panel taller than half the screen that would have to move up gets a fixed y of half its
    // height instead of a shift. On a screen 1080 high, a panel of 648 is put at y 324.
    if (offset.y > 0.0f && height > screen.y / 2.0f)
        rectTransform->setAnchoredPosition({at.x + offset.x, height / 2.0f});
    else
        rectTransform->setAnchoredPosition(at + offset);
}

void DeductionWordPopupMenu::AnimateOpening(float height, bool empty) {
    // Stops an opening still in progress, which would otherwise go on writing the same size and
    // alpha values as the new one.
    _appearSequence.Kill();
    if (!rectTransform) return;
    rectTransform->setSizeDelta({rectTransform->sizeDelta().x, 0.0f});
    if (scrollbar) scrollbar->transform()->setLocalScale({1.0f, 0.0f, 1.0f});
    if (wordCanvasGroup) wordCanvasGroup->setAlpha(0.0f);
    _appearSequence = engine::Tweens::CreateSequence();
    _appearSequence.SetUnscaled().SetLink(this);
    // Height and scrollbar grow together for 0.15 s, then the words fade in for another 0.15 s,
    // 0.3 s in all. The message joins whatever step was appended last: the word fade, or the
    // growth when there is no wordCanvasGroup.
    _appearSequence.Append(engine::UiTweens::SizeY(*rectTransform, height, kOpenSeconds));
    if (scrollbar && scrollbar->GetComponent<engine::RectTransform>())
        _appearSequence.Join(engine::UiTweens::Scale(*scrollbar->GetComponent<engine::RectTransform>(), glm::vec3(1.0f), kOpenSeconds));
    if (wordCanvasGroup) _appearSequence.Append(engine::UiTweens::Fade(*wordCanvasGroup, 1.0f, kOpenSeconds));
    if (empty && moreClueMessage && moreClueMessage->GetText())
        _appearSequence.Join(engine::UiTweens::Fade(*moreClueMessage->GetText(), 1.0f, kMessageFadeSeconds));
}

void DeductionWordPopupMenu::SizeScrollView() {
    if (!scrollView || !content) return;
    // Content 300 high gives a view of 310; 50 gives 60, raised to 80; 700 gives 710, cut to 648.
    const float height = std::clamp(content->sizeDelta().y + kScrollMargin, kMinScrollHeight, kMaxScrollHeight);
    scrollView->setSizeDelta({scrollView->sizeDelta().x, height});
}

// --- closing and choosing ------------------------------------------------------------------------

void DeductionWordPopupMenu::CloseMenu(bool useSound) {
    if (useSound) AudioService::PlaySound("audio_ui_book_back");
    if (clickBlocker) {
        clickBlocker->OnPressed.Remove(this, &DeductionWordPopupMenu::CloseMenuFromClick);
        clickBlocker->gameObject()->SetActive(false);
    }
    // Forgets the requester, so a caller that still needs it must copy it before closing.
    _openedBy = nullptr;
    (baseObject ? baseObject : gameObject())->SetActive(false);
}

void DeductionWordPopupMenu::CloseMenuFromClick(BaseButton*) { CloseMenu(true); }

void DeductionWordPopupMenu::ButtonPressed(BaseButton* button) {
    BaseScrollGridMenu::ButtonPressed(button);
    AudioService::PlaySound("audio_ui_book_log_answer");
    // Saved first because CloseMenu clears _openedBy. Closing comes before the event so that a
    // listener may open the popup again without having it shut behind it.
    const engine::Object* opener = _openedBy;
    CloseMenu(false);
    const auto* option = dynamic_cast<const DialogueOptionButton*>(button);
    // A button that carries no word still closes the popup, but no choice is announced.
    if (!option) return;
    // Valid only during the Invoke; listeners that ask IsChoosingFor later get no match for their
    // own pointer.
    _choosingFor = opener;
    OnWordSelected.Invoke(option->word);
    _choosingFor = nullptr;
}

void DeductionWordPopupMenu::AcceptDown() {
    BaseScrollGridMenu::AcceptDown();
    // The rest runs only with no rows to choose from; otherwise the base class call has already
    // dealt with the press.
    if (!buttonRows.empty()) return;
    AudioService::PlaySound("audio_ui_book_clue_missing");
    if (!moreClueMessage) return;
    // Brings a running shake to its end first, so quick repeated presses do not start from a
    // displaced position and let the message drift.
    _shakeTween.Complete();
    engine::RectTransform* message = moreClueMessage->GetComponent<engine::RectTransform>();
    if (!message) return;
    engine::ShakeOptions shake;
    shake.strength = {3.0f, 3.0f, 0.0f};
    shake.vibrato = 23.0f;
    shake.randomness = 90.0f;
    shake.snapping = false;
    shake.fadeOut = false;
    _shakeTween = engine::UiTweens::ShakeAnchorPos(*message, 0.25f, shake).SetUnscaled();
}

void DeductionWordPopupMenu::DeclineDown() {
    BaseScrollGridMenu::DeclineDown();
    CloseMenu(true);
}

void DeductionWordPopupMenu::StartDown() {
    BaseScrollGridMenu::StartDown();
    CloseMenu(true);
}

void DeductionWordPopupMenu::UpdatePosition(glm::ivec2 position) {
    // Stops a repeated position from playing the navigation sound again; the first frame and an
    // empty list are silent too.
    if (position == _currentPosition) return;
    BaseScrollGridMenu::UpdatePosition(position);
    if (!_firstFrame && !buttonRows.empty()) AudioService::PlaySound("audio_ui_book_navigate");
}

void DeductionWordPopupMenu::EnteredButtonFromMouse() {
    BaseScrollGridMenu::EnteredButtonFromMouse();
    AudioService::PlaySound("audio_ui_book_navigate");
}

void DeductionWordPopupMenu::OnDisable() {
    BaseScrollGridMenu::OnDisable();
    // Covers the popup being disabled from outside, so the click blocker does not stay active over
    // the screen. No sound, since the player did not ask for it.
    CloseMenu(false);
    // The opening can be cut off anywhere because the next one resets its start values. The shake
    // is completed instead, as nothing else puts the message back in place.
    _appearSequence.Kill();
    _shakeTween.Complete();
}

}  // namespace game
