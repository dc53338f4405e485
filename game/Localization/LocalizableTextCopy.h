#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "engine/ui/RichText.h"
#include "game/Localization/LocalizableTMPText.h"

namespace game {

/// Copies a localised label's text into a second label each time the source localises.
class LocalizableTextCopy : public engine::Behaviour {
public:
    engine::Ref<LocalizableTMPText> copyText;
    engine::Ref<engine::RichText> label;

    void CopyText();

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(engine::Fields<LocalizableTextCopy>& f);
};

}  // namespace game
