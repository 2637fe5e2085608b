/*
 * Tests how learning in the skill grid turns into spell slots, stat gains and changed nodes, and
 * how the window over that grid behaves. Some tests go straight to the hero state through learn
 * and compare slots, gear and nodes. Others go through open_window and work with taps, which
 * brings in paging, selecting, confirming and the delay before a point is spent. Both routes act
 * on the one shared global hero, so a case that counts on untouched slots begins with new_hero.
 */
#include "hero/hud_buttons.h"
#include "skills/gui_prokach.h"
#include "skills/learning.h"
#include "support/spell_fixture.h"

namespace mirefall {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

constexpr node_place left_of_start{1, 2};
constexpr node_place right_of_start{3, 2};

class skills : public spell_test {
 protected:
  // Nodes lie column after column in one array, so the quotient gives the column and the remainder
  // the row, both counted from 1: index 0 is {1, 1} and index rows is {2, 1}. The spell must be in
  // the current hero's grid, or the search stops at the end and the place lies outside it.
  node_place place_of(spell_id spell) {
    const auto& nodes = global.skills.nodes;
    const auto index = static_cast<int>(
        std::ranges::find(nodes, number_of(spell), &skill_node::spell_number) - nodes.begin());
    return {index / skill_grid::rows + 1, index % skill_grid::rows + 1};
  }

  // Looks the place up anew before each learn, because learning can change the grid, and bypasses
  // the window with its delay.
  void learn(spell_id spell, int times = 1) {
    while (times-- > 0) learn_node(global, place_of(spell), stage.dice);
  }

  // Two points leave one over after a purchase, so spending shows as 2 to 1. The wait lets the
  // sliding end before a caller aims at a node.
  gui_prokach& open_window(hero_class of) {
    new_hero(of);
    global.point = 2;
    level({"@"});
    tap(the<gui_prokachbutton>());
    wait_until([&] { return !book().sliding(); }, 20);
    return book();
  }

  gui_prokach& book() { return the<gui_prokach>(); }
  // Paging forward is enough because the last page wraps to the first. A place that no page shows
  // would keep the loop running.
  void tap_node(node_place place) {
    while (!book().shows(place)) tap(book(), gui_prokach::next_zone);
    tap(book().pos + book().centre_of(place));
  }
};

TEST_F(skills, a_levelled_skill_grows_in_one_slot_up_to_level_three) {
  new_hero(mag);
  learn(mag_frostbolt);
  learn(mag_transform);
  learn(mag_frostbolt, 2);
  learn(mag_fireball);
  // Fireball holds slot 1 before it is learned here, so one learn brings level 2 at 2 * 15 = 30
  // mana. Frostbolt keeps slot 2 up to level 3, at 3 * 18 = 54. Transform has no levels: its slot
  // stays at 0 and a single learn closes its node.
  EXPECT_EQ(global.spells[1], (spell_slot{1, 30, 2}));
  EXPECT_EQ(global.spells[2], (spell_slot{10, 54, 3}));
  EXPECT_EQ(global.spells[3], (spell_slot{4, 20, 0}));
  EXPECT_FALSE(global.skills[place_of(mag_frostbolt)].learnable());
  EXPECT_FALSE(global.skills[place_of(mag_transform)].learnable());
  EXPECT_TRUE(global.skills[place_of(mag_fireball)].learnable());
}

TEST_F(skills, five_passives_give_their_gain_as_they_are_learned) {
  const auto thrice = [&](hero_class of, spell_id spell) -> const hero_state& {
    new_hero(of);
    learn(spell, 3);
    return global;
  };
  EXPECT_EQ(thrice(vor, vor_increased_reaction).ag, 7 + 12);
  EXPECT_EQ(thrice(voin, voin_intensive_trainings).at, 7 + 12);
  EXPECT_EQ(thrice(paladin, paladin_multilayer_barrier).df, 8 + 12);
  EXPECT_EQ(thrice(paladin, paladin_morale).gear().atk, 15);
  // Reads the paladin of the line above: thrice returns a reference to the shared hero, not a
  // copy.
  EXPECT_EQ(global.gear().brn, 30);
  EXPECT_EQ(thrice(mag, mag_stoneskin).gear().brn, 60);
  EXPECT_EQ(global.spells[2], (spell_slot{5, 0, 0}));
}

TEST_F(skills, a_levelled_passive_gives_at_each_level_what_its_text_tells) {
  struct passive_case {
    hero_class of;
    spell_id spell;
    double (*measure)(const hero_state&);
    std::array<double, highest_spell_level> gained;  ///< In all, after one, two and three learns.
    // False for stoneskin, whose slot stays at level 0 while its node counts all three learns.
    bool slot_has_level = true;
  };
  const auto cases = std::to_array<passive_case>({
      {vor, vor_increased_reaction, [](const hero_state& h) { return h.ag; }, {2, 6, 12}},
      {mag, mag_stoneskin, [](const hero_state& h) { return double(h.gear().brn); }, {20, 40, 60}, false},
      {voin, voin_intensive_trainings, [](const hero_state& h) { return h.at; }, {2, 6, 12}},
      {paladin, paladin_morale, [](const hero_state& h) { return double(h.gear().atk); }, {5, 10, 15}},
      {paladin, paladin_morale, [](const hero_state& h) { return double(h.gear().brn); }, {10, 20, 30}},
      {paladin, paladin_multilayer_barrier, [](const hero_state& h) { return h.df; }, {2, 6, 12}},
  });
  for (const passive_case& c : cases) {
    new_hero(c.of);
    // Taken from the fresh hero so that only the gain is compared, as the classes start from
    // different values.
    const double before = c.measure(global);
    for (int level = 1; level <= highest_spell_level; ++level) {
      SCOPED_TRACE(testing::Message() << row_of(c.spell).title.en << " at level " << level);
      learn(c.spell);
      EXPECT_EQ(c.measure(global) - before, c.gained.at(level - 1));
      EXPECT_EQ(global.spells[2], (spell_slot{number_of(c.spell), 0, c.slot_has_level ? level : 0}));
      EXPECT_EQ(global.skills[place_of(c.spell)].prolevel, level);
    }
    EXPECT_FALSE(global.skills[place_of(c.spell)].learnable());
  }
}

TEST_F(skills, the_sixth_skill_turns_the_other_four_into_stat_nodes) {
  new_hero(demonessa);
  for (const int number : {2, 3, 4, 5}) learn(spell_of(demonessa, number));
  const auto skill_nodes = [&] { return std::ranges::count_if(global.skills.nodes, &skill_node::is_skill); };
  EXPECT_EQ(skill_nodes(), 10);
  learn(demonessa_hell, 2);
  // Number 1 is there from the start, so 2 to 5 make five skills and hell is the sixth. Only the
  // six taken ones stay skill nodes: 10 - 4 = 6. The second learn shows that they can still grow.
  EXPECT_EQ(skill_nodes(), 6);
  EXPECT_EQ(global.spells[6], (spell_slot{10, 60, 2}));
}

TEST_F(skills, a_point_goes_to_the_confirmed_node_thirty_frames_later) {
  for (int of = vor; of <= demonessa; ++of) {
    open_window(static_cast<hero_class>(of));
    global.skills[left_of_start] = {.pro = 2, .protype = pro_en, .proopen = pro_open};
    const double health = global.hp;
    tap_node(left_of_start);
    tap(book(), gui_prokach::learn_zone);
    // Selecting another node after confirming must not redirect the point.
    tap_node(right_of_start);
    // Three of the thirty frames have gone by when this wait begins, so 27 are left. The window
    // then stays busy for 14 more.
    EXPECT_EQ(wait_until([&] { return global.point == 1; }), 30 - 3);
    EXPECT_EQ(wait_until([&] { return !book().learning(); }), 14);

    EXPECT_EQ(global.hp, health + 20);
    EXPECT_EQ(global.maxhp, health + 20);
    EXPECT_EQ(global.skills[right_of_start].proopen, pro_open);
    EXPECT_EQ((global.skills[{30, 2}].proopen), pro_open);
  }
}

TEST_F(skills, a_learned_skill_joins_the_bar) {
  open_window(vor);
  const node_place theft = place_of(vor_theft);
  // Opened by hand, so that no path of learned nodes has to lead to it.
  global.skills[theft].proopen = pro_open;
  tap_node(theft);
  tap(book(), gui_prokach::learn_zone);
  wait(30);
  tap(book(), gui_prokach::close_zone);
  tap_button(vor_theft);
  EXPECT_EQ(hero().spellcena, 5);
}

TEST_F(skills, nothing_is_spent_without_a_learnable_selection_or_after_closing) {
  open_window(vor);
  tap(book(), gui_prokach::learn_zone);
  wait(45);
  tap_node(skill_grid::start);
  tap(book(), gui_prokach::learn_zone);
  wait(45);
  tap_node(left_of_start);
  tap(book(), gui_prokach::learn_zone);
  // Closing straight after confirming calls the purchase off. The 45 frames outlast the 30 + 14
  // that a purchase takes.
  tap(book(), gui_prokach::close_zone);
  wait(45);
  EXPECT_EQ(global.point, 2);
  EXPECT_FALSE(hero().go);

  open_window(mag);
  tap(book(), gui_prokach::learn_zone);
  tap(book(), gui_prokach::close_zone);
  EXPECT_TRUE(stage.exists<gui_prokach>());
}

TEST_F(skills, the_pages_wrap_and_the_buttons_serve_the_half_that_is_shown) {
  const gui_prokach& shown = open_window(voin);
  tap(shown.pos + gui_prokach::page_button_centre(4));
  EXPECT_EQ(shown.page(), 13);
  tap(shown, gui_prokach::next_zone);
  // The same spot on the screen now serves the other half, fifteen pages on: 13 + 15 = 28.
  tap(shown.pos + gui_prokach::page_button_centre(4));
  EXPECT_EQ(shown.page(), 28);
  tap(shown, gui_prokach::next_zone);
  EXPECT_EQ(shown.page(), 1);
  tap(shown, gui_prokach::previous_zone);
  EXPECT_EQ(shown.page(), 28);
}

TEST_F(skills, every_skill_is_described_in_both_languages_with_its_numbers) {
  for (const language lang : {english, russian}) {
    for (int of = vor; of <= demonessa; ++of) {
      open_window(static_cast<hero_class>(of));
      global.lang = lang;
      for (int number = 1; number <= spells_per_class; ++number) {
        const spell_id spell = spell_of(global.char_, number);
        global.skills[place_of(spell)].proopen = pro_open;
        tap_node(place_of(spell));
        const std::string_view title = row_of(spell).title[lang];
        // The title is matched only up to its first placeholder, where the window shows a number
        // instead. The next check makes sure that no placeholder is left in any text.
        EXPECT_THAT(texts(), Contains(HasSubstr(std::string(title.substr(0, title.find('{'))))));
        EXPECT_THAT(texts(), Each(Not(HasSubstr("{"))));
      }
    }
  }
  global.lang = english;
  open_window(vor);
  learn(vor_throw_dagger, 2);
  learn(vor_increased_reaction, 3);
  tap_node(place_of(vor_throw_dagger));
  // Two learns price the dagger at 2 * 15 = 30, and three of the passive lift agility to 7 + 12 =
  // 19. The passive's own text, checked below, tells the last step, 12 - 6 = 6, and not the sum.
  EXPECT_THAT(texts(), IsSupersetOf({"Throw a dagger (Lvl 2)(30m)", "AG:19"}));
  tap_node(place_of(vor_increased_reaction));
  EXPECT_THAT(texts(), Contains("+6 agility hero."));
}

}  // namespace
}  // namespace mirefall
