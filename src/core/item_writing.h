#pragma once

#include "catalogue/catalogue.h"
#include "media/fonts.h"
#include "platform/canvas.h"

namespace mirefall {

/// The ground on which the shop and the crafting window describe an item.
inline constexpr colour description_strip{193, 179, 115};

/// How an item's name and line are written on parchment: centred on one column, the name in red.
struct item_writing {
  const font_face* name_font = &font::font1;
  double column = 0;
  double name_top = 0;
  double line_top = 0;

  void draw(canvas& out, const item_text& text) const;
};

}  // namespace mirefall
