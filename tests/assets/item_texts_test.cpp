#include <gtest/gtest.h>

#include "catalogue/catalogue.h"
#include "inventory/tooltip.h"
#include "platform/sdl/typesetter.h"
#include "shop/goods_panel.h"

namespace mirefall {
namespace {

/// Every text that `write` draws for the sheet's items lies within the area, in both languages.
void expect_texts_within(const rect& area, const sheet_row& sheet,
                         void (*write)(canvas&, item_id, language)) {
  typesetter type(asset_folder::locate());
  draw_list list;
  canvas out(list, {});
  for (int index = 0; index < sheet.items; ++index) {
    for (const language lang : {english, russian}) write(out, sheet.item(index), lang);
  }
  for (const draw_command& command : list) {
    const auto& text = std::get<text_command>(command);
    const rect ink = type.bounds(text);
    EXPECT_TRUE(ink.left >= area.left && ink.right <= area.right && ink.top >= area.top &&
                ink.bottom <= area.bottom)
        << text.text << ": " << ink.left << ".." << ink.right << ", " << ink.top << ".." << ink.bottom;
  }
}

// The parchment between the rollers reaches from -170 to 169 across and from -49 to 44 down.
TEST(item_texts, fit_between_the_rollers_of_the_scroll) {
  for (const sheet_row& sheet : all_sheets()) expect_texts_within({-150, -46, 150, 44}, sheet, write_tooltip);
}

TEST(item_texts, fit_the_shops_parchment_above_the_buy_button) {
  for (const sheet_row& sheet : all_sheets()) {
    // Within the rim of the strip that the window's picture draws for them.
    if (buy_price(sheet.item(0)) > 0) expect_texts_within({46, 340, 386, 413}, sheet, write_goods);
  }
}

}  // namespace
}  // namespace mirefall
