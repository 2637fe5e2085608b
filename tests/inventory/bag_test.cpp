#include "catalogue/catalogue.h"
#include "core/message.h"
#include "hero/feedback.h"
#include "hero/hud_buttons.h"
#include "inventory/inv_icon.h"
#include "support/bag_fixture.h"

namespace mirefall {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr item_id sword{sheet::weapon, 0};
constexpr item_id axe{sheet::weapon3, 0};
constexpr place hand = place::ekip(ekip_weapon);
constexpr place first_cell = place::bag(1);

class bag : public bag_test {
 protected:
  std::vector<std::string_view> icons() {
    std::vector<std::string_view> kinds;
    for (const inv_icon& icon : stage.all<inv_icon>()) kinds.push_back(icon.kind());
    return kinds;
  }
  void fill_bag() {
    while (items.add(sword)) {
    }
  }
};

TEST_F(bag, slides_in_without_icons_and_leaves_only_the_quick_slots_behind) {
  items.move_to_quick_slot(*items.add(zeliy_hp_big), 2);
  items.wear(*items.add(sword));
  items.add(material_id(craft_bone));
  press(the<gui_invbutton>().bounds().centre());
  release();
  EXPECT_EQ(wait_until([&] { return !icons().empty(); }), 19);
  EXPECT_THAT(icons(), ElementsAre("zeliy_inv", "weapon_inv", "craft_inv"));

  close_bag();
  EXPECT_THAT(icons(), ElementsAre("zeliy_inv"));
  EXPECT_EQ(the<inv_icon>().pos, (vec2{175, 59}));
  wait_until([&] { return !hero().go; }, 5);
}

TEST_F(bag, pages_turn_round_and_show_their_own_six_cells) {
  items.put(10, 2, axe);
  open_bag();
  press(gui_inv::previous_page_zone.centre());
  wait(1);
  EXPECT_EQ(the<inv_icon>().pos, (vec2{191, 633}));
  release();
  tap(gui_inv::next_page_zone.centre());
  EXPECT_EQ(the<gui_inv>().page(), 1);
  EXPECT_TRUE(icons().empty());
  tap(gui_inv::page_dot(3));
  EXPECT_EQ(the<gui_inv>().page(), 3);
  EXPECT_EQ(items[place::bag(26)].id(), axe) << "each release moves it up by one";
}

TEST_F(bag, equipment_is_worn_swapped_and_taken_off_by_dragging) {
  items.add(sword);
  items.add(axe);
  open_bag();
  drag(at(first_cell), at(place::ekip(ekip_shlem)));
  drag(at(first_cell), at(place::bag(5)));
  EXPECT_EQ(items[first_cell].id(), sword) << "only its own slot takes it";

  drag(at(first_cell), at(hand));
  EXPECT_EQ(items[hand].id(), sword);
  drag(at(first_cell), at(hand));
  EXPECT_EQ(items[first_cell].id(), sword);
  EXPECT_EQ(items.sums, find_item(axe)->bonus);

  drag(at(hand), at(place::bag(6)));
  EXPECT_EQ(items[place::bag(2)].id(), axe);
  EXPECT_EQ(items.sums, item_bonus{});

  drag(at(first_cell), at(hand));
  fill_bag();
  drag(at(hand), at(first_cell));
  EXPECT_EQ(items[hand].id(), sword) << "a full bag has no room for it";
}

TEST_F(bag, potions_go_between_the_bag_and_the_quick_slots_and_equal_stacks_swap) {
  items.put(1, 1, zeliy_hp_big, 3);
  items.put(1, 2, zeliy_hp_big, 5);
  open_bag();
  drag(at(first_cell), at(place::quick(1)));
  drag(at(first_cell), at(place::quick(1)));
  drag(at(place::quick(1)), at(place::quick(2)));
  EXPECT_EQ(items[place::quick(1)].count, 5);
  EXPECT_EQ(items[first_cell].count, 3);

  stage.spawn<tryaska>({});
  wait(3);
  drag(at(place::quick(1)), bin);
  EXPECT_TRUE(items[place::quick(1)].empty());
  EXPECT_EQ(items[first_cell].count, 3) << "a shaken view makes no bag cell of a quick slot";
}

TEST_F(bag, a_held_icon_unrolls_its_scroll_and_lights_where_it_may_go) {
  global.lang = russian;
  items.add(axe);
  open_bag();
  press(at(first_cell));
  EXPECT_EQ(drawn(sprite::gui_scroll).at(0).frame, 0);
  EXPECT_THAT(heard, Contains("svitok"));
  move(at(first_cell) + vec2{45, 0});
  EXPECT_EQ(the<inv_icon>().pos, at(first_cell));
  move({250, 400});
  EXPECT_EQ(drawn(sprite::gui_scroll).at(0).frame, 1);
  EXPECT_EQ(drawn(sprite::gui_scroll).at(0).at, (vec2{192, 300}));
  EXPECT_THAT(texts(), IsSupersetOf({text_of(axe, russian).name, text_of(axe, russian).line}));
  EXPECT_EQ(drawn(sprite::gui_inv_cell).at(0).at, (vec2{44, 210}));
  release();
  EXPECT_TRUE(drawn(sprite::gui_scroll).empty());
  EXPECT_TRUE(drawn(sprite::gui_inv_cell).empty());
}

TEST_F(bag, a_pickup_that_joins_the_stack_in_hand_moves_with_it) {
  items.put(1, 1, zeliy_cats, 2);
  open_bag();
  press(at(first_cell));
  move(at(place::quick(3)));
  items.add(zeliy_cats);
  items.add(sword);
  wait(1);
  EXPECT_THAT(icons(), ElementsAre("zeliy_inv", "weapon_inv"));
  release();
  EXPECT_EQ(items[place::quick(3)].count, 3);
}

TEST_F(bag, a_weapon_knocked_out_of_the_finger_cannot_be_thrown_away_as_well) {
  items.wear(*items.add(sword));
  open_bag();
  press(at(hand));
  move(bin);
  hero().drop_weapon();
  wait(1);
  EXPECT_TRUE(icons().empty());
  release();
  EXPECT_EQ(items.sums, item_bonus{});
}

TEST_F(bag, nothing_in_it_answers_under_another_window_and_nothing_is_drunk) {
  items.move_to_quick_slot(*items.add(zeliy_cognition), 1);
  items.add(zeliy_cognition);
  const belongings before = items;
  const int points = global.point;
  open_bag();
  press(at(first_cell));
  move(bin);
  message& box = message::tell(stage, {"Notice", "Сообщение"});
  release();
  drag(at(first_cell), bin);
  tap(box, message::ok_zone);
  the<black>().destroy();
  tap(at(first_cell));
  tap(at(place::quick(1)));
  EXPECT_EQ(items, before);
  EXPECT_EQ(global.point, points);
}

TEST_F(bag, icons_can_be_dragged_while_the_guide_speaks_but_the_buttons_wait) {
  global.guid.at(chain_inventory) = false;
  items.add(sword);
  open_bag();
  drag(at(first_cell), at(hand));
  EXPECT_EQ(items[hand].id(), sword);
  tap(gui_inv::next_page_zone.centre());
  close_bag();
  EXPECT_EQ(the<gui_inv>().page(), 1);
  EXPECT_TRUE(stage.is_open(panel::guide));
}

TEST_F(bag, the_first_visit_after_loading_offers_the_repair_and_its_hint) {
  global.debug = true;
  global.guid[14] = false;
  stage.saves.write_tutorial_flags(14, 14);
  items.add(item_weapon, {sheet::weapon - 2, 0});
  open_bag();
  EXPECT_EQ(stage.oldest_hint(), hint_items_setup);
  tap(gui_inv::repair_button);
  EXPECT_EQ(items[first_cell].id(), sword);
  EXPECT_EQ(stage.oldest_hint(), std::nullopt);

  close_bag();
  open_bag();
  EXPECT_TRUE(drawn(sprite::debug).empty());
  stage.saves.read_options();
  EXPECT_TRUE(global.guid[14]);
}

TEST_F(bag, a_characteristic_is_green_when_raised_and_red_when_anything_lowers_it) {
  global.at = global.df = global.en = 10;
  items.sums = {.atp = 4, .dfp = 4};
  global.change_for_now(characteristic::durability, -1);
  open_bag();
  std::map<std::string, colour> colours;
  for (const draw_command& command : stage.picture()) {
    if (const auto* text = std::get_if<text_command>(&command)) colours[text->text] = text->style.fill;
  }
  EXPECT_EQ(colours["ST:14"], (colour{102, 212, 83}));
  EXPECT_EQ(colours["DR:13"], (colour{243, 37, 37}));
  EXPECT_EQ(colours["EN:10"], ink::white);
}

}  // namespace
}  // namespace mirefall
