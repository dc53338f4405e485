#pragma once
// InvestigateClueWord: one fact-word label that the magnifying glass reveals beside a found clue
// spot. It remembers where it rests when it starts, so the glass can put it back after the word
// has flown into its box.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

class LocalizableTMPText;

class InvestigateClueWord : public engine::Behaviour {
public:
    LocalizableTMPText* wordLabel = nullptr;
    engine::RectTransform* rectTransform = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color clueColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Image* box = nullptr;

    /// `clueWord`: drawn in the clue colour.
    void Setup(const std::string& key, bool clueWord);
    void ResetPosition();

    void Start() override;
    static void Describe(engine::Fields<InvestigateClueWord>& f);

private:
    glm::vec3 _position{0.0f};
    bool _positionTaken = false;
};

}  // namespace game
