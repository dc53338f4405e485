#pragma once
// JsonHelper: JSON arrays through the engine's JSON reader and writer, which read and write
// objects only: an array is read as the object { "items": array } (Wrapper). Element types give
// two static functions, ReadJson(const OrderedJson&, T&) -> bool and WriteJson(const T&) ->
// OrderedJson. Nothing here throws: text that is not such an object, or whose items do not read
// as T, gives none.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game::KWS::Json {

/// Objects keep their members in the order they were written.
using OrderedJson = nlohmann::ordered_json;

class JsonHelper {
public:
    JsonHelper() = delete;

    template <class T>
    struct Wrapper {
        std::vector<T> items;
    };

    static std::string WrapArray(const std::string& jsonArray);
    /// True when the text is the wrapper form itself: a JSON object with an "items" member. Told
    /// by the text's shape, so an array whose values merely mention "items" is not the wrapper.
    static bool IsWrapped(const std::string& json) {
        const OrderedJson parsed = OrderedJson::parse(json, nullptr, false);
        return !parsed.is_discarded() && parsed.is_object() && parsed.contains("items");
    }

    template <class T>
    static std::optional<std::vector<T>> FromJson(const std::string& jsonArray) {
        return FromJsonWrapped<T>(WrapArray(jsonArray));
    }

    template <class T>
    static std::optional<std::vector<T>> FromJsonWrapped(const std::string& jsonObject) {
        const OrderedJson wrapper = OrderedJson::parse(jsonObject, nullptr, false);
        if (wrapper.is_discarded() || !wrapper.is_object()) return std::nullopt;
        const auto items = wrapper.find("items");
        if (items == wrapper.end() || !items->is_array()) return std::nullopt;
        Wrapper<T> read;
        for (const OrderedJson& item : *items) {
            T element{};
            if (!T::ReadJson(item, element)) return std::nullopt;
            read.items.push_back(std::move(element));
        }
        return read.items;
    }

    template <class T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        OrderedJson items = OrderedJson::array();
        for (const T& element : array) items.push_back(T::WriteJson(element));
        const OrderedJson wrapper = {{"items", std::move(items)}};
        // Texts that are not UTF-8 are written with replacement characters rather than refused.
        return wrapper.dump(prettyPrint ? 4 : -1, ' ', false, OrderedJson::error_handler_t::replace);
    }
};

}  // namespace game::KWS::Json
