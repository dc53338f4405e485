#pragma once
// ComponentStorage: where components live. A frame walks every behaviour with an Update, one
// after another; made one by one among their objects, names and life tokens they would lie
// scattered over the heap, and past what the caches hold each one costs a trip to memory.
// Here the components of one size share slabs, handed out in the order they are asked for, so
// the behaviours of a scene lie side by side in about the order the frame visits them. A place
// that is freed goes to the next component of its size; slabs are kept for the whole run.
// Components larger than a slab's places, or aligned beyond the default, go to the heap.
#include <cstddef>

namespace engine {

class ComponentStorage {
public:
    ComponentStorage() = delete;

    static void* Allocate(std::size_t size);
    /// `size` is the one the place was allocated with.
    static void Release(void* place, std::size_t size) noexcept;
};

}  // namespace engine
