#include "inventory/tooltip.h"

#include "catalogue/catalogue.h"
#include "core/item_writing.h"

namespace mirefall {
namespace {

bool breaks(std::string_view text) { return text.find('#') != std::string_view::npos; }

/// Both texts move up to make room for a second line of either.
item_writing writing_for(const item_text& text, item_type type) {
  item_writing writing{.name_top = -30, .line_top = -5};
  if (breaks(text.line)) writing.line_top = -8;
  if (breaks(text.line) && !piles_up(type)) {
    writing.column = 2;
    writing.name_top = -32;
  }
  if (breaks(text.name)) {
    writing.name_top = -42;
    writing.line_top = -4;
  }
  return writing;
}

}  // namespace

void write_tooltip(canvas& out, item_id item, language lang) {
  const item_text text = text_of(item, lang);
  writing_for(text, type_of(item.sheet)).draw(out, text);
}

}  // namespace mirefall
