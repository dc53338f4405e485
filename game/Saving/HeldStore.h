#pragma once
// HeldStore: the one form of a save seam. A seam stands in the save for a store whose owning part
// is not built yet: it keeps what the last applied save gave it and hands a copy to the next save,
// so loading and saving again never drops the store. Each seam is a small header of its own: a
// class named after the part it stands for, derived from HeldStore, whose comment says which part
// completes it. When that part lands, GameSave calls the part's service and the seam is deleted.
#include "engine/core/RunStatics.h"

namespace game {

template <class T, class Seam>
class HeldStore {
public:
    HeldStore() = delete;

    /// A copy for a new save record.
    static T Save() { return held_; }
    /// Replaces the store with what an applied save holds.
    static void Load(const T& saved) {
        (void)registered_;
        held_ = saved;
    }
    /// Empties the store, as at the start of the game.
    static void Reset() { held_ = T{}; }

private:
    static inline T held_{};
    // Each seam that the game uses registers its own reset, so every run starts it empty.
    static inline const bool registered_ = engine::RunStatics::Register(&HeldStore::Reset);
};

}  // namespace game
