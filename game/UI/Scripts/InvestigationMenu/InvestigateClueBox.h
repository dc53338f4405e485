#pragma once
// InvestigateClueBox: one fact box of the inspection panel. It starts as a mystery ("???") and
// shows the fact word of its clue once the magnifying glass has found it; a word that also goes
// into the inventory is drawn in the item colours. The box counts as empty exactly while its
// label's key is "???".
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

class InvestigateStarEffect;
class LocalizableTMPText;

class InvestigateClueBox : public engine::Behaviour {
public:
    static constexpr const char* kMysteryKey = "???";

    engine::RectTransform* rectTransform = nullptr;
    engine::Color foundColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color mysteryColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color itemColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color itemColorText{1.0f, 1.0f, 1.0f, 1.0f};
    std::string tickSprite;
    std::string questionSprite;
    LocalizableTMPText* textLabel = nullptr;
    engine::Image* boxImage = nullptr;
    engine::Image* iconImage = nullptr;
    InvestigateStarEffect* starEffect = nullptr;
    /// x and y: the box's anchored position in the three-box and the four-box column.
    glm::vec3 threePosition{0.0f};
    glm::vec3 fourPosition{0.0f};

    void SetMystery();
    /// `addsItem`: the word also went into the inventory. `firstTime`: just found, with stars.
    void SetFound(const std::string& wordKey, bool addsItem, bool firstTime);
    bool IsEmpty() const;
    void MoveTo(const glm::vec3& position);

    static void Describe(engine::Fields<InvestigateClueBox>& f);

private:
    void PopLabel(bool animated);

    engine::Tween _labelPop;
};

}  // namespace game
