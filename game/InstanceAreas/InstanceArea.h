#pragma once
// InstanceArea: one area of the world, an authored record whose asset name is the area's key.
#include <string>

#include "engine/data/Fields.h"
#include "engine/data/Record.h"
#include "game/Audio/AudioService.h"

namespace game {

class InstanceArea : public engine::Record {
public:
    /// The engine scene of the area.
    std::string sceneName;
    AudioService::MusicType musicType = AudioService::MusicType::None;
    /// The area is outdoors (the detective walks faster there).
    bool Outside = false;

    static void Describe(engine::Fields<InstanceArea>& f);
};

}  // namespace game
