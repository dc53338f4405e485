/*
 * Turns a question's state into what its images show, and later reads that state back from them.
 * Setup must run first, because IsAskable looks at whether the picture is active rather than at
 * the condition itself.
 */
#include "game/UI/Scripts/Interrogate/InterrogateButton.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(InterrogateButton)

void InterrogateButton::Describe(engine::Fields<InterrogateButton>& f) {
    f.Inherit<ChangeColorButton>();
    f("assetImage", &InterrogateButton::assetImage);
    f("questionMark", &InterrogateButton::questionMark);
    f("tickImage", &InterrogateButton::tickImage);
    f("conversation", &InterrogateButton::conversation);
}

void InterrogateButton::Setup(const std::string& sprite, const engine::TextAsset* question, bool askable, bool done) {
    conversation = question;
    if (assetImage) {
        assetImage->setSprite(sprite);
        assetImage->gameObject()->SetActive(askable);
        assetImage->setColor(done ? kAskedColor : engine::Color::White());
    }
    // The tick is independent of this: an asked question whose condition no longer holds shows
    // question mark and tick together.
    if (questionMark) questionMark->gameObject()->SetActive(!askable);
    if (tickImage) tickImage->gameObject()->SetActive(done);
}

bool InterrogateButton::IsAskable() const { return assetImage && assetImage->gameObject()->activeSelf(); }

}  // namespace game
