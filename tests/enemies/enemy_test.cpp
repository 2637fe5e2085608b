/*
 * Tests what monsters do outside the plain exchange of blows: temptation, statuses and their
 * icons, totems, illusion, shots and summonses at a tap, and the ambushes that put a monster on
 * the level when the hero comes near. Tests draw a map, set fields on the monsters by their index,
 * then let frames pass or tap. Monsters are numbered row by row from the top left, which the tests
 * rely on to pick one out.
 */
#include "dungeon/totem.h"
#include "enemies/arena.h"
#include "enemies/effect_hero.h"
#include "enemies/razboy_metka.h"
#include "hero/effect_bolvan.h"

namespace mirefall {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using monsters = arena;

// Monster 2, at the lower right, has monster 0 above it and monster 1 to its left, and only
// monster 0 is struck. It loses the full 10 in spite of a defence of 50. The one blow uses up the
// temptation, set to 2, and the frozen state ends with it.
TEST_F(monsters, and_bosses_spend_a_temptation_on_the_first_neighbour) {
  for (const bool boss : {false, true}) {
    fight({"@#m", boss ? "#mB" : "#mm"});
    monster(0).df = 50;
    monster(2).gipno = 2;
    monster(2).eff = cond_frozen;
    EXPECT_EQ(wait_until([&] { return monster(0).hp < health; }), 16);
    EXPECT_EQ(wait_until([&] { return monster(2).gipno == 0; }), 20);
    EXPECT_EQ(monster(0).hp, health - 10);
    EXPECT_EQ(monster(1).hp, health);
    EXPECT_EQ(monster(2).eff, cond_normal);
  }
}

// A status already held is refused, and so is a fifth once four are in place. The icons must go
// within a frame of the monster's health reaching 0.
TEST_F(monsters, hold_four_statuses_each_at_a_corner_of_its_own) {
  fight({"@.m"});
  for (const enemy_status status : {e_poison, e_fire, e_strah, e_blood}) {
    EXPECT_TRUE(monster().give(status));
    EXPECT_FALSE(monster().give(status));
  }
  EXPECT_FALSE(monster().give(e_nemota));
  wait(3);
  std::vector<vec2> places;
  for (const effect_hero& icon : stage.all<effect_hero>()) places.push_back(icon.pos - monster().pos);
  EXPECT_THAT(places, ElementsAre(vec2{-36, -50}, vec2{36, -50}, vec2{-36, -10}, vec2{36, -10}));
  monster().hp = 0;
  wait(1);
  EXPECT_FALSE(stage.exists<effect_hero>());
}

TEST_F(monsters, draw_each_status_icon_at_the_depth_of_its_own_corner) {
  fight({"@.m"});
  for (const enemy_status status : {e_poison, e_fire, e_nemota, e_blood}) monster().give(status);
  wait(3);
  // Depth follows the icon's own height, not the monster's. For a monster at height y, an upper
  // icon at y - 50 gets -y, and a lower one at y - 10 gets -y - 40.
  for (const effect_hero& icon : stage.all<effect_hero>()) EXPECT_EQ(icon.depth, -icon.pos.y - 50);
}

TEST_F(monsters, play_each_status_icon_from_the_frame_that_makes_it_however_late_in_it) {
  fight({"@.mT"});
  the<totem>().frame = totem_at;
  monster().give(e_fire);
  wait(5);
  ASSERT_EQ(count("effect_attack_hero"), 1) << "made by the totem's step";
  for (const effect_hero& icon : stage.all<effect_hero>()) EXPECT_EQ(icon.frame, 1) << icon.kind();
}

// With health at 0 and a flash to fade, the monster has other work waiting. The first frame only
// clears the mirror and leaves the flash at 0.5; the second takes up the usual step.
TEST_F(monsters, make_the_mirror_turn_in_place_of_the_rest_of_their_step) {
  fight({"@.m"});
  monster().special = sp_mirror;
  monster().flash = 0.5;
  monster().hp = 0;
  wait(1);
  EXPECT_EQ(monster().special, sp_none);
  EXPECT_EQ(monster().flash, 0.5);
  wait(1);
  EXPECT_LT(monster().flash, 0.5);
}

TEST_F(monsters, of_the_venomous_kind_suffer_their_poison_unseen) {
  fight({"@m"});
  monster().frame = kind_venomous;
  EXPECT_TRUE(monster().give(e_poison));
  wait(1);
  EXPECT_EQ(count("effect_poison_hero"), 0);
  strike_hero(monster());
  EXPECT_EQ(monster().hp, health - 7) << "the most of a draw, and the first floor";
}

// An attack of 30 is doubled to 60, and the fall of the totem leaves 30 * 4 / 3 = 40, not the old
// 30.
TEST_F(monsters, keep_four_thirds_of_what_a_fallen_totem_doubled) {
  fight({"@.mT"});
  the<totem>().frame = 1;
  monster().at = 30;
  wait(3);
  EXPECT_EQ(monster().at, 60);
  EXPECT_EQ(count("effect_attack_hero"), 1);
  the<totem>().destroy();
  wait(3);
  EXPECT_EQ(monster().at, 40);
  EXPECT_EQ(count("effect_attack_hero"), 0);
}

TEST_F(monsters, mark_only_their_own_tile_on_the_map_when_nudged) {
  fight({".m@"}, paladin);
  learn(paladin_detect_evil);
  hit(monster());
  EXPECT_EQ(ctrl().dmap[centre(0, 0)], dmap_path);
  EXPECT_EQ(ctrl().dmap[centre(1, 0)], dmap_enemy);
}

TEST_F(monsters, hide_behind_an_illusion_until_they_are_hurt) {
  fight({"@.m", "..B"});
  monster(1).hp = 1234;
  monster(0).hp = monster(0).maxhp = 4321;
  give_status(stage, effect_illuzia, 1);
  wait(1);
  EXPECT_EQ(drawn(sprite::enemy1).at(0).frame, kind_disguise);
  EXPECT_EQ(drawn(sprite::boss).at(0).frame, 23);
  EXPECT_THAT(texts(), AllOf(Contains("1234"), Not(Contains("4321"))));
  // One point below maxhp is enough to count as hurt, which brings back the monster's own frame
  // and its number. The blindness given next hides that number again.
  --monster(0).hp;
  wait(1);
  EXPECT_EQ(drawn(sprite::enemy1).at(0).frame, 1);
  EXPECT_THAT(texts(), Contains("4320"));
  give_status(stage, effect_slepota, 1);
  wait(1);
  EXPECT_THAT(texts(), Not(Contains("4320")));
}

TEST_F(monsters, shoot_and_summon_at_a_tap_elsewhere_but_not_on_the_bar) {
  fight({"#@#m", "#..m", "###m"});
  abilities_work();
  global.re = 4;
  global.items.sums.rep = 20;  // Which the magic shot does not heed.
  monster(0).frame = 11;
  monster(1).frame = kind_elemental_lord;
  monster(1).special = sp_summon2;
  tap({240, 545});
  EXPECT_EQ(ctrl().enemycol, 3);

  tap_tile(0, 0);
  EXPECT_EQ(count("effect_molniya_enemy"), 1);
  EXPECT_EQ(ctrl().enemycol, 4);
  EXPECT_EQ(wounds(), 0) << "a summons takes the place of the shot";
  tap_tile(0, 0);
  EXPECT_EQ(ctrl().enemycol, 4);
  EXPECT_EQ(wounds(), 8);
}

// The first tap starts the walk and draws a shot. The second comes while ctrl().pth is still set
// and draws none, so the wounds stay at 10.
TEST_F(monsters, shoot_at_the_tap_that_starts_a_walk_but_not_while_it_is_fresh) {
  fight({"@..", "#m#"});
  abilities_work();
  monster().frame = 23;
  tap_tile(2, 0);
  EXPECT_TRUE(ctrl().pth);
  tap_tile(2, 0);
  EXPECT_EQ(wounds(), 10);
}

// The body stands on (2, 1) between the hero's figure on (1, 1) and the free tile (3, 1), so the
// summons has one place to go.
TEST_F(monsters, summon_beside_a_borrowed_body_but_never_onto_the_figure_of_the_hero) {
  fight({"###.m",  //
         "#@..#"},
        necromant);
  abilities_work();
  monster().special = sp_summon;
  hero().summon(body_skeleton, centre(2, 1));
  tap_tile(0, 0);
  ASSERT_EQ(ctrl().enemycol, 2);
  EXPECT_NE(stage.at_point<enemy>(centre(3, 1)), nullptr);
  EXPECT_EQ(stage.at_point<enemy>(centre(1, 1)), nullptr);
}

using ambush = arena;

TEST_F(ambush, springs_once_on_a_hero_who_comes_near) {
  fight({"@.a"}, voin, challenge_strayed);
  wait(5);
  EXPECT_FALSE(stage.exists<enemy>());
  tap_tile(1, 0);
  wait(30);
  EXPECT_EQ(stage.count<enemy>(), 1);
  EXPECT_EQ(the<enemy>().frame, kind_bandit);
  EXPECT_EQ(ctrl().enemycol, 2);
}

// The trip to column 8 sends the sprung monster to sleep. On the way back the ambush must not make
// a second one, though no monster was awake.
TEST_F(ambush, stays_spent_under_its_sleeping_monster) {
  fight({"a@......."}, voin, challenge_strayed);
  for (const int column : {1, 8, 1}) {
    hero().put_at(centre(column, 0));
    wait(5);
  }
  EXPECT_EQ(count("enemy1"), 1);
}

// The first monster's death makes the ambush ready again. When the hero returns from column 7, it
// springs on its own tile even though his waiting figure stands there.
TEST_F(ambush, springs_on_a_hero_who_stands_on_it_and_under_his_waiting_figure) {
  fight({"@.a....."}, necromant, challenge_strayed);
  hero().put_at(centre(2, 0));
  wait(2);
  ASSERT_EQ(count("enemy1"), 1);
  EXPECT_EQ(the<enemy>().pos, centre(2, 0));

  hero().summon(body_ghost, centre(7, 0));
  slay(the<enemy>());
  wait(2);
  hero().put_at(centre(3, 0));
  wait(2);
  ASSERT_EQ(count("enemy1"), 1);
  EXPECT_EQ(the<enemy>().pos, centre(2, 0));
  EXPECT_EQ(the<enemy>().pos, stage.first<effect_bolvan>()->pos);
}

// While both share a tile, 100 frames pass without a wound or a fight. Stepping off starts the
// fight, and the hero's blow waits for his turn.
TEST_F(ambush, under_the_hero_neither_fights_until_he_steps_off_then_both_do) {
  fight({"@..", "...", "..a"}, voin, challenge_strayed);
  hero().put_at(centre(2, 2));
  wait(2);
  ASSERT_EQ(count("enemy1"), 1);
  enemy& lurker = the<enemy>();
  const int unhurt = lurker.hp;
  wait(100);
  EXPECT_EQ(wounds(), 0);
  EXPECT_FALSE(hero().boy);

  tap_tile(2, 1);
  wait_until([&] { return wounds() > 0; });
  wait_until([&] { return hero().hod == hod_hero; });
  EXPECT_EQ(hero().pos, centre(2, 1));
  hit(lurker);
  EXPECT_LT(lurker.hp, unhurt);
}

// The hero has to go away to column 0 and return before the slain monster's tile gives a new one,
// of kind 63. Finishing the level removes the ambush markers too.
TEST_F(ambush, raises_a_slain_vampire_when_the_hero_comes_back) {
  fight({"..@mm"}, voin, challenge_immortality);
  slay(monster());
  wait(2);
  EXPECT_EQ(count("enemy1"), 1);
  for (const int column : {0, 2}) {
    hero().put_at(centre(column, 0));
    wait(2);
  }
  EXPECT_EQ(stage.at_point<enemy>(centre(3, 0))->frame, 63);
  ctrl().enemycol = maze_ctrl::level_done;
  wait(1);
  EXPECT_FALSE(stage.exists<razboy_metka>());
}

}  // namespace
}  // namespace mirefall
