/*
 * Drives the crafting window by screen taps and checks the bag, messages, sounds and drawn frames
 * afterwards. The fixture's open starts with an empty bag and the achievements already earned,
 * stock lays two materials in the first two cells, choose picks a recipe by page and row, and
 * create taps the button. Stocking has to follow open, which empties the bag. expect_recipe
 * strings these steps into one refused and one paid craft, and the two recipe tables run through
 * it.
 */
#include "catalogue/catalogue.h"
#include "core/message.h"
#include "screens/gui_craft.h"
#include "support/level_fixture.h"

namespace mirefall {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

class crafting : public level_test {
 protected:
  void open(craft_mode mode) {
    level({"@."});
    global.items = {};
    // Earned achievements raise no popup; a test that wants one clears its flag after this call.
    global.achiv.fill(true);
    stage.open_crafting(mode);
  }
  gui_craft& bench() { return the<gui_craft>(); }

  // Overwrites the counts in cells 1 and 2 rather than adding to them: a call with 5 after one
  // with 4 leaves 5, not 9.
  void stock(int first, int second, int count) {
    global.items.put(1, 1, {sheet::craft, first}, count);
    global.items.put(1, 2, {sheet::craft, second}, count);
  }
  void choose(int page, int row) {
    tap(gui_craft::page_dot(page));
    tap(bench(), gui_craft::row_zone(row));
  }
  void create() { tap({190, 755}); }
  // A row of the bag has three cells, so put(3, 2, ...) in a test lands in cell (3 - 1) * 3 + 2 =
  // 8.
  const item_stack& cell(int index) { return global.items[place::bag(index)]; }

  /// Recipe `k` is refused with one of each material too few, and with enough it uses them up.
  void expect_recipe(int k, int first, int second, int cost, item_id result) {
    SCOPED_TRACE(k);
    global.items = {};
    stock(first, second, cost - 1);
    // Four rows make a page, with pages counted from 1 and rows from 0: k = 6 is page 2, row 2,
    // and k = 19 is page 5, row 3.
    choose(k / 4 + 1, k % 4);
    create();
    EXPECT_EQ(the<message>().text(), "Not enough components.");
    tap(the<message>(), message::ok_zone);

    // The row stays chosen through the refusal, so topping up the materials is enough for a second
    // try.
    stock(first, second, cost);
    create();
    EXPECT_TRUE(cell(1).empty() && cell(2).empty());
    // The result lies in cell 3 although cells 1 and 2 end up empty, because its place is found
    // while the materials still fill them.
    EXPECT_EQ(cell(3), (item_stack{type_of(result.sheet), result.sheet, result.frame, 1}));
    // The button is dead during the zoom, so the next recipe has to wait for its end.
    wait_until([&] { return !bench().zooming(); });
  }
};

TEST_F(crafting, the_smith_forges_twenty_things_from_five_ore_and_five_bones) {
  constexpr std::array ores{3, 1, 2, 4};
  constexpr std::array sheets{188, 189, 191, 190, 192};
  open(smith_mode);
  // For k = 6 the ore is ores[2] = 2, the sheet is sheets[1] = 189 and the frame is 2 * 2 + 1 = 5.
  for (int k = 0; k < 20; ++k) expect_recipe(k, ores[k % 4], craft_bone, 5, {sheets[k / 4], 2 * (k % 4) + 1});
}

TEST_F(crafting, the_alchemist_brews_twenty_potions_that_cost_their_page) {
  constexpr std::array first{9, 10, 6, 8, 9, 10, 6, 7, 8, 7, 7, 9, 12, 8, 14, 13, 9, 10, 11, 9};
  constexpr std::array second{11, 11, 9, 10, 12, 13, 7, 14, 16, 9, 10, 10, 15, 15, 15, 15, 15, 15, 16, 16};
  open(alchemist_mode);
  for (int k = 0; k < 20; ++k) expect_recipe(k, first[k], second[k], k / 4 + 1, {155, 2 * k + 1});
}

TEST_F(crafting, a_master_smith_pays_less_but_never_nothing) {
  open(smith_mode);
  global.spells[2].spell = number_of(voin_master_smith);
  expect_recipe(0, craft_garnet_ore, craft_bone, 3, {sheet::weapon_craft, 1});
  // The spell lowers the alchemist's price as well, from 5 to 4 on page 5, but a price of 1 stays
  // at 1.
  EXPECT_EQ(craft_cost(global, alchemist_mode, 1), 1);
  EXPECT_EQ(craft_cost(global, alchemist_mode, 5), 4);

  // The spell number is still in its slot, yet under another class it lowers nothing and the full
  // 5 is due.
  global.char_ = mag;
  EXPECT_EQ(craft_cost(global, smith_mode, 1), 5);
}

TEST_F(crafting, the_potion_count_promises_only_what_can_be_paid) {
  open(alchemist_mode);
  stock(craft_scarlet_flower, craft_dragon_tears, 39);
  choose(5, 3);
  EXPECT_THAT(texts(), Contains("7"));
  EXPECT_THAT(texts(), Not(Contains("8")));
}

TEST_F(crafting, a_material_in_two_cells_is_judged_and_paid_by_the_last) {
  open(smith_mode);
  stock(craft_garnet_ore, craft_bone, 10);
  global.items.put(3, 2, material_id(craft_bone), 2);
  // The later stack decides: the 2 bones in cell 8 are short of 5, and the 10 in cell 2 do not
  // help.
  EXPECT_EQ(bench().affordable(0), 0);

  global.items.put(3, 2, material_id(craft_bone), 6);
  choose(1, 0);
  create();
  // Payment comes from cell 8 alone, 6 - 5 = 1, and the larger stack stays whole.
  EXPECT_EQ(cell(2).count, 10);
  EXPECT_EQ(cell(8).count, 1);
}

TEST_F(crafting, a_full_bag_refuses_even_what_would_free_a_cell) {
  open(smith_mode);
  global.lang = russian;
  stock(craft_garnet_ore, craft_bone, 5);
  // No cell is left empty. Paying 5 of each would clear cells 1 and 2, but room is checked before
  // payment.
  for (int k = 3; k <= bag_cells; ++k) global.items.add({sheet::weapon, 0});
  const belongings before = global.items;
  choose(1, 0);
  create();
  EXPECT_EQ(the<message>().text(), "Inventory is full.");
  EXPECT_EQ(global.items, before);

  tap(bench(), gui_craft::close_zone);
  // The message is still up and takes the tap, so the window below it stays open.
  EXPECT_TRUE(stage.exists<gui_craft>());
}

TEST_F(crafting, a_brew_joins_its_quick_slot_and_earns_nothing_there) {
  open(alchemist_mode);
  global.achiv[achiv_alchemist] = false;
  global.items.move_to_quick_slot(*global.items.add(zeliy_healing_salve), 2);
  stock(craft_scarlet_flower, craft_chicken_paw, 1);
  choose(1, 0);
  create();
  EXPECT_EQ(global.items[place::quick(2)].count, 2);
  EXPECT_FALSE(global.achiv[achiv_alchemist]);
}

TEST_F(crafting, a_brew_joins_the_first_bag_cell_that_holds_it_and_earns_nothing_there) {
  open(alchemist_mode);
  global.achiv[achiv_alchemist] = false;
  stock(craft_scarlet_flower, craft_chicken_paw, 2);
  // These are cells 15 and 19. The first in bag order takes the brew, though the other holds more
  // and cell 3 is empty.
  global.items.put(5, 3, zeliy_healing_salve, 1);
  global.items.put(7, 1, zeliy_healing_salve, 4);
  choose(1, 0);
  create();
  EXPECT_EQ(global.items[place::bag(5, 3)].count, 2);
  EXPECT_EQ(global.items[place::bag(7, 1)].count, 4);
  EXPECT_FALSE(global.achiv[achiv_alchemist]);
  EXPECT_EQ(cell(3).count, 0);
}

TEST_F(crafting, the_zoom_holds_back_the_next_craft_but_a_popup_does_not) {
  open(smith_mode);
  global.achiv[achiv_blacksmith] = false;
  stock(craft_garnet_ore, craft_bone, 15);
  choose(1, 0);
  create();
  // The zoom draws 28 frames, so after 26 the next tap is still ignored and pays nothing: 15 - 5
  // leaves 10.
  wait(26);
  create();
  EXPECT_EQ(cell(1).count, 10);

  ASSERT_TRUE(stage.is_open(panel::achievement));
  create();
  EXPECT_EQ(cell(1).count, 5);
}

TEST_F(crafting, pages_wrap_and_any_turn_drops_the_choice) {
  open(smith_mode);
  tap(bench(), gui_craft::previous_page_zone);
  tap(bench(), gui_craft::row_zone(0));
  EXPECT_THAT(texts(), Contains("Balthazar ring"));
  tap(bench(), gui_craft::next_page_zone);
  EXPECT_EQ(bench().page(), 1);
  EXPECT_THAT(drawn(sprite::gui_create), IsEmpty());

  tap(bench(), gui_craft::row_zone(0));
  EXPECT_EQ(drawn(sprite::gui_create).at(0).frame, 1);
  // Even the dot of the page already open drops the choice.
  tap(gui_craft::page_dot(1));
  EXPECT_FALSE(bench().chosen_row());
}

TEST_F(crafting, the_made_thing_swells_for_nineteen_frames_and_shrinks_for_nine) {
  struct {
    craft_mode mode;
    int first;
    int second;
    const sprite_sheet* result;
    int pressed_frames;
  } const cases[]{{smith_mode, craft_garnet_ore, craft_bone, &sprite::weapon_craft, 10},
                  {alchemist_mode, craft_scarlet_flower, craft_chicken_paw, &sprite::zeliy_craft, 0}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.mode);
    open(each.mode);
    stock(each.first, each.second, 10);
    choose(1, 0);
    std::vector<double> scales;
    int pressed = 0;
    press({190, 755});
    for (int frame = 0; frame < 40; ++frame) {
      for (const sprite_command& shown : drawn(*each.result)) {
        // Icons at rest are drawn at scale 1, so this keeps the zooming picture alone.
        if (shown.style.scale.x != 1) scales.push_back(shown.style.scale.x);
      }
      if (drawn(sprite::gui_create).at(0).frame == button_pressed) ++pressed;
      // The picture is read before time moves on, so the frame of the press is counted too.
      if (frame == 0)
        release();
      else
        wait(1);
    }
    std::vector<double> expected;
    // Up from 1.1 to 2.9 in 19 steps of 0.1, then down from 2.8 to 1.2 in 9 steps of 0.2.
    for (int step = 11; step <= 29; ++step) expected.push_back(step / 10.0);
    for (int step = 28; step >= 12; step -= 2) expected.push_back(step / 10.0);
    ASSERT_EQ(scales.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_NEAR(scales[k], expected[k], 1e-9) << k;
    EXPECT_EQ(pressed, each.pressed_frames);
    EXPECT_EQ(cell(1).count, 10 - craft_cost(global, each.mode, 1));
  }
}

TEST_F(crafting, the_potion_count_rounds_down) {
  open(alchemist_mode);
  // At 5 of each a potion, 8 is enough for 1.6 and still promises one; the second comes at 10.
  for (const auto& [held, shown] :
       std::vector<std::pair<int, std::string>>{{5, "1"}, {7, "1"}, {8, "1"}, {10, "2"}}) {
    SCOPED_TRACE(held);
    stock(craft_scarlet_flower, craft_dragon_tears, held);
    choose(5, 3);
    const auto counts = texts();
    EXPECT_THAT(counts, Contains(shown));
    EXPECT_EQ(bench().affordable(3), std::stoi(shown));
  }
}

TEST_F(crafting, rows_creation_and_closing_click_but_pages_turn_silently) {
  open(smith_mode);
  stock(craft_garnet_ore, craft_bone, 5);
  const std::vector<std::tuple<std::string_view, std::function<void()>, std::vector<std::string>>> cases{
      {"a row", [&] { tap(bench(), gui_craft::row_zone(1)); }, {"click"}},
      {"the next page", [&] { tap(bench(), gui_craft::next_page_zone); }, {}},
      {"the previous page", [&] { tap(bench(), gui_craft::previous_page_zone); }, {}},
      {"a page dot", [&] { tap(gui_craft::page_dot(3)); }, {}},
      {"a refused craft",
       [&] {
         // The row tap inside choose clicks too, so the list is cleared before the tap under test.
         // Row 1 needs an ore that was not stocked.
         choose(1, 1);
         heard.clear();
         create();
       },
       {"click"}},
      {"a craft",
       [&] {
         // Closes the message left by the refused craft, so these two cases have to keep their
         // order.
         tap(the<message>(), message::ok_zone);
         choose(1, 0);
         heard.clear();
         create();
       },
       {"click", "craft_armor"}},
      {"the close button", [&] { tap(bench(), gui_craft::close_zone); }, {"click"}},
  };
  for (const auto& [name, act, sounds] : cases) {
    SCOPED_TRACE(name);
    heard.clear();
    act();
    EXPECT_EQ(heard, sounds);
  }
}

}  // namespace
}  // namespace mirefall
