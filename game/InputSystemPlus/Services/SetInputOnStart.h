/*
 * Declares the component, its map choice and the text names of that choice.
 */
#pragma once
// SetInputOnStart: a scene component that makes one action map current when it starts.
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace game {

class SetInputOnStart : public engine::Behaviour {
public:
    enum class InputType { Gameplay = 0, UI = 1, Empty = 2 };

    InputType dropdown = InputType::Gameplay;

    static void Describe(engine::Fields<SetInputOnStart>& f) { f("dropdown", &SetInputOnStart::dropdown); }

    void Start() override;
};

}  // namespace game

// Specialises a template of namespace engine, so it has to stand outside namespace game.
template <>
struct engine::EnumNames<game::SetInputOnStart::InputType> {
    using InputType = game::SetInputOnStart::InputType;
    // A new InputType value needs its entry here, a larger array size and its own case in Start.
    static constexpr std::array<std::pair<std::string_view, InputType>, 3> names{
        {{"Gameplay", InputType::Gameplay}, {"UI", InputType::UI}, {"Empty", InputType::Empty}}};
};
