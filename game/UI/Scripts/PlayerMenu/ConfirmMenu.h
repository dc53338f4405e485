#pragma once
// ConfirmMenu: the game's one yes/no question, kept in the services scene and open while its root
// is active. A caller activates the root (the menu takes the focus), calls Setup with the keys of
// the question and the two answers, and listens to OnConfirmClosed, taking its handler off again
// when it is called. The button at column 1 answers yes, the one at column 0 no. The Start and
// Decline buttons close it as a no and mark ClosedByKey, which keeps how the last question was
// closed until the next one closes.
#include <string>

#include "engine/core/Event.h"
#include "game/InputSystemPlus/UI/Menus/HorizontalListMenu.h"

namespace game {

class LocalizableTMPText;

class ConfirmMenu : public HorizontalListMenu {
public:
    engine::Event<bool> OnConfirmClosed;
    LocalizableTMPText* messageText = nullptr;
    LocalizableTMPText* yesText = nullptr;
    LocalizableTMPText* noText = nullptr;
    /// The last confirmation was closed by the Start or Decline button, not by one of its buttons.
    static bool ClosedByKey;

    static void Describe(engine::Fields<ConfirmMenu>& f);

    void StartDown() override;
    void DeclineDown() override;
    void ButtonPressed(BaseButton* button) override;

    void Setup(const std::string& message, const std::string& yes, const std::string& no);
    /// Whether a confirmation is showing now (it holds a place on the focus stack while open).
    static bool IsOpen();

private:
    void Close(bool confirmed, bool byKey);
};

}  // namespace game
