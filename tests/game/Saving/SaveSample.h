#pragma once
// The sample save shared by the save tests and the Mono peer (peer/SavePeer.cs builds the same
// record in Sample()): every field filled, nested area records, texts beyond ASCII.
#include "game/Saving/GameSave.h"

namespace savetest {

game::GameSave BuildSampleSave();

}  // namespace savetest
