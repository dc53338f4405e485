#pragma once
// InvestigateSpotParent: joins several hot areas into one clue. When the glass finds any of them,
// all of them count as found, so the clue's box is filled once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace game {

class InvestigateSpot;

class InvestigateSpotParent : public engine::Behaviour {
public:
    std::vector<InvestigateSpot*> connectedSpots;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(engine::Fields<InvestigateSpotParent>& f);

private:
    void FoundOne();
    void StopListening();
};

}  // namespace game
