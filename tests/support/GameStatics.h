#pragma once
// The static state of the area service, the trigger service and the seams they call, put back
// to its start-of-run values (tests share one process, the game's run has one start).
namespace areatest {

void ResetGameStatics();

}  // namespace areatest
