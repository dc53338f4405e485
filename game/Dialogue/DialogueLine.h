#pragma once
#include <string>

namespace game {

/// One spoken line of a conversation, as written in its file.
struct DialogueLine {
    std::string CharacterId;        // the speaker's character id as written
    std::string Speech;             // never empty: the reader drops a line without speech
    std::string StartCommand;       // scene trigger played before the line shows; "" none
    int VoiceLineIndex = 0;         // 1-based number among all spoken lines of the file
    std::string VoiceLineOverride;  // a fixed voice (and sometimes text) key; "" none
};

}  // namespace game
