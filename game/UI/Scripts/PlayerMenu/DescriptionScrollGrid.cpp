/*
 * Ties a description refresh to the selection events of a scroll grid. Each selection handler runs
 * the base version first, so that UpdateDescriptionPage, which derived classes fill in, sees the
 * selection as the base left it.
 */
#include "game/UI/Scripts/PlayerMenu/DescriptionScrollGrid.h"

#include "engine/data/TypeRegistry.h"
#include "game/UI/Scripts/PlayerMenu/MenuDescriptionBox.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(DescriptionScrollGrid)

void DescriptionScrollGrid::Describe(engine::Fields<DescriptionScrollGrid>& f) {
    f.Inherit<BaseScrollGridMenu>();
    f("descriptionBox", &DescriptionScrollGrid::descriptionBox);
}

void DescriptionScrollGrid::OnDisable() {
    BaseScrollGridMenu::OnDisable();
    // Passing null empties the box, so the last description does not linger until the next
    // showing.
    if (descriptionBox) descriptionBox->UpdateInfo(nullptr);
}

void DescriptionScrollGrid::UpdatePosition(glm::ivec2 position) {
    BaseScrollGridMenu::UpdatePosition(position);
    UpdateDescriptionPage();
}

void DescriptionScrollGrid::ChangedToMouse() {
    BaseScrollGridMenu::ChangedToMouse();
    UpdateDescriptionPage();
}

void DescriptionScrollGrid::EnteredButtonFromMouse() {
    BaseScrollGridMenu::EnteredButtonFromMouse();
    UpdateDescriptionPage();
}

void DescriptionScrollGrid::ExitButtonFromMouse(glm::ivec2 index) {
    BaseScrollGridMenu::ExitButtonFromMouse(index);
    UpdateDescriptionPage();
}

}  // namespace game
