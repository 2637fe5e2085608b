#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

namespace mirefall {
namespace {

bool is_ascii(std::string_view text) {
  return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

TEST(catalogue, the_rows_are_exactly_the_547_items_of_the_sheets) {
  int listed = 0;
  for (const sheet_row& row : all_sheets()) {
    EXPECT_EQ(find_sheet(row.sheet), &row);
    for (int index = 0; index < row.items; ++index, ++listed) {
      EXPECT_NE(find_item(row.item(index)), nullptr) << row.sprite->name << ' ' << index;
    }
  }
  int found = 0;
  for (int number = -1; number < 200; ++number) {
    for (int frame = -1; frame < 50; ++frame) found += find_item({number, frame}) != nullptr ? 1 : 0;
  }
  EXPECT_EQ(listed, 547);
  EXPECT_EQ(found, 547);
}

TEST(catalogue, every_text_is_in_its_own_alphabet_and_at_most_two_lines) {
  for (const sheet_row& row : all_sheets()) {
    for (int index = 0; index < row.items; ++index) {
      for (const language lang : {english, russian}) {
        for (const wording window : {wording::tooltip, wording::shop, wording::crafting}) {
          const auto [name, line] = text_of(row.item(index), lang, window);
          SCOPED_TRACE(testing::Message() << row.sprite->name << ' ' << index << ": " << name);
          EXPECT_FALSE(name.empty() || line.empty());
          EXPECT_EQ(is_ascii(name), lang == english);
          EXPECT_EQ(is_ascii(line), lang == english);
          EXPECT_LE(std::ranges::count(name, '#'), window == wording::shop ? 0 : 1);
          EXPECT_LE(std::ranges::count(line, '#'), 1);
        }
      }
    }
  }
}

TEST(catalogue, a_window_rewords_one_text_in_one_language_and_keeps_the_rest) {
  EXPECT_EQ(text_of(zeliy_strength, english), (item_text{"Strength potion", "Strength +50%#3 battle"}));
  EXPECT_EQ(text_of(zeliy_strength, english, wording::shop),
            (item_text{"Strength potion", "Strength +50%#Three battle"}));
  EXPECT_EQ(text_of(zeliy_strength, russian, wording::shop), text_of(zeliy_strength, russian));
  EXPECT_EQ(text_of(zeliy_strength, english, wording::crafting), text_of(zeliy_strength, english));

  EXPECT_EQ(text_of(zeliy_magic_salve, russian).name, "Волшебная мазь");
  EXPECT_EQ(text_of(zeliy_magic_salve, russian, wording::crafting).name, "Магическая мазь");

  EXPECT_EQ(text_of({sheet::weapon3, 0}, english).name, "Lightweight officer#axe");
  EXPECT_EQ(text_of({sheet::weapon3, 0}, english, wording::shop).name, "Lightweight officer axe");
}

TEST(catalogue, a_pair_that_is_no_item_has_no_text_and_no_price) {
  for (const item_id id :
       {item_id{}, {156, 0}, {sheet::weapon, 30}, {sheet::zeliy, 10}, {sheet::ring_craft, 2}}) {
    EXPECT_EQ(text_of(id, russian, wording::shop), item_text{});
    EXPECT_EQ(buy_price(id), 0);
  }
}

TEST(catalogue, sheets_are_found_by_type_and_tier) {
  EXPECT_EQ(find_sheet(item_ojerel, tier3)->sheet, 175);
  EXPECT_EQ(find_sheet(item_shlem, crafted)->sheet, 191);
  EXPECT_EQ(find_sheet(item_zeliy, tier_none)->sheet, 154);
  EXPECT_EQ(find_sheet(item_ojerel, crafted), nullptr);
}

TEST(catalogue, potions_are_priced_singly_and_equipment_by_tier) {
  int frame = 0;
  for (const int price : {12, 12, 7, 7, 7, 7, 4, 8, 4, 8})
    EXPECT_EQ(buy_price({sheet::zeliy, frame++}), price);
  EXPECT_EQ(buy_price({sheet::ring4, 0}), 80);
  EXPECT_EQ(buy_price(zeliy_vampire), 0);
}

}  // namespace
}  // namespace mirefall
