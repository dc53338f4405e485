// libFuzzer target for reading the settings file: the MS-NRBF string it holds, then the settings
// records in either form the game accepts (the JSON array it writes, or the array wrapped as
// "items"). Any input must end in records or none, never in a crash or a sanitizer report; and
// each record read must come back the same once it has been written the way the game writes it
// and read again (after one pass, which may replace text that is not UTF-8).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/Saving/SaveFormat.h"
#include "game/Utility/JsonHelper.h"
#include "game/Utility/SettingsStruct.h"

namespace {

using game::SettingsStruct;
using game::KWS::Json::JsonHelper;
using game::KWS::Json::OrderedJson;

void Require(bool promise) {
    if (!promise) __builtin_trap();
}

// The game's settings text: one indented record inside an array.
std::string SettingsText(const SettingsStruct& settings) {
    return "[" + SettingsStruct::WriteJson(settings).dump(4, ' ', false, OrderedJson::error_handler_t::replace) + "]";
}

SettingsStruct WrittenAndReadBack(const SettingsStruct& settings) {
    const std::string text = SettingsText(settings);
    const auto bytes = game::SaveFormat::WriteString(text);
    Require(static_cast<bool>(bytes));
    const auto back = game::SaveFormat::ReadString(bytes.Value());
    Require(back && back.Value() == text);
    const std::optional<std::vector<SettingsStruct>> records = JsonHelper::FromJson<SettingsStruct>(back.Value());
    Require(records && records->size() == 1);
    return records->front();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = game::SaveFormat::ReadString({data, size});
    if (!text) return 0;
    for (const auto& records : {JsonHelper::FromJson<SettingsStruct>(text.Value()),
                                JsonHelper::FromJsonWrapped<SettingsStruct>(text.Value())}) {
        if (!records) continue;
        for (const SettingsStruct& settings : *records) {
            const SettingsStruct once = WrittenAndReadBack(settings);
            Require(WrittenAndReadBack(once) == once);
        }
    }
    return 0;
}
