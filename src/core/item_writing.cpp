/*
 * Draws an item's name and line through one shared helper, so that both keep the same column,
 * alignment, line pitch and parchment shadow.
 */
#include "core/item_writing.h"

#include "media/inks.h"

namespace mirefall {

void item_writing::draw(canvas& out, const item_text& text) const {
  const auto write = [&](std::string_view words, double top, const font_face* face, colour fill) {
    out.shadowed_text(words, {column, top},
                      {.font = face, .alignment = align::centre, .fill = fill, .line_pitch = 16},
                      ink::parchment, {0, 2});
  };
  write(text.name, name_top, name_font, ink::heading);
  write(text.line, line_top, &font::font2, ink::prose);
}

}  // namespace mirefall
