#pragma once
// AudioService: turns sound keys into pooled sound players, owns the one music event and picks
// its track through the global parameter "MusicType", forwards the game's global parameters
// (menu scroll speed, outdoor and lake blending, tall grass, the cat's working noise) and plays
// the snapshots that pause the music. `clips` is the table of sound records (AudioClipSO, by
// asset name); a key that is not in it plays nothing.
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "game/Audio/AudioClipHandle.h"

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

    std::unordered_map<std::string, AudioClipSO*> _audioClips;
    std::vector<AudioClipSO*> clips;
    AudioClipSO* longInLongOut = nullptr;
    AudioClipSO* medInLongOut = nullptr;
    AudioClipSO* medInMedOut = nullptr;
    AudioClipSO* shortInShortOut = nullptr;
    AudioClipSO* musicSO = nullptr;
    AudioClipHandle music;
    bool _catAmbienceOff = false;
    static void Describe(engine::Fields<AudioService>& f);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Plays a record at `position` (zero: at the detective) from the sound pool; a null record,
    /// or no pool, plays nothing and gives none.
    static AudioClipHandle PlaySound(const AudioClipSO* audioClip, const glm::vec3& position = glm::vec3(0.0f));
    /// The same by key; a key that is not in the table writes "Audio file does not exist for: "
    /// + key + "!" to the development log and gives none.
    static AudioClipHandle PlaySound(const std::string& referenceName, const glm::vec3& position = glm::vec3(0.0f));
    /// Gives the player back to the sound pool at once; `fadeOutTime` has no effect.
    static void StopSound(const AudioClipHandle& sound, float fadeOutTime = 0.0f);
    bool GetClip(const std::string& referenceName, AudioClipSO*& clipSO) const;

    /// Sets "MusicType" (None changes nothing); the camp and lake tracks take their act-4 form
    /// once "b_velt2_act4" is set.
    static void SetMusicType(MusicType musicType);
    /// Starts the music event from the music pool; later calls do nothing.
    static void BeginMusic();

    static void ChangeMoveCounter(int value);
    static void SetOutsideBlending(float value);
    static void SetLakeMusicBlending(float value);
    static void SetInTallGrass(bool on);
    static void SetCatAmbience(bool on);
    /// Conversation start: the cat's working noise goes off for the cat's own conversations.
    void CheckCatAmbienceOff();
    /// Conversation end: the cat's noise comes back if a conversation switched it off.
    void CheckCatAmbienceOn();

private:
    static void SetGlobal(const char* name, float value);
    static bool SilencesTheCat(const std::string& conversation);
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
