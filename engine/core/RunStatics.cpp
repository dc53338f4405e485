#include "engine/core/RunStatics.h"

namespace engine {

// A function-local list: registrations from other files' static initialisers may come first.
std::vector<RunStatics::Reset>& RunStatics::Resets() {
    static std::vector<Reset> resets;
    return resets;
}

bool RunStatics::Register(Reset reset) {
    if (reset) Resets().push_back(reset);
    return true;
}

void RunStatics::ResetAll() {
    for (const Reset reset : Resets()) reset();
}

}  // namespace engine
