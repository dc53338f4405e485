#pragma once
// DeductionWordMenu: the deduction sheet. Setup lays out a deduction's sentence, puts a word slot
// on every blank (in reading order, rows by line) and restores the saved answers; a tap on a
// slot opens the word picker; every choice is stored and the sentence judged once every blank
// is filled: wrong gives graded feedback and OnDeductionFilledWrong, right stamps and signs the
// sheet, raises OnCompleteDeduction and plays the deduction's after-conversation (or closes the
// sheet). The sheet gives input focus back by disabling itself when it closes.
//
// The answer store `currentAnswers` (deduction asset name -> saved work) lives for the whole run
// and is replaced by every applied save, always as a copy. Sentences mark blanks with "%BLANK"
// and the 1-based number of their correct word; a marker whose number names no word of the
// deduction is never right and is logged with the deduction's name.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionSO.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionWorkSave.h"
#include "game/InputSystemPlus/UI/Menus/BaseScrollGridMenu.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RichText;
class Template;
}  // namespace engine

namespace game {

class DeductionWordButton;
class DeductionWordPopupMenu;
class InventoryItem;
class LocalizableTMPText;

class DeductionWordMenu : public BaseScrollGridMenu {
public:
    using AnswerStore = engine::OrderedMap<std::string, DeductionWorkSave>;

    const engine::Template* wordButtonTemplate = nullptr;
    engine::RichText* deductionText = nullptr;
    DeductionWordPopupMenu* wordSelectMenu = nullptr;
    engine::RectTransform* wrongLabel = nullptr;
    engine::Image* doneStamp = nullptr;
    engine::Image* signature = nullptr;
    engine::Image* bigStamp = nullptr;
    std::vector<std::string> signatureSprites;
    std::vector<std::string> bigStampSprites;
    LocalizableTMPText* wrongLabelText = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    DeductionSO* testDeduction = nullptr;

    static AnswerStore currentAnswers;
    static engine::Event<> OnCompleteDeduction;
    static engine::Event<> OnDeductionFilledWrong;

    static void Describe(engine::Fields<DeductionWordMenu>& f);

    // The answer store.
    /// The stored completion; false when the deduction has no saved work.
    static bool IsDeductionComplete(const DeductionSO* deduction);
    /// A copy of every entry, for the save record.
    static AnswerStore Save();
    /// The store becomes a copy of the saved map (none: empty), then the re-open rule runs.
    static void Load(const AnswerStore* saveData);
    /// Opens a solved deduction again with its words cleared.
    static void UnDoFinalDeduction(const std::string& key);
    /// The re-open rule run after every load.
    static void DoneFinalDeductions();
    static DeductionWorkSave* GetDeductionAnswers(const std::string& key);
    /// For each blank in reading order, the word index its marker names (its number - 1).
    static std::vector<int> SetupWordButtonOrder(const std::string& text);

    // The sheet.
    /// Shows a deduction; none clears the sheet; the one already shown changes nothing.
    void Setup(const DeductionSO* deductionSO);
    DeductionWordButton* GetWordButton(int index) const;
    void WordSelected(const InventoryItem* word);
    void CloseMenu(bool useSound = true);
    void SetDeselectOnDisable();
    /// Judges the sentence once every blank is filled (see the header).
    bool CheckForCorrect();
    /// The word form blank `i` asks for in the current language.
    DeductionSO::AlternativeWordType GetAlternativeWordType(int i) const;
    const DeductionSO* CurrentDeduction() const { return _currentDeduction; }
    int AttemptsThisSetup() const { return _attemptsThisSetup; }
    const std::vector<int>& WordOrder() const { return _wordOrderList; }
    std::size_t WordButtonCount() const { return _wordButtons.size(); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    bool EnableInput() override;
    void StartDown() override;
    void DeclineDown() override;
    void HintDown() override;
    void UpdatePosition(glm::ivec2 position) override;
    void Update() override;
    void EnteredButtonFromMouse() override;
    void ButtonPressed(BaseButton* button) override;

private:
    void Desetup();
    void ClearSheet();
    void PlaceStampAndWrongLabel();
    void FadeIn();
    void LayOutSentence();
    void PlaceWordButtons();
    glm::vec3 BlankCorner(int linkIndex) const;
    void PlaceButton(DeductionWordButton& button, int linkIndex) const;
    void SizeContent();
    void RestoreAnswers();
    DeductionWorkSave& Answers();
    /// The word index of blank position p, or -1 (logged) when its marker names no word.
    int WordIndexOf(int p) const;
    const InventoryItem* CorrectWordOf(int p) const;
    int JudgeWithoutGroups(const DeductionWorkSave& answers);
    int JudgeGroups(const DeductionWorkSave& answers);
    void MarkBlank(int p, bool right, int& wrong);
    void ShowSolved();
    void ShowWrong(int wrongCount);
    void PlayCompletion();
    void BuildCompletionSequence();
    void PutStampBack();
    void PlayAfterConversation(const DeductionSO& solved);
    void CloseAfterCompletion();
    void PlacePickerAt(const glm::vec3& world) const;
    void CheckMoveToClose();
    void ScrollTo(float y);
    float ScrollBottom() const;

    std::vector<DeductionWordButton*> _wordButtons;
    const DeductionSO* _currentDeduction = nullptr;
    engine::Sequence _alphaSequence;
    bool _firstTimeEnable = true;
    std::vector<int> _wordOrderList;
    bool _isTrailer = false;
    int _attemptsThisSetup = 0;
    engine::GameObject* _imageObject = nullptr;
    int _currentWordIndex = 0;
    engine::Sequence _completeSequence;
    engine::Tween _scrollTween;
    engine::Transform* _stampHome = nullptr;
    engine::Transform* _wrongTextHome = nullptr;
};

}  // namespace game
