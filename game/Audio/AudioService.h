#pragma once
// AudioService (the music part the area change needs): the music track is told to the one music
// event through the global parameter "MusicType"; the event itself is begun once and plays to
// the end of the game.
//
// Sounds by key: `clips` is the table of sound records (AudioClipSO, by asset name). A sound
// plays as a one-shot event of the audio middleware; the pooled players, the snapshots and the
// cat noise join this class with the audio service proper, and until then BeginMusic only marks
// the music as begun.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"

namespace engine {
class AudioEventInstance;
}

namespace game {

class AudioClipSO;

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
        GP_TinyHouse = 12,
        GP_ManagerHut = 13,
        GP_Caravan = 14,
        GP_SpyLair = 15,
        GP_Sewer = 16,
        C_GhostSong = 17,
    };

    static engine::Ref<AudioService> Instance;

    std::vector<AudioClipSO*> clips;
    std::unordered_map<std::string, AudioClipSO*> _audioClips;
    static void Describe(engine::Fields<AudioService>& f);

    void Awake() override;

    /// Plays the sound whose key is `referenceName`; a key that is not in the table plays nothing,
    /// writes "Audio file does not exist for: " + key + "!" to the development log and gives none.
    static std::shared_ptr<engine::AudioEventInstance> PlaySound(const std::string& referenceName);
    bool GetClip(const std::string& referenceName, AudioClipSO*& clipSO) const;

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
    static constexpr std::array<std::pair<std::string_view, M>, 18> names{{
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
        {"GP_TinyHouse", M::GP_TinyHouse},
        {"GP_ManagerHut", M::GP_ManagerHut},
        {"GP_Caravan", M::GP_Caravan},
        {"GP_SpyLair", M::GP_SpyLair},
        {"GP_Sewer", M::GP_Sewer},
        {"C_GhostSong", M::C_GhostSong},
    }};
};
