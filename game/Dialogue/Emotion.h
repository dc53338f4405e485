#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "engine/data/Fields.h"

namespace game {

/// The emotion pop-ups the scripted emotion command can show over a unit.
enum class Emotion { Normal = 0, Happy = 1, Sad = 2, Angry = 3, Surprised = 4 };

}  // namespace game

template <>
struct engine::EnumNames<game::Emotion> {
    static constexpr std::array<std::pair<std::string_view, game::Emotion>, 5> names{
        {{"Normal", game::Emotion::Normal},
         {"Happy", game::Emotion::Happy},
         {"Sad", game::Emotion::Sad},
         {"Angry", game::Emotion::Angry},
         {"Surprised", game::Emotion::Surprised}}};
};
