#pragma once
// BreadRain: bread falling from the sky: while it is on, three pieces a frame appear at random
// points of its box, turned at random. The pieces stay where they land; nothing takes them away.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/physics/BoxCollider.h"
#include "engine/data/SceneLoader.h"

namespace game {

class BreadRain : public engine::Behaviour {
public:
    static constexpr int kPiecesPerFrame = 3;

    static void Describe(engine::Fields<BreadRain>& f) {
        f("bread", &BreadRain::bread);
        f("boxCollider", &BreadRain::boxCollider);
    }

    engine::Template* bread = nullptr;
    engine::BoxCollider* boxCollider = nullptr;

    void Update() override;

private:
    void DropPiece();
};

}  // namespace game
