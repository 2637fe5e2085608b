/*
 * Drives the bag window with presses, moves and releases, and checks where items land, what is
 * drawn and which figures change. `items` holds the belongings; the icons of the bag appear once
 * the window has slid in, and a release turns an icon's place back into a change of `items`. A
 * release also closes one gap in the bag, so a cell number in a later step refers to the bag as
 * already moved up.
 */
#include "catalogue/catalogue.h"
#include "core/message.h"
#include "dungeon/loot.h"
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
// Bag cells are counted from 1, three to a row and six to a page.
constexpr place first_cell = place::bag(1);

class bag : public bag_test {
 protected:
  std::vector<std::string_view> icons() {
    std::vector<std::string_view> kinds;
    for (const inv_icon& icon : stage.all<inv_icon>()) kinds.push_back(icon.kind());
    return kinds;
  }
  void fill_bag() {
    // Ends when `add` finds no room, which needs an item that takes a new cell for each one added,
    // as a weapon does.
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
  // The 19 frames are the slide, during which no icon is there; a test that presses a cell must
  // wait for its end.
  EXPECT_EQ(wait_until([&] { return !icons().empty(); }), 19);
  EXPECT_THAT(icons(), ElementsAre("zeliy_inv", "weapon_inv", "craft_inv"));

  close_bag();
  EXPECT_THAT(icons(), ElementsAre("zeliy_inv"));
  EXPECT_EQ(the<inv_icon>().pos, (vec2{175, 59}));
  wait_until([&] { return !hero().go; }, 5);
}

TEST_F(bag, pages_turn_round_and_show_their_own_six_cells) {
  // Row 10, column 2 is cell 9 * 3 + 2 = 29, on the last of the five pages. Three releases follow,
  // and as the cells before it are empty it ends at 29 - 3 = 26.
  items.put(10, 2, axe);
  open_bag();
  // The page turns at the press already: the axe's icon is there before the finger is lifted.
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
  // Putting on the sword emptied the first cell, and the release moved the axe up into it, so this
  // one swaps sword and axe.
  drag(at(first_cell), at(hand));
  EXPECT_EQ(items[first_cell].id(), sword);
  EXPECT_EQ(items.sums, find_item(axe)->bonus);

  drag(at(hand), at(place::bag(6)));
  // The cell pointed at does not matter: a weapon taken off goes to the first free one, here 2.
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
  // The first release moved the stack of 5 up into the first cell. Dropped on the 3 it changes
  // places with them instead of making 8, and the drag from one quick slot to another changes
  // nothing.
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

TEST_F(bag, each_release_goes_where_the_kind_and_the_source_allow) {
  const auto filler = material_id(craft_bone);
  // Index 0 is not a real cell, since they start at 1, so it can mark an item thrown away.
  constexpr place nowhere{place::in_bag, 0};
  const vec2 arrow = gui_inv::next_page_zone.centre();
  const struct {
    std::string_view what;
    place from;
    vec2 to;
    place lands;  ///< `nowhere`: thrown away.
  } cases[] = {
      {"bag weapon on its slot", place::bag(2), at(hand), hand},
      {"bag weapon on the helmet's", place::bag(2), at(place::ekip(ekip_shlem)), place::bag(2)},
      {"bag weapon on a quick slot", place::bag(2), at(place::quick(2)), place::bag(2)},
      {"bag weapon in the bag", place::bag(2), at(place::bag(6)), place::bag(2)},
      {"bag weapon on an arrow", place::bag(2), arrow, place::bag(2)},
      {"bag weapon in the bin", place::bag(2), bin, nowhere},
      {"worn weapon on its slot", hand, at(hand), hand},
      {"worn weapon on the ring's", hand, at(place::ekip(ekip_ring)), hand},
      {"worn weapon on a quick slot", hand, at(place::quick(1)), hand},
      {"worn weapon in the bag", hand, at(place::bag(5)), place::bag(2)},
      {"worn weapon in the bin", hand, bin, nowhere},
      {"bag potion on a quick slot", place::bag(2), at(place::quick(3)), place::quick(3)},
      {"bag potion in the bag", place::bag(2), at(place::bag(4)), place::bag(2)},
      {"bag potion on the weapon's", place::bag(2), at(hand), place::bag(2)},
      {"bag potion in the bin", place::bag(2), bin, nowhere},
      {"quick potion on another", place::quick(1), at(place::quick(2)), place::quick(1)},
      {"quick potion in the bag", place::quick(1), at(place::bag(6)), place::bag(2)},
      {"quick potion on the weapon's", place::quick(1), at(hand), place::quick(1)},
      {"quick potion in the bin", place::quick(1), bin, nowhere},
      {"material on a quick slot", place::bag(2), at(place::quick(1)), place::bag(2)},
      {"material in the bag", place::bag(2), at(place::bag(5)), place::bag(2)},
      {"material in the bin", place::bag(2), bin, nowhere},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    items = {};
    // Keeps the first cell filled, so the item under test starts in cell 2, and one taken off
    // lands there wherever in the bag it is dropped.
    items.put(1, 1, filler, 4);
    // The kind is read from the row's own words: a row naming neither a potion nor a material
    // moves the sword.
    const bool potion = each.what.find("potion") != std::string_view::npos;
    const item_id moved = potion                                                 ? zeliy_hp_big
                          : each.what.find("material") != std::string_view::npos ? material_id(craft_claw)
                                                                                 : sword;
    items.put(1, 2, moved, potion ? 3 : 1);
    if (each.from == hand) items.wear(place::bag(2));
    if (each.from.area == place::in_quick_slot) items.move_to_quick_slot(place::bag(2), each.from.index);
    items.compact();
    open_bag();
    drag(at(each.from), each.to);
    if (each.lands == nowhere) {
      EXPECT_FALSE(items[each.from].id() == moved);
    } else {
      EXPECT_EQ(items[each.lands].id(), moved);
      EXPECT_EQ(items[each.lands].count, potion ? 3 : items[each.lands].count) << "the whole stack moves";
    }
    EXPECT_EQ(items[place::bag(1)].id(), filler);
    // The sums hold the sword's bonus exactly when it ends on the body, so a throw from the hand
    // must take it off too.
    EXPECT_EQ(items.sums, each.lands == hand ? find_item(sword)->bonus : item_bonus{});
    close_bag();
  }
}

TEST_F(bag, one_release_closes_the_first_gap_and_moves_the_rest_up_by_one) {
  const std::array<int, 5> filled{1, 2, 4, 5, 7};
  // An item's frame is the number of the cell it starts in, so the lists below show how far it has
  // moved.
  for (const int cell : filled)
    items.put(place::bag(cell).row(), place::bag(cell).column(), {sheet::weapon, cell});
  open_bag();
  tap({240, 780});
  const auto frames = [&] {
    std::vector<int> found;
    for (int cell = 1; cell <= 8; ++cell) found.push_back(items[place::bag(cell)].frame);
    return found;
  };
  // Gap 3 closes and what lies behind moves by one cell: 4 to 3, 5 to 4, 7 to 6. The second gap is
  // now at 5 and waits for the next release.
  EXPECT_THAT(frames(), ElementsAre(1, 2, 4, 5, -1, 7, -1, -1));
  tap({240, 780});
  EXPECT_THAT(frames(), ElementsAre(1, 2, 4, 5, 7, -1, -1, -1));
}

TEST_F(bag, the_arrows_and_dots_turn_to_their_pages) {
  open_bag();
  const vec2 next = gui_inv::next_page_zone.centre();
  const vec2 previous = gui_inv::previous_page_zone.centre();
  // Turning goes round from 1 to 5 and from 5 to 1. A dot still answers 9 to its right but not 10,
  // so that press leaves page 5 showing.
  const std::pair<vec2, int> presses[] = {{previous, 5},
                                          {next, 1},
                                          {next, 2},
                                          {gui_inv::page_dot(4), 4},
                                          {next, 5},
                                          {next, 1},
                                          {gui_inv::page_dot(5) + vec2{9, 0}, 5},
                                          {gui_inv::page_dot(1) + vec2{10, 0}, 5},
                                          {gui_inv::page_dot(2), 2},
                                          {gui_inv::page_dot(1), 1}};
  for (const auto& [where, page] : presses) {
    tap(where);
    EXPECT_EQ(the<gui_inv>().page(), page);
    EXPECT_EQ(drawn(sprite::gui_number).at(0).frame, page - 1);
  }
}

TEST_F(bag, the_figures_are_base_and_bonus_coloured_by_what_changes_them) {
  // Red wins: a bonus of 3 with a temporary -1 gives 12, above the base of 10, and is still red.
  // Green needs a gain with no loss beside it.
  const struct {
    int bonus;
    double temporary;
    colour fill;
  } cases[] = {
      {0, 0, ink::white},     {2, 0, {102, 212, 83}}, {0, 2, {102, 212, 83}}, {-1, 0, {243, 37, 37}},
      {0, -2, {243, 37, 37}}, {3, -1, {243, 37, 37}}, {-2, 4, {243, 37, 37}},
  };
  for (const language lang : {english, russian}) {
    for (const auto& each : cases) {
      SCOPED_TRACE(testing::Message() << each.bonus << ' ' << each.temporary);
      global.lang = lang;
      // Clears the last row's changes before the base is set, since they are added into the same
      // figures.
      global.drop_temporary_changes();
      global.at = global.ag = 10;
      items.sums = {.atp = each.bonus, .agp = each.bonus};
      global.change_for_now(characteristic::strength, each.temporary);
      global.change_for_now(characteristic::agility, each.temporary);
      open_bag();
      // Keyed by the text itself; one drawn twice keeps its last command.
      std::map<std::string, text_command> lines;
      for (const draw_command& command : stage.picture()) {
        if (const auto* text = std::get_if<text_command>(&command)) lines[text->text] = *text;
      }
      const std::string number = number_text(10 + each.temporary + each.bonus);
      const std::string strength = (lang == english ? "ST:" : "СЛ:") + number;
      const std::string agility = (lang == english ? "AG:" : "ЛВ:") + number;
      ASSERT_TRUE(lines.contains(strength) && lines.contains(agility));
      EXPECT_EQ(lines[strength].style.fill, each.fill);
      EXPECT_EQ(lines[strength].at, (vec2{416, 234}));
      EXPECT_EQ(lines[agility].at, (vec2{416, 482}));
      EXPECT_EQ(lines[agility].style.fill, each.fill);
      close_bag();
    }
  }
}

TEST_F(bag, a_held_icon_unrolls_its_scroll_and_lights_where_it_may_go) {
  global.lang = russian;
  items.add(axe);
  open_bag();
  press(at(first_cell));
  EXPECT_EQ(drawn(sprite::gui_scroll).at(0).frame, 0);
  EXPECT_THAT(heard, Contains("svitok"));
  move(at(first_cell) + vec2{45, 0});
  // Moving by 45 does not pull the icon away yet; the longer move that follows does, and the
  // scroll then shows its second frame.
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

TEST_F(bag, a_tooltip_stands_by_whether_its_name_and_line_have_one_row_or_two) {
  const auto breaks = [](std::string_view text) { return text.find('#') != std::string_view::npos; };
  // Searches the catalogue instead of naming items, so the test does not depend on the wording of
  // a particular one. Items that pile up are passed over, as they have rows of their own below.
  const auto example = [&](bool two_row_name, bool two_row_line) {
    for (const sheet_row& sheet : all_sheets()) {
      if (piles_up(sheet.type)) continue;
      for (int index = 0; index < sheet.items; ++index) {
        const item_text text = text_of(sheet.item(index), english);
        if (breaks(text.name) == two_row_name && breaks(text.line) == two_row_line) return sheet.item(index);
      }
    }
    ADD_FAILURE() << "no such item";
    return sword;
  };
  const struct {
    item_id item;
    language lang;
    // The column is a place across the screen; the tops are measured from the held cell and, being
    // negative, lie above it.
    double column, name_top, line_top;
  } cases[] = {
      {example(false, false), english, 192, -130, -105},
      {example(false, true), english, 194, -132, -108},
      {example(true, false), english, 192, -142, -104},
      {example(true, true), english, 194, -142, -104},
      {zeliy_hp_big, english, 192, -130, -105},
      {zeliy_hp_big, russian, 192, -130, -108},
      {material_id(craft_claw), english, 192, -130, -105},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.item.sheet << '/' << each.item.frame << ' ' << each.lang);
    global.lang = each.lang;
    items = {};
    items.put(1, 1, each.item);
    open_bag();
    press(at(first_cell));
    const item_text text = text_of(each.item, each.lang);
    std::map<std::string, std::vector<vec2>> tops;
    for (const draw_command& command : stage.picture()) {
      if (const auto* drawn_text = std::get_if<text_command>(&command))
        tops[drawn_text->text].push_back(drawn_text->at);
    }
    const double y = at(first_cell).y;
    // The text is drawn twice: a copy 2 lower comes first, and the text itself then lies over it.
    EXPECT_THAT(tops[text.name],
                ElementsAre(vec2{each.column, y + each.name_top + 2}, vec2{each.column, y + each.name_top}));
    EXPECT_THAT(tops[text.line],
                ElementsAre(vec2{each.column, y + each.line_top + 2}, vec2{each.column, y + each.line_top}));
    release();
    close_bag();
  }
}

TEST_F(bag, a_held_icon_lights_its_own_places_and_the_sell_cell) {
  const vec2 sell_cell{374, 610};
  const struct {
    item_id item;
    bool from_quick_slot;
    // In drawing order: the item's own places, then the sell cell. A potion held from a quick slot
    // lights that slot as well.
    std::vector<vec2> lit;
  } cases[] = {
      {zeliy_cats, false, {{22, 20}, {136, 20}, {250, 20}, sell_cell}},
      {zeliy_cats, true, {{22, 20}, {136, 20}, {250, 20}, sell_cell}},
      {sword, false, {{44, 210}, sell_cell}},
      {{sheet::shlem, 0}, false, {{152, 210}, sell_cell}},
      {{sheet::perchat, 0}, false, {{260, 210}, sell_cell}},
      {{sheet::ojerel, 0}, false, {{44, 318}, sell_cell}},
      {{sheet::armor, 0}, false, {{152, 318}, sell_cell}},
      {{sheet::ring, 0}, false, {{260, 318}, sell_cell}},
      {material_id(craft_bone), false, {sell_cell}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.item.sheet << '/' << each.item.frame << ' '
                                    << each.from_quick_slot);
    items = {};
    items.put(1, 1, each.item);
    if (each.from_quick_slot) items.move_to_quick_slot(first_cell, 2);
    open_bag();
    EXPECT_TRUE(drawn(sprite::gui_inv_cell).empty());
    press(at(each.from_quick_slot ? place::quick(2) : first_cell));
    std::vector<vec2> lit;
    for (const sprite_command& cell : drawn(sprite::gui_inv_cell)) lit.push_back(cell.at);
    EXPECT_EQ(lit, each.lit);
    release();
    close_bag();
  }
}

TEST_F(bag, a_full_bag_takes_nothing_from_the_quick_slots_or_the_body) {
  items.put(1, 1, zeliy_hp_small, 2);
  items.move_to_quick_slot(first_cell, 1);
  items.wear(*items.add(sword));
  // Filled last, because moving the potion and the sword out of the bag afterwards would leave
  // room again.
  while (items.add(axe)) {
  }
  const belongings before = items;
  open_bag();
  drag(at(place::quick(1)), at(place::bag(3)));
  drag(at(hand), at(place::bag(4)));
  EXPECT_EQ(items, before);
}

TEST_F(bag, a_pickup_that_joins_the_stack_in_hand_moves_with_it) {
  items.put(1, 1, zeliy_cats, 2);
  open_bag();
  press(at(first_cell));
  move(at(place::quick(3)));
  // The new one joins the stack whose icon is under the finger, so no third icon appears and the
  // release carries 2 + 1 = 3.
  items.add(zeliy_cats);
  items.add(sword);
  wait(1);
  EXPECT_THAT(icons(), ElementsAre("zeliy_inv", "weapon_inv"));
  release();
  EXPECT_EQ(items[place::quick(3)].count, 3);
}

TEST_F(bag, a_found_potion_joins_its_quick_slot_only_while_the_slots_icon_stands_there) {
  enum class view { bag_closed, bag_sliding_in, bag_open, icon_held_away };
  const struct {
    std::string_view name;
    view shown;
    // One potion lies in the slot beforehand, so 2 and 0 means that the found one joined it, and 1
    // and 1 that it went to the bag.
    int on_quick_slot, in_bag;
  } cases[] = {
      {"the bag closed", view::bag_closed, 2, 0},
      {"the bag open", view::bag_open, 2, 0},
      {"the bag sliding in, with no icons yet", view::bag_sliding_in, 1, 1},
      {"the slot's icon held away from it", view::icon_held_away, 1, 1},
  };
  for (const auto& c : cases) {
    items = {};
    items.move_to_quick_slot(*items.add(zeliy_hp_small), 1);
    wait(1);
    if (c.shown == view::bag_open || c.shown == view::icon_held_away) open_bag();
    if (c.shown == view::icon_held_away) {
      press(at(place::quick(1)));
      move(at(hand));
    }
    drop_item(hero(), zeliy_hp_small);
    if (c.shown == view::bag_sliding_in) {
      // Starts the window late in the potion's flight, so that it lands within the 19 frames of
      // the slide; the check of `arrived` below confirms it.
      wait(30);
      stage.open_bag();
    }
    wait_until([&] { return !stage.exists<bag_find>(); });
    if (c.shown == view::bag_sliding_in) {
      EXPECT_FALSE(the<gui_inv>().arrived()) << c.name;
    }

    EXPECT_EQ(items[place::quick(1)].count, c.on_quick_slot) << c.name;
    EXPECT_EQ(items[first_cell].count, c.in_bag) << c.name;
    if (c.shown == view::icon_held_away) release();
    if (stage.exists<gui_inv>()) close_bag();
    wait(10);
  }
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
  // The drop has already taken the bonus off, and the release must not take it off a second time.
  EXPECT_EQ(items.sums, item_bonus{});
}

TEST_F(bag, nothing_in_it_answers_under_another_window_and_nothing_is_drunk) {
  items.move_to_quick_slot(*items.add(zeliy_cognition), 1);
  items.add(zeliy_cognition);
  // Compared as a whole at the end, so a potion drunk by one of the taps would show as a
  // difference.
  const belongings before = items;
  const int points = global.point;
  open_bag();
  press(at(first_cell));
  move(bin);
  message& box = message::tell(stage, {"Notice", "Сообщение"});
  // The window opened while the icon was held over the bin, and the release then throws nothing
  // away.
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
  // The arrow and the closing had no effect: the window is still there on its first page, although
  // the drag before them worked.
  EXPECT_EQ(the<gui_inv>().page(), 1);
  EXPECT_TRUE(stage.is_open(panel::guide));
}

TEST_F(bag, the_first_visit_after_loading_offers_the_repair_and_its_hint) {
  global.debug = true;
  global.guid[14] = false;
  stage.saves.write_tutorial_flags(14, 14);
  // Stored with a sheet number two below the sword's; the repair button turns it into the sword,
  // as checked below.
  items.add(item_weapon, {sheet::weapon - 2, 0});
  open_bag();
  EXPECT_EQ(stage.oldest_hint(), hint_items_setup);
  tap(gui_inv::repair_button);
  EXPECT_EQ(items[first_cell].id(), sword);
  EXPECT_EQ(stage.oldest_hint(), std::nullopt);

  close_bag();
  open_bag();
  EXPECT_TRUE(drawn(sprite::debug).empty());
  // Reads the options back from the save, so the flag has to be set there and not just in memory.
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
  // 10 + 4 - 1 = 13 is above the base, but the temporary loss is enough to make it red.
  EXPECT_EQ(colours["DR:13"], (colour{243, 37, 37}));
  EXPECT_EQ(colours["EN:10"], ink::white);
}

}  // namespace
}  // namespace mirefall
