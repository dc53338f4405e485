#pragma once
// ExclaimHudCheck: the exclamation marker on the HUD's journal button. It is up while a met
// suspect can be named in full (both correct name words owned) and is not named right yet, or
// while a shown, unsolved deduction has every word of its word list owned. It is worked out when
// the marker is enabled and on every solved deduction and completed name while it is; the journal
// button enables it whenever the HUD comes back and disables it while the HUD is away. Records of
// the suspect store that name no character are dropped on the way.
#include "engine/data/Fields.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class DeductionListMenu;

class ExclaimHudCheck : public engine::Behaviour {
public:
    DeductionListMenu* deductionListMenu = nullptr;
    engine::GameObject* exclaimation = nullptr;

    static void Describe(engine::Fields<ExclaimHudCheck>& f);

    void OnEnable() override;
    void OnDisable() override;
    void CheckExclaimation();

private:
    static bool SomeSuspectCanBeNamed();
};

}  // namespace game
