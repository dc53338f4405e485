#pragma once
// SuspectViewArea: the side panel of the suspect page. It shows the character of one slot once
// the character has been met: the portrait, the name as far as it has been filled in ("???"
// before) and the three attributes, each "???" until it has been found. For no slot, or a
// character not met, the panel is transparent.
#include "engine/data/Fields.h"

namespace engine {
class CanvasGroup;
class Image;
class RichText;
}  // namespace engine

namespace game {

class LocalizableTMPText;
class SuspectCharacter;
class SuspectNameVerticalList;

class SuspectViewArea : public engine::Behaviour {
public:
    engine::CanvasGroup* canvasGroup = nullptr;
    LocalizableTMPText* attribute1 = nullptr;
    LocalizableTMPText* attribute2 = nullptr;
    LocalizableTMPText* attribute3 = nullptr;
    engine::RichText* nameLabel = nullptr;
    engine::Image* portrait = nullptr;

    static void Describe(engine::Fields<SuspectViewArea>& f);

    void Setup(SuspectNameVerticalList* button);
    SuspectNameVerticalList* GetCurrentButton() const { return _currentButton; }

    /// The name as the panel shows it: the words set, one to a line, or the localised "???".
    static std::string NameText(const SuspectCharacter& suspect);

private:
    SuspectNameVerticalList* _currentButton = nullptr;
};

}  // namespace game
