#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "engine/data/Fields.h"

namespace game {

/// The role of a text's font; LocalizationService::GetLocalFont picks the font of the role.
enum class FontType { Title = 0, Dialogue = 1, UIRegular = 2, UIBlack = 3, Prompt = 4, UIBlackOutlined = 5, SuperTitle = 6 };

}  // namespace game

template <>
struct engine::EnumNames<game::FontType> {
    using T = game::FontType;
    static constexpr std::array<std::pair<std::string_view, T>, 7> names{
        {{"Title", T::Title}, {"Dialogue", T::Dialogue}, {"UIRegular", T::UIRegular}, {"UIBlack", T::UIBlack},
         {"Prompt", T::Prompt}, {"UIBlackOutlined", T::UIBlackOutlined}, {"SuperTitle", T::SuperTitle}}};
};
