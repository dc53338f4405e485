/*
 * Runs the sheet on which a deduction's blanks are filled with words and judged. Setup clears the
 * old sheet, lays out the text, puts a button on each blank, restores stored answers and judges
 * them. ButtonPressed remembers the blank and opens the picker; WordSelected writes the choice to
 * the button and the static answer store, judges again and may start the completion sequence. Two
 * indices run through the code: p is a blank's place in reading order, w an index into
 * correctWordList, and WordIndexOf maps p to w. Answers are stored by w, so they don't depend on a
 * language's word order.
 */
#include "game/Gameplay/PlayerSystems/Deductions/DeductionWordMenu.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiTweens.h"
#include "game/Audio/AudioService.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/InputSystemPlus/Services/InputService.h"
#include "game/Localization/LocalizableTMPText.h"
#include "game/Localization/LocalizationService.h"
#include "game/UI/Scripts/DeductionMenu/DeductionWordButton.h"
#include "game/UI/Scripts/DeductionMenu/DeductionWordPopupMenu.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/Utility/LanguageService.h"
#include "game/Utility/MainService.h"
#include "game/Utility/SettingsService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DeductionWordMenu)

DeductionWordMenu::AnswerStore DeductionWordMenu::currentAnswers;
engine::Event<> DeductionWordMenu::OnCompleteDeduction;
engine::Event<> DeductionWordMenu::OnDeductionFilledWrong;

// The answers and both events are static and outlive any one sheet, so they are emptied here;
// otherwise the answers and listeners of one run would still be present in the next.
CASEBOOK_RESET_EACH_RUN([] {
    DeductionWordMenu::currentAnswers.clear();
    DeductionWordMenu::OnCompleteDeduction.Clear();
    DeductionWordMenu::OnDeductionFilledWrong.Clear();
})

namespace {

// Asset name, and so the store key, of the deduction that DoneFinalDeductions reopens after a load
// if it was saved as solved.
constexpr const char* kReopenedOnLoad = "Velt2_deduction_secrets_where";
constexpr glm::vec2 kButtonOffset{0.0f, -12.0f};
constexpr glm::vec2 kTrailerButtonOffset{0.0f, -4.0f};
constexpr glm::vec2 kPickerShift{200.0f, 50.0f};
constexpr glm::vec2 kTrailerPickerShift{190.0f, -90.0f};
constexpr float kEmptyContentHeight = 100.0f;
// Provisional height while the text is laid out; SizeContent replaces it with one measured from
// the finished text.
constexpr float kLayoutContentHeight = 1500.0f;
constexpr float kScrollSeconds = 0.15f;
constexpr engine::Color kHelpRed{191 / 255.0f, 48 / 255.0f, 48 / 255.0f, 1.0f};
constexpr engine::Color kWrongGrey{96 / 255.0f, 96 / 255.0f, 96 / 255.0f, 1.0f};

// Anchored positions for the stamp and the wrong panel. When lifted is set, the wrong message also
// moves out to the sheet's grandparent.
struct StampPlacement {
    glm::vec2 doneStamp;
    glm::vec2 wrongLabel;
    bool lifted;
};

bool OneOf(const std::string& value, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&value](const char* n) { return value == n; });
}

// Some titles and languages lay their sentence out so that the stamp needs its own place.
StampPlacement PlacementFor(const std::string& nameKey, const std::string& language) {
    // The first matching rule wins, so the title rules up here come before the language rules
    // below. "Deduction.Client" in German is settled by the second test and does not reach the
    // German ones.
    if (OneOf(nameKey, {"Deduction.Names01", "Deduction.Names02", "Deduction.Rooms", "Deduction.Lair"}))
        return {{-50, -60}, {-36, -46}, true};
    if (nameKey == "Deduction.Client")
        return language == "German" ? StampPlacement{{-10, -75}, {-36, -65}, false}
                                    : StampPlacement{{-50, -160}, {-36, -65}, false};
    if (language == "Korean" &&
        OneOf(nameKey, {"Deduction.Ritual", "Deduction.Disguise", "Deduction.Parent", "Deduction.Culprit"}))
        return {{-50, -160}, {-36, -46}, true};
    if (language == "Chinese" &&
        OneOf(nameKey, {"Deduction.Ritual", "Deduction.Disguise", "Deduction.Parent", "Deduction.Dodgy"}))
        return {{-50, -160}, {-36, -46}, true};
    if (language == "German" && OneOf(nameKey, {"Deduction.Culprit", "Deduction.Girlfriend"}))
        return {{-50, -160}, {-36, -65}, false};
    if (language == "German" && nameKey == "Deduction.Disguise") return {{-50, -80}, {-36, -46}, true};
    return {{-50, -270}, {-36, -65}, false};
}

const char* WrongMessageKey(int attempts, int wrongCount) {
    // The count of attempts goes first: attempt 5 with three wrong words gives the help message,
    // attempt 6 with three gives "Deduction.Wrong3". One wrong word and two share the last
    // message. Zero attempts would also pass this test, so the caller counts the attempt before
    // asking.
    if (attempts % 5 == 0) return "Deduction.MobileWrongHelp";
    if (wrongCount >= 4) return "Deduction.Wrong";
    if (wrongCount == 3) return "Deduction.Wrong3";
    return "Deduction.Wrong2";
}

void SetActive(engine::Component* component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

// The message may stand elsewhere than its panel (see PlacementFor); it shows with the panel.
void ShowWrongPanel(engine::RectTransform* panel, LocalizableTMPText* message, bool shown) {
    SetActive(panel, shown);
    SetActive(message, shown);
    // Lifted out of the sheet's clipping, the message still stands on its panel.
    if (!shown || !panel || !message || message->transform()->parent() == panel) return;
    // The panel's centre goes from the panel's space to world space (the 1 in w lets the
    // translation apply) and then into the space of the message's parent, because the two no
    // longer share a parent.
    const glm::vec4 centre = panel->syncedLocalToWorld() * glm::vec4(panel->rect().center(), 0.0f, 1.0f);
    auto* rect = message->GetComponent<engine::RectTransform>();
    const engine::Transform* parent = message->transform()->parent();
    if (rect && parent) rect->setAnchoredPosition(glm::vec2(parent->InverseTransformPoint(glm::vec3(centre))));
}

void ShowFrame(engine::Image* image, const std::vector<std::string>& frames, float value) {
    if (!image || frames.empty()) return;
    // The value is cut down to a whole frame and held inside the list: with five frames 3.9 shows
    // frame 3 and 7.0 shows frame 4. A tween that ends on the last index therefore shows the last
    // frame only when it gets there.
    const int frame = std::clamp(static_cast<int>(value), 0, static_cast<int>(frames.size()) - 1);
    image->setSprite(frames[static_cast<std::size_t>(frame)]);
}

}  // namespace

void DeductionWordMenu::Describe(engine::Fields<DeductionWordMenu>& f) {
    f.Inherit<BaseScrollGridMenu>();
    f("wordButtonTemplate", &DeductionWordMenu::wordButtonTemplate);
    f("deductionText", &DeductionWordMenu::deductionText);
    f("wordSelectMenu", &DeductionWordMenu::wordSelectMenu);
    f("wrongLabel", &DeductionWordMenu::wrongLabel);
    f("doneStamp", &DeductionWordMenu::doneStamp);
    f("signature", &DeductionWordMenu::signature);
    f("bigStamp", &DeductionWordMenu::bigStamp);
    f("signatureSprites", &DeductionWordMenu::signatureSprites);
    f("bigStampSprites", &DeductionWordMenu::bigStampSprites);
    f("wrongLabelText", &DeductionWordMenu::wrongLabelText);
    f("canvasGroup", &DeductionWordMenu::canvasGroup);
    f("testDeduction", &DeductionWordMenu::testDeduction);
}

// --- the answer store ----------------------------------------------------------------------------

bool DeductionWordMenu::IsDeductionComplete(const DeductionSO* deduction) {
    if (!deduction) return false;
    // Looks up with find, so that asking about a deduction nobody has opened does not create an
    // entry for it in the store.
    const auto entry = currentAnswers.find(deduction->assetName());
    return entry != currentAnswers.end() && entry->second.Completed;
}

DeductionWordMenu::AnswerStore DeductionWordMenu::Save() {
    AnswerStore copy;
    for (const auto& [name, work] : currentAnswers) copy.emplace(name, work.Copy());
    return copy;
}

void DeductionWordMenu::Load(const AnswerStore* saveData) {
    // The old answers go even when there is no save data, which leaves an empty store. The
    // reopening step has to come last, since it works on the entries just loaded.
    currentAnswers.clear();
    if (saveData)
        for (const auto& [name, work] : *saveData) currentAnswers.emplace(name, work.Copy());
    DoneFinalDeductions();
}

void DeductionWordMenu::UnDoFinalDeduction(const std::string& key) {
    const auto entry = currentAnswers.find(key);
    if (entry == currentAnswers.end()) return;
    // The record stays in the store with an empty word list. CheckForCorrect reads such a list as
    // unfilled, and RestoreAnswers sees that its length differs from the number of blanks and puts
    // a fresh record in its place.
    entry->second.Completed = false;
    entry->second.currentWords.clear();
}

void DeductionWordMenu::DoneFinalDeductions() {
    const auto entry = currentAnswers.find(kReopenedOnLoad);
    if (entry != currentAnswers.end() && entry->second.Completed) UnDoFinalDeduction(kReopenedOnLoad);
}

DeductionWorkSave* DeductionWordMenu::GetDeductionAnswers(const std::string& key) {
    const auto entry = currentAnswers.find(key);
    // The pointer leads into the store itself: changes through it are changes to the saved
    // answers, and it must not be kept across Load, which clears the store.
    return entry == currentAnswers.end() ? nullptr : &entry->second;
}

std::vector<int> DeductionWordMenu::SetupWordButtonOrder(const std::string& text) {
    std::vector<int> order;
    // The cast matters for localised text: bytes outside ASCII can be negative as char, and
    // isdigit is undefined for those.
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    // Finds a digit that directly follows a "K", the end of "%BLANK", and reads one or two digits.
    // "%BLANK2 met %BLANK11" gives {1, 10}. The scan starts at 1 because it looks one character
    // back. Any other "K" followed by a digit would be taken for a marker too.
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (!isDigit(text[i]) || text[i - 1] != 'K') continue;
        int number = text[i] - '0';
        // Advancing i here consumes the second digit. A third digit would not be read, so the
        // highest word number a marker can name is 99.
        if (i + 1 < text.size() && isDigit(text[i + 1])) number = number * 10 + (text[++i] - '0');
        order.push_back(number - 1);
    }
    return order;
}

// --- setting up a sheet --------------------------------------------------------------------------

void DeductionWordMenu::Setup(const DeductionSO* deductionSO) {
    // Setting up the same deduction again keeps the sheet, its buttons and the attempt count as
    // they are. To force a new layout, pass null first.
    if (deductionSO == _currentDeduction) return;
    ClearSheet();
    _currentDeduction = deductionSO;
    if (!deductionSO) {
        if (deductionText) deductionText->setText("");
        if (content) content->setSizeDelta({content->sizeDelta().x, kEmptyContentHeight});
        return;
    }
    if (deductionSO->picture && content) {
        _imageObject = engine::Instantiate(*deductionSO->picture, content->gameObject());
        if (_imageObject) _imageObject->transform()->SetSiblingIndex(1);
    }
    // The order of the calls below matters. FadeIn creates the sequence that PlaceWordButtons
    // hangs its callbacks on, and LayOutSentence provides the marker order and the text links that
    // the buttons need. RestoreAnswers needs the finished buttons, and CheckForCorrect needs the
    // restored answers.
    _attemptsThisSetup = 0;
    PlaceStampAndWrongLabel();
    FadeIn();
    LayOutSentence();
    PlaceWordButtons();
    SizeContent();
    RestoreAnswers();
    // The result is dropped on purpose of the flow: a solved sheet shows its stamp again without
    // PlayCompletion, which WordSelected alone starts. A sheet restored full but wrong shows the
    // panel at once, and that counts as the first attempt.
    CheckForCorrect();
    if (content) content->setAnchoredPosition({0.0f, 0.0f});
}

void DeductionWordMenu::ClearSheet() {
    if (wordSelectMenu) wordSelectMenu->CloseMenu(false);
    Desetup();
    if (wrongLabelText) {
        // The home is noted on the first clearing, before PlaceStampAndWrongLabel can lift the
        // message away. Later clearings use it to bring a lifted message back, so each sheet
        // starts from the same hierarchy.
        if (!_wrongTextHome) _wrongTextHome = wrongLabelText->transform()->parent();
        wrongLabelText->transform()->SetParent(_wrongTextHome ? _wrongTextHome : transform(), false);
    }
    // Noted once, while the stamp still hangs in its own place; the completion sequence moves it
    // later and PutStampBack returns it here.
    if (doneStamp && !_stampHome) _stampHome = doneStamp->transform()->parent();
    SetActive(doneStamp, false);
    ShowWrongPanel(wrongLabel, wrongLabelText, false);
    if (_imageObject) engine::GameObject::Destroy(_imageObject);
    _imageObject = nullptr;
}

void DeductionWordMenu::Desetup() {
    DeSetupButtons();
    for (auto button = _wordButtons.rbegin(); button != _wordButtons.rend(); ++button)
        if (*button) engine::GameObject::Destroy((*button)->gameObject());
    // Both lists hold plain pointers to the buttons just destroyed, so they have to be emptied
    // together.
    _wordButtons.clear();
    buttonRows.clear();
}

void DeductionWordMenu::PlaceStampAndWrongLabel() {
    const StampPlacement placement = PlacementFor(_currentDeduction->NameKey, SettingsService::Instance().CurrentLanguage);
    if (doneStamp && doneStamp->rectTransform()) doneStamp->rectTransform()->setAnchoredPosition(placement.doneStamp);
    if (wrongLabel) wrongLabel->setAnchoredPosition(placement.wrongLabel);
    engine::Transform* parent = transform()->parent();
    // Lifting needs a grandparent to move to. Without one the message stays in the sheet, at its
    // usual place.
    if (!placement.lifted || !wrongLabelText || !parent || !parent->parent()) return;
    wrongLabelText->transform()->SetParent(parent->parent(), true);
}

void DeductionWordMenu::FadeIn() {
    // Besides its fade, the old sequence carries the callbacks that place the previous sheet's
    // buttons again, so it is ended before a new one starts.
    _alphaSequence.Kill();
    if (canvasGroup) canvasGroup->setAlpha(0.0f);
    _alphaSequence = engine::Tweens::CreateSequence();
    // The sheet stays invisible for 0.15 s and fades in over 0.25 s, so it is fully visible 0.4 s
    // after setup, in unscaled time.
    _alphaSequence.SetUnscaled().SetLink(this).AppendInterval(0.15f);
    if (canvasGroup) _alphaSequence.Append(engine::UiTweens::Fade(*canvasGroup, 1.0f, 0.25f));
}

void DeductionWordMenu::LayOutSentence() {
    if (content) {
        // Measuring starts from a fixed tall height, so the previous sentence's height has no
        // influence on this layout.
        content->setSizeDelta({content->sizeDelta().x, kLayoutContentHeight});
        content->setAnchoredPosition({0.0f, 0.0f});
    }
    const std::string& key = _currentDeduction->TextKey;
    // This text is parsed for its markers, while the text fetched further down is the one
    // displayed. A missing text is logged and treated as empty, which leaves the sheet with no
    // markers.
    const std::optional<std::string> raw = LocalizationService::GetLocalisedText(key, true);
    if (!raw) engine::Log::Error("deduction " + _currentDeduction->assetName() + ": no text under " + key);
    _wordOrderList = SetupWordButtonOrder(raw.value_or(""));
    // Checks each marker against the word list while the sheet is built, because a blank naming a
    // word that does not exist is judged wrong whatever the player picks. The log shows 1-based
    // numbers, as the markers do.
    for (std::size_t p = 0; p < _wordOrderList.size(); ++p)
        if (WordIndexOf(static_cast<int>(p)) < 0)
            engine::Log::Error("deduction " + _currentDeduction->assetName() + ": blank " + std::to_string(p + 1) +
                               " names word " + std::to_string(_wordOrderList[p] + 1) + " of " +
                               std::to_string(_currentDeduction->correctWordList.size()) + "; it can never be right");
    if (!deductionText) return;
    deductionText->setText(LocalizationService::GetLocalisedText(key).value_or(""));
    // PlaceWordButtons and SizeContent read the links, character corners and bounds in this same
    // call, so the text is updated now instead of at its next turn.
    deductionText->ForceMeshUpdate();
}

glm::vec3 DeductionWordMenu::BlankCorner(int linkIndex) const {
    // The index is not checked here; callers must keep it from 0 to one below the number of links.
    const engine::LinkInfo& link = deductionText->links()[static_cast<std::size_t>(linkIndex)];
    // The corner belongs to the first character of the link and is in the text's own space, hence
    // the conversion to world space below.
    const glm::vec2 corner = deductionText->CharacterCorners(link.firstCharacterIndex)[0];
    return deductionText->transform()->TransformPoint(glm::vec3(corner, 0.0f));
}

void DeductionWordMenu::PlaceButton(DeductionWordButton& button, int linkIndex) const {
    const engine::Transform* parent = button.transform()->parent();
    const glm::vec2 offset = _isTrailer ? kTrailerButtonOffset : kButtonOffset;
    // The difference of two transformed points turns the offset into a world vector that has the
    // parent's scale and rotation but not its position. Under a parent at (100, 0) scaled by 2,
    // the offset (0, -12) becomes (100, -24) - (100, 0) = (0, -24).
    const glm::vec3 worldOffset = parent ? parent->TransformPoint(glm::vec3(offset, 0.0f)) - parent->TransformPoint(glm::vec3(0.0f))
                                         : glm::vec3(offset, 0.0f);
    button.transform()->setPosition(BlankCorner(linkIndex) + worldOffset);
}

void DeductionWordMenu::PlaceWordButtons() {
    if (!deductionText || !wordButtonTemplate) return;
    engine::GameObject* parent = content ? content->gameObject() : gameObject();
    // The buttons follow the links of the displayed text, not the markers of the raw one. A
    // mismatch is logged and the sheet is still built; a link beyond the markers gets no word,
    // because WordIndexOf returns -1 for it.
    const int links = static_cast<int>(deductionText->links().size());
    if (links != static_cast<int>(_wordOrderList.size()))
        engine::Log::Error("deduction " + _currentDeduction->assetName() + ": its sentence shows " +
                           std::to_string(links) + " blanks for " + std::to_string(_wordOrderList.size()) + " markers");
    float rowY = 0.0f;
    for (int p = 0; p < links; ++p) {
        engine::GameObject* copy = engine::Instantiate(*wordButtonTemplate, parent);
        auto* button = copy ? copy->GetComponent<DeductionWordButton>() : nullptr;
        // The same template serves every blank, so the first copy without the component ends the
        // loop; trying the rest would fail alike.
        if (!button) {
            engine::Log::Error("deduction sheet '" + name() + "': its word button template carries no DeductionWordButton");
            if (copy) engine::GameObject::Destroy(copy);
            return;
        }
        PlaceButton(*button, p);
        const float y = button->transform()->position().y;
        // Buttons are grouped into rows by height, each compared with the first button of the
        // current row. Heights 10.0, 10.3 and 8.0 give a row of two and a row of one. The rows are
        // the grid that navigation and scrolling go by.
        if (buttonRows.empty() || std::abs(y - rowY) > 0.5f) {
            buttonRows.emplace_back();
            rowY = y;
        }
        buttonRows.back().items.push_back(button);
        const InventoryItem* correct = CorrectWordOf(p);
        button->SetupColor(correct ? correct->wordType : InventoryItem::WordType::None);
        _wordButtons.push_back(button);
        // Laid out again once the text has surely settled, as after a font or size change.
        const float settle = std::max(4.0f * engine::Time::unscaledDeltaTime(), 0.12f);
        // Four frames last about 0.067 s at 60 frames a second, so the delay is 0.12 s; at 20
        // frames they last 0.2 s and win. By then the sheet may have been cleared or the text
        // changed, which is why the callback tests the reference and the link count again.
        const engine::Ref<DeductionWordButton> placed(button);
        _alphaSequence.InsertCallback(settle, [this, placed, p] {
            if (placed && deductionText && p < static_cast<int>(deductionText->links().size())) PlaceButton(*placed, p);
        });
    }
    if (inputEnabled()) SetupButtons();
}

void DeductionWordMenu::SizeContent() {
    if (!content || !deductionText) return;
    // A text 540 high gives 590. A text 580 high gives 630, which is over 605 and becomes 642.
    // "Deduction.Presents" takes its 44 at any height and skips the second test.
    float height = deductionText->textBounds().size().y + 50.0f;
    if (_currentDeduction->NameKey == "Deduction.Presents")
        height += 44.0f;
    else if (height > 605.0f)
        height += 12.0f;
    content->setSizeDelta({content->sizeDelta().x, height});
}

DeductionWorkSave& DeductionWordMenu::Answers() {
    // The first visit to a deduction creates its record, made for as many words as correctWordList
    // holds. The result is a reference into the store, so writing to it is already saving. A
    // current deduction must be set.
    const auto entry = currentAnswers.find(_currentDeduction->assetName());
    if (entry != currentAnswers.end()) return entry->second;
    return currentAnswers.emplace(_currentDeduction->assetName(),
                                  DeductionWorkSave(static_cast<int>(_currentDeduction->correctWordList.size())))
        .first->second;
}

void DeductionWordMenu::RestoreAnswers() {
    DeductionWorkSave& answers = Answers();
    // Stored answers whose length differs from the number of blanks cannot be matched to them. The
    // record is replaced, and the blanks stay empty.
    if (answers.currentWords.size() != _wordButtons.size()) {
        answers = DeductionWorkSave(static_cast<int>(_currentDeduction->correctWordList.size()));
        return;
    }
    for (int p = 0; p < static_cast<int>(_wordButtons.size()); ++p) {
        const int w = WordIndexOf(p);
        // The loop walks the blanks on screen but reads the answers by word index, so a word
        // returns to its own blank even where another language moves that blank elsewhere in the
        // sentence.
        if (w < 0 || answers.currentWords[static_cast<std::size_t>(w)].empty()) continue;
        _wordButtons[static_cast<std::size_t>(p)]->SetWord(
            PlayerInventory::GetItem(answers.currentWords[static_cast<std::size_t>(w)]), true, GetAlternativeWordType(p));
    }
}

int DeductionWordMenu::WordIndexOf(int p) const {
    // Gives -1 for a position without a marker and for a marker naming a word outside the list,
    // "%BLANK0" included. Callers test for a negative result before they use it as an index.
    if (!_currentDeduction || p < 0 || p >= static_cast<int>(_wordOrderList.size())) return -1;
    const int w = _wordOrderList[static_cast<std::size_t>(p)];
    return w >= 0 && w < static_cast<int>(_currentDeduction->correctWordList.size()) ? w : -1;
}

const InventoryItem* DeductionWordMenu::CorrectWordOf(int p) const {
    const int w = WordIndexOf(p);
    return w < 0 ? nullptr : _currentDeduction->correctWordList[static_cast<std::size_t>(w)];
}

DeductionSO::AlternativeWordType DeductionWordMenu::GetAlternativeWordType(int i) const {
    using Form = DeductionSO::AlternativeWordType;
    const int w = WordIndexOf(i);
    // A blank with no valid word has no form to ask for. English uses the plain form, German takes
    // its forms from the deduction itself, and any other language looks in its language data.
    if (w < 0) return Form::None;
    const std::string& language = SettingsService::Instance().CurrentLanguage;
    if (language == "English") return Form::None;
    if (language == "German") {
        const auto& forms = _currentDeduction->germanAlternativeWordType;
        return w < static_cast<int>(forms.size()) ? forms[static_cast<std::size_t>(w)] : Form::None;
    }
    const MainService* main = MainService::Instance.get();
    const LanguageData* data = main && main->LanguageService ? main->LanguageService->Find(language) : nullptr;
    if (!data) return Form::None;
    for (const AlternativeSpellingData& spelling : data->AlternativeSurmisalSpellings) {
        // The entry's NameKey is compared with the deduction's asset name, not with the
        // deduction's own NameKey. The first matching entry decides, even when its list is too
        // short to cover the word.
        if (spelling.NameKey != _currentDeduction->assetName()) continue;
        if (w >= static_cast<int>(spelling.AlternativeSpellings.size())) return Form::None;
        const int form = spelling.AlternativeSpellings[static_cast<std::size_t>(w)];
        // The number comes from data, so it is checked against the enum's range, 0 to 8, before
        // the cast; anything else means the plain form.
        return form >= 0 && form <= 8 ? static_cast<Form>(form) : Form::None;
    }
    return Form::None;
}

DeductionWordButton* DeductionWordMenu::GetWordButton(int index) const {
    return index >= 0 && index < static_cast<int>(_wordButtons.size()) ? _wordButtons[static_cast<std::size_t>(index)]
                                                                        : nullptr;
}

// --- choosing and filling a blank ----------------------------------------------------------------

void DeductionWordMenu::ButtonPressed(BaseButton* button) {
    BaseScrollGridMenu::ButtonPressed(button);
    if (!_currentDeduction) return;
    // A solved sheet can no longer be changed: the press is answered with the error sound and the
    // picker stays shut.
    if (IsDeductionComplete(_currentDeduction)) {
        AudioService::PlaySound("audio_ui_general_error");
        return;
    }
    const auto found = std::find(_wordButtons.begin(), _wordButtons.end(), button);
    if (found == _wordButtons.end() || !wordSelectMenu) return;
    AudioService::PlaySound("audio_ui_book_select");
    // This is the blank's position p, not a word index. WordSelected reads it when the picker
    // answers, so it must be set before the picker opens.
    _currentWordIndex = static_cast<int>(found - _wordButtons.begin());
    // The picker opens beside the slot, at the same place each time.
    PlacePickerAt(button->transform()->position());
    if (wordSelectMenu->rectTransform)
        wordSelectMenu->rectTransform->setAnchoredPosition(_isTrailer ? kTrailerPickerShift : kPickerShift);
    // The type of the correct word tells the picker which kind of word to offer, and allWordList
    // limits the candidates. A blank without a valid word passes None.
    const InventoryItem* correct = CorrectWordOf(_currentWordIndex);
    wordSelectMenu->SetupGrid(correct ? correct->wordType : InventoryItem::WordType::None,
                              &_currentDeduction->allWordList, GetAlternativeWordType(_currentWordIndex), this);
}

// The picker's root is a point in the middle of its full-screen parent.
void DeductionWordMenu::PlacePickerAt(const glm::vec3& world) const {
    engine::GameObject* root = wordSelectMenu->baseObject ? wordSelectMenu->baseObject : wordSelectMenu->gameObject();
    auto* rootRect = root->GetComponent<engine::RectTransform>();
    const engine::Transform* parent = root->transform()->parent();
    // Without a rect or a parent there is no local space to convert to, so the root is put
    // straight at the world point.
    if (!rootRect || !parent) {
        root->transform()->setPosition(world);
        return;
    }
    rootRect->setAnchoredPosition(glm::vec2(parent->InverseTransformPoint(world)));
}

void DeductionWordMenu::WordSelected(const InventoryItem* word) {
    // The picker is shared with the suspect page: only a choice asked for here is written here.
    if (!wordSelectMenu || !wordSelectMenu->IsChoosingFor(this) || !_currentDeduction) return;
    DeductionWordButton* button = GetWordButton(_currentWordIndex);
    if (!button) return;
    // The button shows the word in the form its blank needs, while the store keeps the asset name,
    // which is the same in all languages.
    button->SetWord(word, true, GetAlternativeWordType(_currentWordIndex));
    const int w = WordIndexOf(_currentWordIndex);
    DeductionWorkSave& answers = Answers();
    // A null word is stored as an empty string, which makes the blank count as unfilled again.
    if (w >= 0 && w < static_cast<int>(answers.currentWords.size()))
        answers.currentWords[static_cast<std::size_t>(w)] = word ? word->assetName() : "";
    // The check stands to the left so that it runs in trailer mode too: there the sheet is judged
    // and marked, but the completion is not played.
    if (CheckForCorrect() && !_isTrailer) PlayCompletion();
    if (InputService::IsMousingMenus) ChangedToMouse();
}

// --- judging -------------------------------------------------------------------------------------

bool DeductionWordMenu::CheckForCorrect() {
    if (!_currentDeduction) return false;
    DeductionWorkSave& answers = Answers();
    // While one answer is missing nothing is judged, and the marks are hidden, so the player
    // learns nothing about single words before the sheet is full. An empty list counts as
    // unfilled; otherwise it would pass for solved with no wrong word.
    const bool anyEmpty = answers.currentWords.empty() ||
                          std::any_of(answers.currentWords.begin(), answers.currentWords.end(),
                                      [](const std::string& w) { return w.empty(); });
    if (anyEmpty) {
        for (DeductionWordButton* button : _wordButtons) button->SetStrokeColor(DeductionWordButton::ResultType::Hidden);
        return false;
    }
    const int wrong = _currentDeduction->UseAnswerGroups ? JudgeGroups(answers) : JudgeWithoutGroups(answers);
    if (wrong == 0) {
        // answers refers to the entry in the store, so from here on IsDeductionComplete reports
        // the deduction as solved, before the stamp is shown.
        answers.Completed = true;
        ShowSolved();
        return true;
    }
    ShowWrong(wrong);
    return false;
}

int DeductionWordMenu::JudgeWithoutGroups(const DeductionWorkSave& answers) {
    int wrong = 0;
    for (int p = 0; p < static_cast<int>(_currentDeduction->correctWordList.size()); ++p) {
        // Goes through as many blank positions as there are words. A position that leads to no
        // valid word counts as wrong, so such a deduction can't be completed.
        const int w = WordIndexOf(p);
        const bool right = w >= 0 && answers.currentWords[static_cast<std::size_t>(w)] ==
                                         _currentDeduction->correctWordList[static_cast<std::size_t>(w)]->assetName();
        MarkBlank(p, right, wrong);
    }
    return wrong;
}

int DeductionWordMenu::JudgeGroups(const DeductionWorkSave& answers) {
    int wrong = 0;
    for (const AnswerGroup& group : _currentDeduction->AnswerGroups) {
        // The words still to be found in this group. With "rope" and "knife" accepted for two
        // blanks, either order is right. "rope" in both makes the first right and the second
        // wrong, because the first use has struck it off the list.
        std::vector<std::string> accepted;
        for (const int p : group.GroupedIndices)
            if (const InventoryItem* correct = CorrectWordOf(p)) accepted.push_back(correct->assetName());
        // Only blanks listed in a group are judged and marked; one that may not swap with others
        // needs a group of its own.
        for (const int p : group.GroupedIndices) {
            const int w = WordIndexOf(p);
            const auto found = w < 0 ? accepted.end()
                                     : std::find(accepted.begin(), accepted.end(), answers.currentWords[static_cast<std::size_t>(w)]);
            const bool right = found != accepted.end();
            if (right) accepted.erase(found);
            MarkBlank(p, right, wrong);
        }
    }
    return wrong;
}

void DeductionWordMenu::MarkBlank(int p, bool right, int& wrong) {
    // Counted before the button is looked up, so a position without a button still keeps the sheet
    // from being solved.
    if (!right) ++wrong;
    if (DeductionWordButton* button = GetWordButton(p))
        button->SetStrokeColor(right ? DeductionWordButton::ResultType::Correct : DeductionWordButton::ResultType::Incorrect);
}

void DeductionWordMenu::ShowSolved() {
    SetActive(doneStamp, true);
    ShowWrongPanel(wrongLabel, wrongLabelText, false);
    // The last frame is the finished signature, as a reopened sheet needs it. After a fresh solve
    // PlayCompletion sets it back to the first frame and lets it be drawn.
    if (signature && !signatureSprites.empty()) signature->setSprite(signatureSprites.back());
    for (DeductionWordButton* button : _wordButtons) button->SetComplete(false);
}

void DeductionWordMenu::ShowWrong(int wrongCount) {
    ShowWrongPanel(wrongLabel, wrongLabelText, true);
    // Raised before the message is chosen, so the first failure is attempt 1 and every fifth one
    // of this setup gets the help text. The colour below uses the same test, so red goes with that
    // text.
    ++_attemptsThisSetup;
    if (wrongLabelText) {
        wrongLabelText->setKey(WrongMessageKey(_attemptsThisSetup, wrongCount));
        wrongLabelText->setColor(_attemptsThisSetup % 5 == 0 ? kHelpRed : kWrongGrey);
    }
    OnDeductionFilledWrong.Invoke();
}

// --- completion ----------------------------------------------------------------------------------

void DeductionWordMenu::PlayCompletion() {
    // Runs right after CheckForCorrect has shown the solved state, and takes the stamp and
    // signature back to the beginning of their animation.
    if (PlayerUnit* detective = PlayerUnit::Instance.get()) detective->StopPath();
    AudioService::PlaySound("audio_ui_deduction_finish");
    OnCompleteDeduction.Invoke();
    if (content) content->setAnchoredPosition({0.0f, ScrollBottom()});
    _currentPosition = {0, -1};
    HideCursor();
    // Input stays on the "Empty" map while the sequence plays. Each ending has to set another one
    // or start a conversation, or the player would be left without controls.
    InputService::SetActionMap("Empty");
    if (doneStamp) {
        doneStamp->transform()->setLocalScale(glm::vec3(1.0f));
        // ShowSolved has already switched the stamp's object on, so just its image is hidden here;
        // the sequence shows it at 0.85 s.
        doneStamp->setEnabled(false);
        doneStamp->transform()->SetAsLastSibling();
        doneStamp->setMaskable(false);
    }
    ShowFrame(signature, signatureSprites, 0.0f);
    if (signature) signature->setMaskable(false);
    ShowFrame(bigStamp, bigStampSprites, 0.0f);
    BuildCompletionSequence();
}

void DeductionWordMenu::BuildCompletionSequence() {
    _completeSequence.Kill();
    _completeSequence = engine::Tweens::CreateSequence();
    _completeSequence.SetUnscaled().SetLink(this);
    _completeSequence.InsertCallback(0.2f, [this] {
        engine::Transform* parent = transform()->parent();
        // The stamp moves out to the sheet's grandparent and to the end of its children. The
        // hierarchy is tested when the callback runs, not when it is set up.
        if (!doneStamp || !parent || !parent->parent()) return;
        doneStamp->transform()->SetParent(parent->parent(), true);
        doneStamp->transform()->SetAsLastSibling();
    });
    // The last frame index, with the size raised to at least 1 first: an empty list would
    // otherwise wrap round to a huge unsigned number. Eight frames give 7 and an empty list gives
    // 0.
    const float bigStampLast = static_cast<float>(std::max<std::size_t>(bigStampSprites.size(), 1) - 1);
    _completeSequence.Insert(0.65f, engine::Tweens::Value(0.0f, bigStampLast, 0.7f,
                                                          [this](float v) { ShowFrame(bigStamp, bigStampSprites, v); }));
    // Falls inside the big stamp's animation, which runs from 0.65 s to 1.35 s, so the stamp's
    // image appears while that is still moving.
    _completeSequence.InsertCallback(0.85f, [this] {
        if (doneStamp) doneStamp->setEnabled(true);
        if (SettingsService::Instance().Vibration() && InputService::Instance) InputService::Instance->Rumble(0.2f, 0.75f, 0.75f);
    });
    const float signatureLast = static_cast<float>(std::max<std::size_t>(signatureSprites.size(), 1) - 1);
    // The signature is drawn from 1.7 s to 2.5 s, which leaves 0.3 s before either ending begins
    // at 2.8 s.
    _completeSequence.Insert(1.7f, engine::Tweens::Value(0.0f, signatureLast, 0.8f,
                                                         [this](float v) { ShowFrame(signature, signatureSprites, v); }));
    if (_currentDeduction && _currentDeduction->OnCompleteConversation) {
        // The journal is left first and the conversation follows 0.2 s later. The "Empty" map is
        // set again after the menu change, so that the player has no input in between.
        _completeSequence.InsertCallback(2.8f, [] {
            MenuService::CheckToPlayerMenu();
            InputService::SetActionMap("Empty");
        });
        // Closing the journal clears the sheet: the conversation is the solved deduction's.
        _completeSequence.InsertCallback(3.0f, [this, solved = _currentDeduction] {
            PutStampBack();
            PlayAfterConversation(*solved);
        });
        return;
    }
    _completeSequence.InsertCallback(2.8f, [] {});  // the sequence lasts until the signature has settled
    // Without a conversation the sheet closes itself, once the empty callback at 2.8 s has run.
    _completeSequence.OnComplete([this] { CloseAfterCompletion(); });
}

void DeductionWordMenu::PutStampBack() {
    if (doneStamp) {
        // Undoes the move made at 0.2 s and the masking switched off by PlayCompletion, so the
        // stamp belongs to the sheet again. If no home was noted, the sheet itself takes it.
        doneStamp->transform()->SetParent(_stampHome ? _stampHome : transform(), true);
        doneStamp->transform()->SetAsLastSibling();
        doneStamp->setMaskable(true);
    }
    if (signature) signature->setMaskable(true);
}

void DeductionWordMenu::PlayAfterConversation(const DeductionSO& solved) {
    // The conversation must not be null; the callback that leads here is added only after that
    // test.
    const std::string conversation = solved.OnCompleteConversation->assetName();
    if (DialogueService::Instance) DialogueService::Instance->PlayConversation(conversation);
    // Whether the conversation started is read from the dialogue state afterwards. If it did, the
    // method leaves the input map alone.
    if (DialogueService::InDialogue) return;
    // Without its conversation the "Empty" map would leave the player with no input at all.
    engine::Log::Error("deduction " + solved.assetName() + ": its conversation " + conversation +
                       " did not start; the controls come back");
    InputService::SetActionMap(MenuService::IsInMenu() ? "UI" : "Gameplay");
}

void DeductionWordMenu::CloseAfterCompletion() {
    PutStampBack();
    // Replaces the "Empty" map before the sheet closes, so that the menu behind it has input
    // again.
    InputService::SetActionMap("UI");
    CloseMenu(false);
}

float DeductionWordMenu::ScrollBottom() const {
    if (!content || !scrollView) return 0.0f;
    // Content 900 high in a view of 600 can scroll by 300. Content shorter than the view gives 0,
    // not a negative offset.
    return std::max(0.0f, content->sizeDelta().y - scrollView->size().y);
}

// --- closing and input ---------------------------------------------------------------------------

void DeductionWordMenu::CloseMenu(bool useSound) {
    if (useSound) AudioService::PlaySound("audio_ui_book_back");
    // The buttons are told that the pointer has left, so none keeps its highlight while the sheet
    // is closed.
    ForEachButton([](BaseButton& button, glm::ivec2) { button.OnPointerExited(); });
    _currentPosition = {0, -1};
    HideCursor();
    // OnDisable calls this method as well; the test keeps a sheet that is already disabled from
    // being disabled again.
    if (enabled()) setEnabled(false);
}

void DeductionWordMenu::SetDeselectOnDisable() { _deselectOnDisable = true; }

void DeductionWordMenu::Start() {
    BaseScrollGridMenu::Start();
    // The picker reports its choice through this event. Because other pages use it too,
    // WordSelected first asks whom the choice is for.
    if (wordSelectMenu) wordSelectMenu->OnWordSelected.Add(this, &DeductionWordMenu::WordSelected);
    if (!testDeduction) return;
    // Must be set before Setup, because the buttons are placed there with the trailer's offset.
    _isTrailer = true;
    Setup(testDeduction);
    SetupButtons();
}

void DeductionWordMenu::OnEnable() {
    BaseScrollGridMenu::OnEnable();
    // Added here and removed in OnDisable, so a closed sheet does not react to movement.
    OnMoveEarly.Add(this, &DeductionWordMenu::CheckMoveToClose);
}

void DeductionWordMenu::OnDisable() {
    BaseScrollGridMenu::OnDisable();
    OnMoveEarly.Remove(this, &DeductionWordMenu::CheckMoveToClose);
    CloseMenu(false);
}

bool DeductionWordMenu::EnableInput() {
    _deselectOnDisable = false;
    if (_firstTimeEnable) {
        // Row -1 means that nothing is selected yet, so the first move enters the grid instead of
        // leaving its first button.
        _currentPosition = {0, -1};
        _firstTimeEnable = false;
    }
    const bool enabledNow = BaseScrollGridMenu::EnableInput();
    if (enabledNow) {
        // Set after the base call and only when it succeeded. Without wrapping, a move left from
        // the first column stays free to mean closing.
        _xWrap = _yWrap = false;
        _ignoreXBounds = true;
    }
    return enabledNow;
}

void DeductionWordMenu::CheckMoveToClose() {
    // A clear push left from the first column closes the sheet: (-0.8, 0.2) does, (-0.8, -0.6)
    // does not because it is also a vertical move.
    if (std::abs(_direction.y) < 0.5f && _direction.x < -0.51f && _currentPosition.x == 0) CloseMenu(true);
}

void DeductionWordMenu::StartDown() {
    BaseScrollGridMenu::StartDown();
    CloseMenu(true);
}

void DeductionWordMenu::DeclineDown() {
    BaseScrollGridMenu::DeclineDown();
    CloseMenu(true);
}

void DeductionWordMenu::HintDown() {
    BaseScrollGridMenu::HintDown();
    MenuService::CheckToPlayerMenu();
    MenuService::OpenHintMenu();
}

void DeductionWordMenu::UpdatePosition(glm::ivec2 position) {
    if (position == _currentPosition) return;
    BaseScrollGridMenu::UpdatePosition(position);
    // The first placement of the cursor makes no sound and does not scroll.
    if (_firstFrame) return;
    AudioService::PlaySound("audio_ui_book_navigate");
    const int rows = static_cast<int>(buttonRows.size());
    // Only the outer rows scroll, the last to the bottom and the first to the top; rows between
    // them leave the view where it is. With a single row the first test wins and the view goes to
    // the bottom.
    if (rows > 0 && _currentPosition.y == rows - 1)
        ScrollTo(ScrollBottom());
    else if (_currentPosition.y == 0)
        ScrollTo(0.0f);
}

void DeductionWordMenu::ScrollTo(float y) {
    // A scroll still under way is ended first, or two tweens would pull the content to different
    // heights at once.
    _scrollTween.Kill();
    if (content) _scrollTween = engine::UiTweens::AnchorPosY(*content, y, kScrollSeconds).SetUnscaled();
}

void DeductionWordMenu::Update() {
    BaseScrollGridMenu::Update();
    // Holds the content at x = 0 after the base update, so that it scrolls vertically only.
    if (content) content->setAnchoredPositionX(0.0f);
}

void DeductionWordMenu::EnteredButtonFromMouse() {
    BaseScrollGridMenu::EnteredButtonFromMouse();
    AudioService::PlaySound("audio_ui_book_navigate");
}

}  // namespace game
