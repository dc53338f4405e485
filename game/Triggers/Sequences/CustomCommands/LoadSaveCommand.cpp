#include "game/Triggers/Sequences/CustomCommands/LoadSaveCommand.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/Saving/SaveService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(LoadSaveCommand)

// Two loads of the same save half a second apart would start the area change twice over.
void LoadSaveCommand::FinishEarly() {
    _pendingLoad.Kill();
    const std::string name = saveName;
    _pendingLoad = engine::Tweens::DelayedCall(kLoadDelay, [name] { SaveService::LoadSave(name); },
                                               engine::TweenTime::Unscaled);
}

}  // namespace game
