/*
 * Checks the guide, who teaches in chains of steps, and the single hints that point an arrow at
 * something. Each chain and hint belongs to a flag, kept in memory and in the options file, that
 * decides whether it may still appear. A typical test clears one flag, brings about the meeting
 * that triggers the lesson, pages through it, then starts the game anew and expects silence. Other
 * tests cover what happens when lessons collide, are cut short or are switched off.
 */
#include "dungeon/shop.h"
#include "frontend/world_map.h"
#include "hero/hud_buttons.h"
#include "hero/status.h"
#include "inventory/gui_inv.h"
#include "meta/guid.h"
#include "meta/help_panel.h"
#include "shop/gui_magazin.h"
#include "spells/screen_spell.h"
#include "support/level_fixture.h"
#include "support/line_lengths.h"

namespace mirefall {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Le;

class tutorial : public level_test {
 protected:
  tutorial() { new_hero(voin); }

  // Clears the flag both in memory and in the options file. Were only the memory cleared,
  // restart() would bring the old value back.
  void forget(int flag) {
    global.guid.at(flag) = false;
    stage.saves.write_tutorial_flags(flag, flag);
  }
  /// Reads the options file as the next start of the game would.
  void restart() { new_hero(voin); }

  /// Pages through whatever the guide has to say, and returns her steps.
  std::vector<int> listen() {
    std::vector<int> steps;
    // The button does not answer until the panel has come in, and 38 frames are still too few for
    // that.
    wait(40);
    // The limit of 20 steps ends the loop even if the guide should never leave; the comparison
    // with the expected steps then fails instead of the test hanging.
    while (stage.exists<guid>() && steps.size() < 20) {
      steps.push_back(the<guid>().type());
      tap(the<guid>(), guid::next_zone);
      wait(4);
    }
    return steps;
  }
  void enter_through_doors() {
    level({"@."});
    stage.open_doors();
    wait_until([&] { return !stage.is_open(panel::doors); });
  }
  void tap_in_level(std::string_view thing) {
    level({"@" + std::string(thing)});
    tap_tile(1, 0);
  }
  template <class Button>
  void tap_bar() {
    level({"@."});
    tap(the<Button>());
  }
};

TEST_F(tutorial, every_lesson_fits_the_panel) {
  for (int chain = chain_world_map; chain <= chain_crafting; ++chain) {
    for (const lesson& each : lessons_of(static_cast<guide_chain>(chain))) {
      for (const std::string_view text : {each.text.en, each.text.ru}) {
        // The panel has room for five lines of 38 characters, and the texts of both languages must
        // keep to it.
        EXPECT_LE(line_lengths(text).size(), 5U) << text;
        EXPECT_THAT(line_lengths(text), Each(Le(38))) << text;
      }
    }
  }
}

TEST_F(tutorial, the_button_waits_for_the_panel_and_counts_a_double_tap_once) {
  forget(chain_world_map);
  stage.show_guide(chain_world_map);
  // A tap this early falls while the panel is still on its way, so the guide stays at her first
  // step.
  wait(38);
  tap(the<guid>(), guid::next_zone);
  wait(10);
  EXPECT_EQ(the<guid>().type(), step_hello);

  tap(the<guid>(), guid::next_zone);
  // Had both taps counted, she would be past step_choose_place by now.
  tap(the<guid>(), guid::next_zone);
  wait(20);
  EXPECT_EQ(the<guid>().type(), step_choose_place);
}

TEST_F(tutorial, one_chain_runs_at_a_time_and_none_with_guides_off) {
  global.guid.fill(false);
  EXPECT_TRUE(stage.show_guide(chain_first_kill));
  EXPECT_FALSE(stage.show_guide(chain_first_kill));
  // A chain already running turns away a different one as well as itself.
  EXPECT_FALSE(stage.show_guide(chain_locked_chest));
  listen();

  global.guid_off = true;
  EXPECT_FALSE(stage.show_guide(chain_locked_chest));
}

TEST_F(tutorial, a_chain_that_is_cut_short_starts_again) {
  forget(chain_first_level);
  enter_through_doors();
  wait(40);
  tap(the<guid>(), guid::next_zone);
  wait(5);
  // The chain is left after its first step, so it does not count as seen, and the next entry
  // begins with step_move again instead of going on.
  back();
  enter_through_doors();
  EXPECT_EQ(the<guid>().type(), step_move);
}

TEST_F(tutorial, a_screen_spell_finishes_under_the_guide_and_leaves_no_overlay) {
  new_hero(demonessa);
  forget(chain_first_kill);
  level({"@.m", "..m"});
  // The spell kills the first monster, which calls the guide while the spell is still running. The
  // second one has health enough to survive, so the level is not finished.
  monster(0).hp = 1;
  monster(1).hp = 10000;
  stage.spawn<screen_spell>({}, demonessa_hell);
  wait_until([&] { return stage.exists<guid>(); });
  ASSERT_TRUE(stage.exists<screen_spell>());

  wait_until([&] { return !stage.exists<screen_spell>(); });
  EXPECT_THAT(listen(), ElementsAre(step_victory));
  EXPECT_FALSE(stage.modal());
}

struct chain_case {
  guide_chain chain;
  std::vector<int> steps;
};

class guide_chains : public tutorial, public testing::WithParamInterface<chain_case> {
 protected:
  void meet(guide_chain chain) {
    switch (chain) {
      case chain_world_map:
        stage.enter(scene::map);
        return wait(30);
      case chain_dungeon_info:
        stage.enter(scene::map);
        wait(60);
        tap(worldmap_dungeon::place(damned_rock));
        return wait(10);
      case chain_first_level:
        return enter_through_doors();
      case chain_first_kill:
        level({"@.m.m"});
        // The monster is destroyed outright, without a fight, and the other one stays so that the
        // level goes on.
        return monster().destroy();
      case chain_locked_chest:
        return tap_in_level("K");
      case chain_level_map:
        return tap_bar<gui_map>();
      case chain_inventory:
        return tap_bar<gui_invbutton>();
      case chain_skill_book:
        return tap_bar<gui_prokachbutton>();
      case chain_crafting:
        force(npc_potion_merchant, npc_alchemist, npc_smith);
        return tap_in_level("s");
    }
  }
};

TEST_P(guide_chains, show_at_the_first_meeting_and_never_again) {
  forget(GetParam().chain);
  meet(GetParam().chain);
  // The guide is a window too, so she is taken off the count. If a button has opened the bag, for
  // example, that window stays beneath her and must still be there, and still modal, once she has
  // finished.
  const int windows_beneath = stage.count<window>() - 1;
  EXPECT_EQ(listen(), GetParam().steps);
  EXPECT_EQ(stage.count<window>(), windows_beneath);
  EXPECT_EQ(stage.modal(), windows_beneath > 0);

  // The new start reads the flags from the file, so a chain whose end was noted only in memory
  // would show again here.
  restart();
  meet(GetParam().chain);
  EXPECT_THAT(listen(), IsEmpty());
}

// Steps are numbered across all chains. The numbers 17, 20, 23 and 24 occur in none of the chains
// listed.
INSTANTIATE_TEST_SUITE_P(all, guide_chains,
                         testing::ValuesIn(std::vector<chain_case>{
                             {chain_world_map, {0, 1, 2}},
                             {chain_dungeon_info, {3, 4}},
                             {chain_first_level, {5, 6, 7, 8, 9, 10, 11, 12, 13}},
                             {chain_first_kill, {14}},
                             {chain_locked_chest, {15}},
                             {chain_level_map, {16}},
                             {chain_inventory, {18, 19}},
                             {chain_skill_book, {21, 22}},
                             {chain_crafting, {25, 26}},
                         }));

// The flag is the index in global.guid that has to be false for the hint to come up. The inventory
// hint is tied to the flag of the first level's chain, because it follows on that chain.
struct hint_case {
  hint_kind hint;
  int flag;
};

class hints : public tutorial, public testing::WithParamInterface<hint_case> {
 protected:
  /// Returns the hint that was up afterwards, having answered it.
  std::optional<hint_kind> meet(hint_kind hint) {
    provoke(hint);
    wait(45);
    const std::optional<hint_kind> shown = stage.oldest_hint();
    // With the bag open, closing it is the answer to the hint; otherwise a tap on the spot of
    // status_help is.
    tap(stage.exists<gui_inv>() ? gui_inv::close_zone.centre() : status_help::spot);
    EXPECT_FALSE(stage.oldest_hint());
    return shown;
  }

 private:
  void provoke(hint_kind hint) {
    switch (hint) {
      case hint_inventory:
        enter_through_doors();
        // The inventory hint comes up only after the guide has been heard to the end of her chain.
        listen();
        return;
      case hint_improvements:
        global.point = 1;
        return level({"@."});
      case hint_sell:
        force(npc_potion_merchant, npc_alchemist, npc_equipment_merchant);
        tap_in_level("s");
        wait(30);
        return tap(the<gui_magazin>(), gui_magazin::sell_zone);
      case hint_effects:
        level({"@."});
        give_status(stage, effect_brain, 3);
        return;
      case hint_items_setup:
        global.debug = true;
        return tap_bar<gui_invbutton>();
    }
  }
};

TEST_P(hints, show_at_the_first_meeting_and_never_again) {
  forget(GetParam().flag);
  EXPECT_EQ(meet(GetParam().hint), GetParam().hint);
  restart();
  EXPECT_EQ(meet(GetParam().hint), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(all, hints,
                         testing::ValuesIn(std::vector<hint_case>{
                             {hint_inventory, chain_first_level},
                             {hint_improvements, 11},
                             {hint_sell, 13},
                             {hint_effects, 12},
                             {hint_items_setup, 14},
                         }));

TEST_F(tutorial, a_hint_holds_the_hero_for_half_a_second_and_the_status_hint_waits_its_turn) {
  forget(12);
  // Switching the guides off stops the chains but not the hints, so no chain can get in the way
  // here.
  global.guid_off = true;
  level({"@."});
  stage.show_hint(hint_inventory);
  give_status(stage, effect_brain, 3);
  EXPECT_EQ(wait_until([&] { return !hero().go; }), 30);
  // The status hint is due by now but must not stand beside the other one. It follows in the first
  // frame after that one is removed.
  EXPECT_EQ(stage.count<help_panel>(), 1);

  stage.remove_hints();
  wait(1);
  EXPECT_EQ(stage.oldest_hint(), hint_effects);
}

TEST_F(tutorial, each_hint_stands_at_its_label_and_its_arrow_bounces_fifteen_pixels_in_thirty_one_frames) {
  struct {
    hint_kind hint;
    // Empty for the inventory hint, which is shown directly here and has no flag to clear or to
    // look up.
    std::optional<int> flag;
    vec2 label;
    double arrow_x;
  } const cases[]{{hint_inventory, {}, {240, 580}, 240},
                  {hint_improvements, 11, {240, 580}, 140},
                  {hint_sell, 13, {280, 500}, 420},
                  {hint_effects, 12, {180, 580}, 50},
                  {hint_items_setup, 14, {240, 580}, 190}};
  // A fresh game on the same files tells what is stored, not what the running game remembers.
  const auto stored_flags = [&] { return game{files, host, 2}.global.guid; };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.hint);
    level({"@."});
    if (each.flag) forget(*each.flag);
    stage.show_hint(each.hint);
    std::vector<double> drops;
    // Two full bounces of 31 frames, so that each drop of the second can be compared with the one
    // 31 frames earlier.
    for (int frame = 0; frame < 62; ++frame) {
      wait(1);
      EXPECT_EQ(the<help_panel>().pos, each.label);
      const sprite_command arrow = drawn(sprite::help_arrow).at(0);
      EXPECT_EQ(arrow.at.x, each.arrow_x);
      // The arrow's highest place is 85 below the label, so the drop runs from 0 there to 15 at
      // its lowest.
      drops.push_back(arrow.at.y - each.label.y - 85);
    }
    EXPECT_EQ(*std::ranges::min_element(drops), 0);
    EXPECT_EQ(*std::ranges::max_element(drops), 15);
    for (std::size_t k = 31; k < drops.size(); ++k) EXPECT_EQ(drops[k], drops[k - 31]) << k;
    // The bag writes the items hint's flag as it closes; the others are written as they appear.
    if (each.flag) {
      EXPECT_EQ(stored_flags().at(*each.flag), each.hint != hint_items_setup);
    }
    stage.remove_hints();
  }
}

TEST_F(tutorial, a_chain_end_writes_back_every_chain_seen_since_the_start) {
  const auto stored_flags = [&] { return game{files, host, 2}.global.guid; };
  global.guid.fill(true);
  forget(chain_first_kill);
  // Switching the guides off and on again clears the stored flag of each chain, while the flags in
  // memory stay true except the forgotten one. The checks below read the file and so find them all
  // false.
  global.guid_off = true;
  stage.saves.write_settings();
  global.guid_off = false;
  stage.saves.write_settings();
  for (int chain = chain_world_map; chain <= chain_crafting; ++chain) {
    EXPECT_FALSE(stored_flags().at(chain)) << chain;
  }

  // The end of this one chain writes the flags of all chains from memory, so those seen earlier
  // are stored again together with chain_first_kill.
  stage.show_guide(chain_first_kill);
  listen();
  const auto stored = stored_flags();
  for (int chain = chain_world_map; chain <= chain_crafting; ++chain) EXPECT_TRUE(stored.at(chain)) << chain;
}

}  // namespace
}  // namespace mirefall
