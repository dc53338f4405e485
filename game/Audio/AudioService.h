#pragma once
// AudioService (the music part the area change needs): the music track is told to the one music
// event through the global parameter "MusicType"; the event itself is begun once and plays to
// the end of the game.
//
// The sound table, the pooled players, the snapshots and the cat noise join this class with the
// audio service proper; until then BeginMusic only marks the music as begun.
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"

namespace game {

class AudioService : public engine::Behaviour {
public:
    enum class MusicType {
        None = -1,
        GP_Thinky = 0,
        GP_Camp = 1,
        GP_Outside = 2,
        GP_Freddy = 3,
        C_Chaos = 4,
        GP_Camp_Act4 = 6,
        C_Comic_Song = 7,
        C_Finale_SadSong = 8,
        GP_SpookyLake = 9,
        GP_SpookyLake_Act4 = 10,
        GP_VIPTent = 11,
    };

    static engine::Ref<AudioService> Instance;

    void Awake() override;

    /// Sets "MusicType" (None changes nothing); the camp and lake tracks take their act-4 form
    /// once "b_velt2_act4" is set.
    static void SetMusicType(MusicType musicType);
    /// Begins the music event; later calls do nothing.
    static void BeginMusic();
    static bool MusicBegun() { return _musicBegun; }

    static bool _musicBegun;
};

}  // namespace game

template <>
struct engine::EnumNames<game::AudioService::MusicType> {
    using M = game::AudioService::MusicType;
    static constexpr std::array<std::pair<std::string_view, M>, 12> names{{
        {"None", M::None},
        {"GP_Thinky", M::GP_Thinky},
        {"GP_Camp", M::GP_Camp},
        {"GP_Outside", M::GP_Outside},
        {"GP_Freddy", M::GP_Freddy},
        {"C_Chaos", M::C_Chaos},
        {"GP_Camp_Act4", M::GP_Camp_Act4},
        {"C_Comic_Song", M::C_Comic_Song},
        {"C_Finale_SadSong", M::C_Finale_SadSong},
        {"GP_SpookyLake", M::GP_SpookyLake},
        {"GP_SpookyLake_Act4", M::GP_SpookyLake_Act4},
        {"GP_VIPTent", M::GP_VIPTent},
    }};
};
