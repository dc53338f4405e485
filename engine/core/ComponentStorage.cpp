#include "engine/core/ComponentStorage.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define CASEBOOK_POISON_PLACES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CASEBOOK_POISON_PLACES 1
#endif
#endif
#ifdef CASEBOOK_POISON_PLACES
#include <sanitizer/asan_interface.h>
#endif

namespace engine {
namespace {

// Places come in steps of the default alignment, up to the largest component worth pooling.
constexpr std::size_t kStep = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr std::size_t kLargestPooled = 1024;
constexpr std::size_t kSizeClasses = kLargestPooled / kStep;
// A size's first slab is small (most sizes have a handful of components); each next one is
// twice as large, up to this.
constexpr std::size_t kFirstSlabBytes = 4096;
constexpr std::size_t kLargestSlabBytes = std::size_t{1} << 20;

// Sanitizer builds mark free places unreadable, so a component used after its removal is
// still reported.
void MarkFree(void* place, std::size_t bytes) {
#ifdef CASEBOOK_POISON_PLACES
    ASAN_POISON_MEMORY_REGION(place, bytes);
#else
    (void)place;
    (void)bytes;
#endif
}

void MarkInUse(void* place, std::size_t bytes) {
#ifdef CASEBOOK_POISON_PLACES
    ASAN_UNPOISON_MEMORY_REGION(place, bytes);
#else
    (void)place;
    (void)bytes;
#endif
}

struct FreePlace {
    FreePlace* next;
};

class SizeClass {
public:
    void* Take(std::size_t placeBytes) {
        if (free_) {
            FreePlace* place = free_;
            MarkInUse(place, placeBytes);
            free_ = place->next;
            return place;
        }
        if (next_ == end_) Grow(placeBytes);
        std::byte* place = next_;
        next_ += placeBytes;
        MarkInUse(place, placeBytes);
        return place;
    }

    void Give(void* place, std::size_t placeBytes) {
        auto* freed = static_cast<FreePlace*>(place);
        freed->next = free_;
        free_ = freed;
        MarkFree(place, placeBytes);
    }

private:
    void Grow(std::size_t placeBytes) {
        slabBytes_ = slabBytes_ == 0 ? kFirstSlabBytes : std::min(2 * slabBytes_, kLargestSlabBytes);
        const std::size_t places = std::max<std::size_t>(1, slabBytes_ / placeBytes);
        slabs_.push_back(std::make_unique_for_overwrite<std::byte[]>(places * placeBytes));
        next_ = slabs_.back().get();
        end_ = next_ + places * placeBytes;
        MarkFree(next_, places * placeBytes);
    }

    FreePlace* free_ = nullptr;
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
    std::size_t slabBytes_ = 0;
    std::vector<std::unique_ptr<std::byte[]>> slabs_;
};

class Slabs {
public:
    void* Take(std::size_t size) {
        const std::lock_guard lock(mutex_);
        return classes_[ClassOf(size)].Take(PlaceBytes(size));
    }
    void Give(void* place, std::size_t size) {
        const std::lock_guard lock(mutex_);
        classes_[ClassOf(size)].Give(place, PlaceBytes(size));
    }

private:
    static std::size_t ClassOf(std::size_t size) { return (size + kStep - 1) / kStep - 1; }
    static std::size_t PlaceBytes(std::size_t size) { return (ClassOf(size) + 1) * kStep; }

    std::mutex mutex_;
    std::array<SizeClass, kSizeClasses> classes_;
};

// Made on first use and kept past the end of main: components of static objects may be freed
// late, and no place may outlive its slab.
Slabs& TheSlabs() {
    static Slabs* const slabs = new Slabs;
    return *slabs;
}

bool Pooled(std::size_t size) { return size > 0 && size <= kLargestPooled; }

}  // namespace

void* ComponentStorage::Allocate(std::size_t size) {
    if (!Pooled(size)) return ::operator new(size);
    return TheSlabs().Take(size);
}

void ComponentStorage::Release(void* place, std::size_t size) noexcept {
    if (!place) return;
    if (!Pooled(size)) {
        ::operator delete(place);
        return;
    }
    TheSlabs().Give(place, size);
}

}  // namespace engine
