#include "game/UI/Scripts/SuspectMenu/SuspectNameVerticalList.h"

#include "engine/core/RunStatics.h"
#include "engine/data/TypeRegistry.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(SuspectNameVerticalList)

engine::Event<> SuspectNameVerticalList::OnCompleteName;

CASEBOOK_RESET_EACH_RUN([] { SuspectNameVerticalList::OnCompleteName.Clear(); })

void SuspectNameVerticalList::Describe(engine::Fields<SuspectNameVerticalList>& f) { f.Inherit<VerticalListMenu>(); }

}  // namespace game
