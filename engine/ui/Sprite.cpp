/*
 * Logs the missing picture at most once per sprite, remembered in a mutable flag.
 */
#include "engine/ui/Sprite.h"

#include "engine/core/Log.h"

namespace engine {

void Sprite::NotePlaceholderDrawn() const {
    if (placeholderNoted_ || HasPicture()) return;
    placeholderNoted_ = true;
    Log::Warning("sprite '" + name_ + "' has no picture and is drawn as a placeholder");
}

}  // namespace engine
