/*
 * Writes the version into the label once at Start, so version 1.2 reads "v1.2"; without a label it
 * does nothing.
 */
#include "game/Utility/BuildLabelText.h"

#include "engine/core/Application.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/RichText.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(BuildLabelText)

void BuildLabelText::Describe(engine::Fields<BuildLabelText>& f) { f("label", &BuildLabelText::label); }

void BuildLabelText::Start() {
    if (label) label->setText("v" + engine::Application::version());
}

}  // namespace game
