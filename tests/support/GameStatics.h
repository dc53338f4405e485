#pragma once
// The save stores, put back to their start-of-run values by hand. Every other static store of
// the game registers its own reset (engine/core/RunStatics.h), which the engine fixture and
// every engine's teardown run; the save service and its stand-in stores join them with the
// save work.
namespace testsupport {

void ResetSaveStores();

}  // namespace testsupport
