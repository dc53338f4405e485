/*
 * Pauses music by playing a snapshot clip and keeping its handle in audioClipPlayer; a second
 * command ends the pause by returning that handle. The pausing command therefore has to run before
 * the one that refers to it through commandToUnpause.
 */
#include "game/Triggers/Sequences/Commands/PauseMusicCommand.h"

#include "engine/data/TypeRegistry.h"
#include "game/Audio/AudioService.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(PauseMusicCommand)

void PauseMusicCommand::Describe(engine::Fields<PauseMusicCommand>& f) {
    f("snapshotType", &PauseMusicCommand::snapshotType);
    f("PauseOn", &PauseMusicCommand::PauseOn);
    f("commandToUnpause", &PauseMusicCommand::commandToUnpause);
}

engine::Sequence PauseMusicCommand::Execute() {
    engine::Sequence step = SequenceCommand::Execute();
    // Unscaled time lets the step run even while the game's time scale is zero.
    step.SetUnscaled();
    step.AppendCallback([this] { Act(); });
    return step;
}

void PauseMusicCommand::Act() {
    if (PauseOn) {
        audioClipPlayer = AudioService::PlaySound(Snapshot());
        return;
    }
    // The handle returned is the other command's; this command's own audioClipPlayer is not
    // touched.
    if (commandToUnpause) commandToUnpause->audioClipPlayer.Return();
}

const AudioClipSO* PauseMusicCommand::Snapshot() const {
    const AudioService* service = AudioService::Instance.get();
    if (!service) return nullptr;
    switch (snapshotType) {
        case SnapshotType::LongInLongOut: return service->longInLongOut;
        case SnapshotType::MedInLongOut: return service->medInLongOut;
        case SnapshotType::MedInMedOut: return service->medInMedOut;
        case SnapshotType::ShortInShortOut: return service->shortInShortOut;
    }
    // Reached only by a value outside the four named ones.
    return nullptr;
}

}  // namespace game
