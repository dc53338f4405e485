#include "engine/os/SystemInfo.h"

#include <cstdlib>
#include <optional>

namespace engine {
namespace {

struct Overrides {
    std::optional<std::string> culture;
    std::optional<std::string> model;
    int width = 1920;
    int height = 1080;
    float dpi = 160.0f;
};

Overrides& State() {
    static Overrides overrides;
    return overrides;
}

std::string FirstLocaleVariable() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return {};
}

}  // namespace

std::string SystemInfo::CultureFromLocale(const std::string& locale) {
    std::string name = locale.substr(0, locale.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return "en-US";
    for (char& c : name)
        if (c == '_') c = '-';
    return name;
}

std::string SystemInfo::uiCultureName() {
    if (State().culture) return *State().culture;
    return CultureFromLocale(FirstLocaleVariable());
}

std::string SystemInfo::deviceModel() { return State().model.value_or("Desktop"); }
int SystemInfo::screenWidth() { return State().width; }
int SystemInfo::screenHeight() { return State().height; }
float SystemInfo::screenDpi() { return State().dpi; }

void SystemInfo::SetUiCulture(std::string culture) { State().culture = std::move(culture); }
void SystemInfo::SetDeviceModel(std::string model) { State().model = std::move(model); }
void SystemInfo::SetScreen(int width, int height, float dpi) {
    State().width = width;
    State().height = height;
    State().dpi = dpi;
}
void SystemInfo::Reset() { State() = Overrides{}; }

}  // namespace engine
