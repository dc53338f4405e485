#pragma once
// AudioClipHandle: what PlaySound gives back: the pooled sound player, for the one sound it was
// spawned for. Once that sound has ended and the player has gone back to its pool (and perhaps
// out again for another sound), the handle reads as none, so Return, StopSound or a parameter
// through an old handle does nothing to whatever the player plays now.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

namespace game {

class AudioClipPlayer;

class AudioClipHandle {
public:
    AudioClipHandle() = default;
    explicit AudioClipHandle(AudioClipPlayer* player);

    /// The player while it still plays the sound of this handle, else none.
    AudioClipPlayer* get() const;
    AudioClipPlayer* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

    /// Ends the sound (looping sounds and snapshots) and gives the player back.
    void Return() const;
    bool IsPlaying() const;
    void SetParameter(const std::string& name, float value) const;

private:
    engine::Ref<AudioClipPlayer> player_;
    std::uint32_t spawn_ = 0;
};

}  // namespace game
