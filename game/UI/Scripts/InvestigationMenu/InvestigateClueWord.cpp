/*
 * Gives a word label its key and box colour, and puts the label back at the local position that
 * Start recorded.
 */
#include "game/UI/Scripts/InvestigationMenu/InvestigateClueWord.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "game/Localization/LocalizableTMPText.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(InvestigateClueWord)

void InvestigateClueWord::Describe(engine::Fields<InvestigateClueWord>& f) {
    f("wordLabel", &InvestigateClueWord::wordLabel);
    f("rectTransform", &InvestigateClueWord::rectTransform);
    f("canvasGroup", &InvestigateClueWord::canvasGroup);
    f("normalColor", &InvestigateClueWord::normalColor);
    f("clueColor", &InvestigateClueWord::clueColor);
    f("box", &InvestigateClueWord::box);
}

void InvestigateClueWord::Start() {
    _position = transform()->localPosition();
    _positionTaken = true;
}

void InvestigateClueWord::Setup(const std::string& key, bool clueWord) {
    if (wordLabel) wordLabel->setKey(key);
    if (box) box->setColor(clueWord ? clueColor : normalColor);
}

void InvestigateClueWord::ResetPosition() {
    // Until Start has run, _position is still zero, so without this test an early reset would move
    // the word to its parent's origin.
    if (_positionTaken) transform()->setLocalPosition(_position);
}

}  // namespace game
