#include "game/UI/Scripts/PasswordMenu/PasswordMenu.h"

#include "engine/core/RunStatics.h"

namespace game {

bool PasswordMenu::On = false;

CASEBOOK_RESET_EACH_RUN([] { PasswordMenu::On = false; })

}  // namespace game
