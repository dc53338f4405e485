#pragma once
// GamePad: a console stub; no console pad is ever connected in this build.
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace game {

class GamePad : public engine::Behaviour {
public:
    int playerId = -1;

    static void Describe(engine::Fields<GamePad>& f) { f("playerId", &GamePad::playerId); }

    bool IsConnected() const { return false; }
};

}  // namespace game
