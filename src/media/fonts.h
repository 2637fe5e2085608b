#pragma once

#include <array>

#include "platform/resources.h"

namespace mirefall::font {

inline constexpr font_face font1{"font1", "pt_serif_bold.ttf", 17, 20};  ///< Names, titles, messages.
inline constexpr font_face font2{"font2", "pt_sans_bold.ttf", 15, 18};   ///< Descriptions and small print.
inline constexpr font_face font3{"font3", "pt_serif_bold.ttf", 26, 32};  ///< Floating texts, large numbers.
inline constexpr font_face font4{"font4", "pt_serif_bold.ttf", 18, 20};  ///< Credits and labels.
inline constexpr font_face font5{"font5", "pt_serif_bold.ttf", 56, 64};  ///< The challenge countdown.
inline constexpr font_face font6{"font6", "vollkorn_bold.ttf", 24, 24};  ///< Story titles.

inline constexpr std::array all{&font1, &font2, &font3, &font4, &font5, &font6};

}  // namespace mirefall::font
