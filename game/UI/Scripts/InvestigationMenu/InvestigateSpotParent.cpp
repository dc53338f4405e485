/*
 * While enabled, listens to its connected spots; the first find ends the listening and calls
 * FoundClue on the whole list.
 */
#include "game/UI/Scripts/InvestigationMenu/InvestigateSpotParent.h"

#include "engine/core/Ref.h"
#include "engine/data/TypeRegistry.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateSpot.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(InvestigateSpotParent)

void InvestigateSpotParent::Describe(engine::Fields<InvestigateSpotParent>& f) {
    f("connectedSpots", &InvestigateSpotParent::connectedSpots);
}

void InvestigateSpotParent::OnEnable() {
    for (InvestigateSpot* spot : connectedSpots)
        if (spot) spot->OnFoundClue.Add(this, &InvestigateSpotParent::FoundOne);
}

void InvestigateSpotParent::OnDisable() { StopListening(); }

void InvestigateSpotParent::StopListening() {
    for (InvestigateSpot* spot : connectedSpots)
        if (spot && engine::IsAlive(spot)) spot->OnFoundClue.Remove(this, &InvestigateSpotParent::FoundOne);
}

void InvestigateSpotParent::FoundOne() {
    // Must come first: each FoundClue below raises the same event, and a handler still attached
    // would call this method again without end.
    StopListening();
    for (InvestigateSpot* spot : connectedSpots)
        if (spot) spot->FoundClue();
}

}  // namespace game
