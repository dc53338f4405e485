#pragma once
// Builders of UI scene JSON for the UI tests: a screen-space canvas at scale 1 (the headless
// screen is 1920 x 1080) and elements placed by their bottom-left corner in screen pixels.
#include <string>

#include <nlohmann/json.hpp>

namespace uitest {

using Json = nlohmann::json;

inline Json Rect(const std::string& name, float x, float y, float w, float h, Json components = Json::array(),
                 Json children = Json::array()) {
    Json rect = {{"type", "RectTransform"},
                 {"fields",
                  {{"anchorMin", {0, 0}}, {"anchorMax", {0, 0}}, {"pivot", {0, 0}}, {"anchoredPosition", {x, y}},
                   {"sizeDelta", {w, h}}}}};
    components.insert(components.begin(), rect);
    return {{"name", name}, {"components", components}, {"children", children}};
}

inline Json ImageComponent(Json fields = Json::object()) { return {{"type", "Image"}, {"fields", fields}}; }

inline Json CanvasObject(const std::string& name, Json children, int sortingOrder = 0) {
    return {{"name", name},
            {"components",
             {{{"type", "Canvas"},
               {"fields", {{"sortingOrder", sortingOrder}, {"scaleMode", "ConstantPixelSize"}}}}}},
            {"children", children}};
}

inline std::string Scene(Json objects) { return Json{{"objects", objects}}.dump(); }

}  // namespace uitest
