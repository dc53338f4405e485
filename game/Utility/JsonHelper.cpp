/*
 * Wraps array text as an object: [1,2] becomes { "items": [1,2]}.
 */
#include "game/Utility/JsonHelper.h"

namespace game::KWS::Json {

std::string JsonHelper::WrapArray(const std::string& jsonArray) { return "{ \"items\": " + jsonArray + "}"; }

}  // namespace game::KWS::Json
