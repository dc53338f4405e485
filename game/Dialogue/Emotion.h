#pragma once

namespace game {

/// The emotion pop-ups the scripted emotion command can show over a unit.
enum class Emotion { Normal = 0, Happy = 1, Sad = 2, Angry = 3, Surprised = 4 };

}  // namespace game
