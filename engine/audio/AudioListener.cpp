/*
 * Passes its object's current position to the current engine's audio system on each late update,
 * replacing the last.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

CASEBOOK_REGISTER_COMPONENT(AudioListener)

void AudioListener::LateUpdate() { Engine::Current().Get<AudioSystem>().SetListenerPosition(transform()->position()); }

}  // namespace engine
