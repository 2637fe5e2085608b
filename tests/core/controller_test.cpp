/*
 * Checks how a skill grid is laid out, when the hero's values are clamped, awarded and saved,
 * where the back key leads, which track sounds and how a damage text rises. Scenes are entered
 * through `stage`, and the results are read from `global`, `stage` and the recorded `host.calls`
 * and `heard`.
 */
#include "core/text_up.h"
#include "media/sounds.h"
#include "support/fixture.h"

namespace mirefall {
namespace {

using controller = game_test;

TEST(skill_grid, holds_each_skill_once_with_the_first_learned_at_the_start) {
  for (int seed = 0; seed < 300; ++seed) {
    random_source dice(seed);
    const skill_grid grid = skill_grid::lay_out(dice);
    for (int kind = pro_skill1; kind <= pro_skill10; ++kind) {
      ASSERT_EQ(std::ranges::count(grid.nodes, kind, &skill_node::protype), 1) << "seed " << seed;
    }
    ASSERT_EQ(grid[skill_grid::start].protype, pro_skill1);
    ASSERT_EQ(std::ranges::count_if(grid.nodes, &skill_node::learnable), 4);
  }
  // The grid wraps at both edges: after 30 the first coordinate goes on at 1, and below 1 the
  // second goes on at 4.
  EXPECT_THAT(skill_grid::neighbours({30, 1}), testing::ElementsAre(node_place{29, 1}, node_place{1, 1},
                                                                    node_place{30, 4}, node_place{30, 2}));
}

TEST_F(controller, clamps_and_awards_only_in_the_dungeon_and_saves_only_at_a_fresh_level) {
  new_hero(vor);
  // Both values lie outside the limits of 50 and 0 checked further down, yet this first wait must
  // leave them alone.
  global.hp = 70;
  global.mana = -5;
  global.gold = 100;
  global.spells[spell_slots].spell = number_of(vor_greed);
  wait(1);
  EXPECT_EQ(global.hp, 70);
  EXPECT_EQ(global.mana, -5);
  EXPECT_FALSE(global.achiv[achiv_rich_man]);

  stage.enter(scene::challenge, [] {});
  wait(2);
  EXPECT_EQ(global.hp, 50);
  EXPECT_EQ(global.mana, 0);
  EXPECT_THAT(host.calls, testing::ElementsAre("sign in", "achievement 17", "sign in", "achievement 22"));
  EXPECT_FALSE(stage.saves.read_slot(vor));

  stage.enter(scene::mazeroom, [] {});
  EXPECT_TRUE(stage.saves.read_slot(vor));
  stage.replace_controller();
  EXPECT_TRUE(global.achiv[achiv_rich_man]);
}

TEST_F(controller, the_back_key_leads_out_scene_by_scene) {
  // The challenge and the book lead to themselves: there the key changes no scene.
  for (const auto& [from, to] : {std::pair{scene::mazeroom, scene::menu},
                                 {scene::map, scene::charselect},
                                 {scene::charselect, scene::menu},
                                 {scene::challenge, scene::challenge},
                                 {scene::book1, scene::book1}}) {
    stage.enter(from, [] {});
    back();
    EXPECT_EQ(stage.current_scene(), to);
  }
  EXPECT_FALSE(stage.ended());
  stage.enter(scene::menu);
  back();
  EXPECT_TRUE(stage.ended());
}

TEST_F(controller, the_menu_track_plays_on_from_page_to_page) {
  for (const scene shown : {scene::menu, scene::book1, scene::menu}) {
    stage.enter(shown);
    wait(1);
  }
  // A restart on any of the three entries would raise this count.
  EXPECT_EQ(std::ranges::count(heard, "start"), 1);
}

TEST_F(controller, a_fresh_level_starts_its_dungeons_track_unless_music_is_off) {
  new_hero(vor);
  global.dungeongame = dark_forest;
  stage.enter(scene::mazeroom);
  EXPECT_EQ(stage.audio.track(), &sound::music_dg2);
  stage.enter(scene::map);
  EXPECT_EQ(stage.audio.track(), &sound::music_dg2);
  stage.enter(scene::menu);
  EXPECT_EQ(stage.audio.track(), &sound::start);

  global.music_off = true;
  // Silences what still plays, so a track found below could only have started with the music off.
  stage.audio.stop_track();
  for (const scene shown : {scene::menu, scene::book1, scene::mazeroom}) stage.enter(shown);
  EXPECT_EQ(stage.audio.track(), nullptr);
}

TEST_F(controller, a_floating_text_rises_for_fifty_frames_though_its_owner_has_gone) {
  auto& owner = stage.spawn<text_up_popup>({100, 440}, "", text_ink::word);
  show_damage(owner, 7);
  // The owner is a `text_up_popup` too, so it must go before the lookup below can mean the damage
  // text.
  owner.destroy();
  wait(10);
  EXPECT_EQ(the<text_up_popup>().pos, (vec2{100, 320}));
  EXPECT_THAT(texts(), testing::AllOf(testing::SizeIs(5), testing::Each("-7")));
  // Ten frames have passed already, so 40 more make the fifty.
  EXPECT_EQ(wait_until([&] { return !stage.exists<text_up_popup>(); }), 40);
}

}  // namespace
}  // namespace mirefall
