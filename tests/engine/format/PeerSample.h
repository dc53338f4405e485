#pragma once
// The sample record shared by the format tests and the Mono peer (peer/NrbfPeer.cs builds the
// same record as PeerSave): a save-like graph with every kind of member a game save holds.

#include "engine/format/NrbfValue.h"

#include <string>

namespace casebook_test {

// Must equal SettingsText of peer/NrbfPeer.cs.
extern const std::string kSettingsText;

engine::NrbfValue BuildPeerSample();
// Checks, field for field through the public reading API, that `root` holds the sample record.
void ExpectPeerSample(const engine::NrbfValue& root);

}  // namespace casebook_test
