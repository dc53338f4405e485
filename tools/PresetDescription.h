#pragma once
// PresetDescription: a preset save described as JSON, one key per member of the save record
// (the names the save file gives them, SaveSchema), turned into the record. Keys that are left
// out keep the field's empty value (the conversation maps stay missing), "Version" defaults to
// the game's version; an unknown key or a value of the wrong type is an error naming its place,
// so a typo in a description stops the build. Maps keep the order their keys are written in.
//
//   { "Id": "gameStart", "CurrentInstance": "OpeningScene", "PlayerPosition": [0, 0, 0],
//     "bools": [{"Name": "b_x", "Value": true}], "inventory": {"Word_Lantern": 1},
//     "InstanceSaves": {"Area": {"doorSaves": {"Door": {"Locked": true}}}}, ... }
#include <string>

#include <nlohmann/json.hpp>

#include "game/Saving/GameSave.h"

namespace tools {

class PresetDescription {
public:
    /// Fills `save` from `description`; false with `error` set when the description is wrong.
    static bool Read(const nlohmann::ordered_json& description, game::GameSave& save, std::string& error);
};

}  // namespace tools
