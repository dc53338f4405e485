/*
 * Gives each object its id and a life token, which the destructor clears to empty Refs.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> nextInstanceId{1};
}

Object::Object() : id_(nextInstanceId++), life_(std::make_shared<detail::Life>()) { life_->object = this; }

Object::~Object() { life_->object = nullptr; }

}  // namespace engine
