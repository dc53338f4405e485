#pragma once
// SystemInfo: facts about the device and the operating system, with values tests can set.
//
// The UI culture is read from the environment (LC_ALL, LC_MESSAGES, LANG: "de_DE.UTF-8" reads as
// "de-DE"; none or "C" reads as "en-US"). The screen is the window's size, or 1920 x 1080 at
// 160 dots per inch headless. Everything can be overridden for a test and restored with Reset.
#include <string>

namespace engine {

class SystemInfo {
public:
    static std::string uiCultureName();
    static std::string deviceModel();
    static int screenWidth();
    static int screenHeight();
    static float screenDpi();

    static void SetUiCulture(std::string culture);
    static void SetDeviceModel(std::string model);
    static void SetScreen(int width, int height, float dpi);
    static void Reset();

    /// "de_DE.UTF-8" -> "de-DE"; empty, "C" and "POSIX" -> "en-US".
    static std::string CultureFromLocale(const std::string& locale);
};

}  // namespace engine
