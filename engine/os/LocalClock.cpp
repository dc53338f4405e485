/*
 * Now answers from one process-wide held moment if Hold has set it, and otherwise converts the
 * system time with localtime_r into its own local struct.
 */
#include "engine/os/LocalClock.h"

#include <optional>

namespace engine {
namespace {

std::optional<std::tm>& Held() {
    static std::optional<std::tm> held;
    return held;
}

}  // namespace

std::tm LocalClock::Now() {
    if (Held()) return *Held();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

void LocalClock::Hold(const std::tm& moment) { Held() = moment; }
void LocalClock::Release() { Held().reset(); }

}  // namespace engine
