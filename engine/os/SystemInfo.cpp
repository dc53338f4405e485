/*
 * Turns the locale environment variables into a culture name and keeps one replaceable set of
 * device facts that goes back to its defaults between runs.
 */
#include "engine/os/SystemInfo.h"

#include <cstdlib>
#include <utility>

#include "engine/core/RunStatics.h"

namespace engine {
namespace {

DeviceFacts& Device() {
    static DeviceFacts facts;
    return facts;
}

std::string FirstLocaleVariable() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return {};
}

std::string CultureFromLocale(const std::string& locale) {
    // The cut also drops a modifier: "sr_RS@latin" becomes "sr_RS" here and "sr-RS" below. With
    // neither mark present the whole name stays.
    std::string name = locale.substr(0, locale.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return "en-US";
    for (char& c : name)
        if (c == '_') c = '-';
    return name;
}

}  // namespace

std::string SystemInfo::uiCultureName() { return CultureFromLocale(FirstLocaleVariable()); }

const DeviceFacts& SystemInfo::device() { return Device(); }

void SystemInfo::SetDevice(DeviceFacts facts) { Device() = std::move(facts); }

CASEBOOK_RESET_EACH_RUN([] { Device() = DeviceFacts{}; })

}  // namespace engine
