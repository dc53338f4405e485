#pragma once
// The sample save shared by the save tests and the Mono peer (peer/SavePeer.cs builds the same
// record in Sample()): every field filled, nested area records, texts beyond ASCII.
#include "game/Saving/GameSave.h"

namespace savetest {

game::GameSave BuildSampleSave();
/// A save with many records of every kind (shared texts, empty and full maps, null blanks, a
/// missing conversation map), whose bytes are kept in saves/busy.kwf beside this file.
game::GameSave BuildBusySave();

}  // namespace savetest
