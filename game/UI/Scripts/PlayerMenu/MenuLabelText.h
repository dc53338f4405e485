#pragma once
// MenuLabelText: a label of up to three localised titles that change key and fade together.
// Fade runs on real time and keeps each title's colour, changing only its alpha; a fade from 0
// starts from fully transparent titles, whatever they showed before. Disabling it stops a fade
// where it stands. Scenes bind to SetKey and Fade; the game's code calls neither.
#include <string>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/tween/Sequence.h"

namespace game {

class LocalizableTMPText;

class MenuLabelText : public engine::Behaviour {
public:
    LocalizableTMPText* title1 = nullptr;
    LocalizableTMPText* title2 = nullptr;
    LocalizableTMPText* title3 = nullptr;

    static void Describe(engine::Fields<MenuLabelText>& f);

    void OnDisable() override;

    void SetKey(const std::string& key);
    void Fade(float time, float start, float end);

private:
    template <class Visit>
    void ForEachTitle(const Visit& visit) const;
    void SetAlpha(float alpha) const;

    engine::Sequence _fadeSequence;
};

}  // namespace game
