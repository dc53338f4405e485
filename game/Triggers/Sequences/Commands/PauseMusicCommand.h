#pragma once
// PauseMusicCommand: pauses the music with one of the four pause snapshots (they differ in how
// long the music takes to fade out and back in), or ends the pause another PauseMusicCommand
// began. Skipping the sequence does neither.
#include <array>
#include <string_view>
#include <utility>

#include "engine/data/Fields.h"
#include "game/Audio/AudioClipHandle.h"
#include "game/Triggers/Sequences/SequenceCommand.h"

namespace game {

class AudioClipSO;

class PauseMusicCommand : public SequenceCommand {
public:
    enum class SnapshotType { LongInLongOut = 0, MedInLongOut = 1, MedInMedOut = 2, ShortInShortOut = 3 };

    SnapshotType snapshotType = SnapshotType::MedInLongOut;
    bool PauseOn = false;
    PauseMusicCommand* commandToUnpause = nullptr;
    AudioClipHandle audioClipPlayer;
    static void Describe(engine::Fields<PauseMusicCommand>& f);

    engine::Sequence Execute() override;

private:
    void Act();
    const AudioClipSO* Snapshot() const;
};

}  // namespace game

template <>
struct engine::EnumNames<game::PauseMusicCommand::SnapshotType> {
    using S = game::PauseMusicCommand::SnapshotType;
    static constexpr std::array<std::pair<std::string_view, S>, 4> names{{
        {"LongInLongOut", S::LongInLongOut},
        {"MedInLongOut", S::MedInLongOut},
        {"MedInMedOut", S::MedInMedOut},
        {"ShortInShortOut", S::ShortInShortOut},
    }};
};
