/*
 * Checks what follows when the hit points run out, and how the hero leaves his own body for
 * another and gets it back. Levels are drawn as rows of characters, and in these layouts the hero
 * starts at tile (0, 0). The bodies fixture builds on death, because die() inside a borrowed body
 * ends that body and not the run. Several tests copy the hero's state before he leaves it and
 * compare it afterwards, so a value that leaks from the other body shows up.
 */
#include "core/message.h"
#include "dungeon/banners.h"
#include "dungeon/item_find.h"
#include "dungeon/luck.h"
#include "dungeon/sunduk.h"
#include "dungeon/zabluda.h"
#include "hero/effect_bolvan.h"
#include "hero/status.h"
#include "support/level_fixture.h"

namespace mirefall {
namespace {

using testing::Contains;

class death : public level_test {
 protected:
  void die() {
    // Setting the points alone does nothing yet; the death is handled in the frame that follows.
    global.hp = 0;
    wait(1);
  }
};

TEST_F(death, ends_the_run_and_on_all_but_easy_deletes_the_slot) {
  for (const difficulty_level difficulty : {easy, medium, hard}) {
    new_hero(voin);
    global.difficulty = difficulty;
    level({"@"});
    die();
    wait(10);
    EXPECT_EQ(stage.count<game_over>(), 1);
    EXPECT_EQ(stage.saves.read_slot(voin).has_value(), difficulty == easy);
  }
}

TEST_F(death, in_a_challenge_loses_only_the_challenge) {
  // An ordinary level is played first, and the last check is that the challenge's death leaves
  // this hero's slot in place.
  level({"@"});
  level({"@"}, challenge_rat_hunt);
  die();
  EXPECT_TRUE(stage.exists<ques_failed>());
  EXPECT_FALSE(stage.exists<game_over>());
  EXPECT_TRUE(stage.saves.read_slot(voin));
}

TEST_F(death, takes_back_the_question_of_the_hatch_and_stops_the_doors) {
  level({"@H"});
  tap(the<luck>());
  wait_until([&] { return stage.exists<message>(); });
  // The question must go with the hero, or it could still be answered after his death.
  die();
  EXPECT_FALSE(stage.exists<message>());

  new_hero(voin);
  level({"@H"});
  stage.close_doors();
  wait(5);
  die();
  wait_until([&] { return !stage.exists<game_over>(); });
  // The death takes over from the doors: the stage ends in this scene and not where they would
  // have led.
  EXPECT_TRUE(stage.in_scene(scene::book2));
}

TEST_F(death, is_not_undone_by_a_level_gained_after_it) {
  level({"@"});
  die();
  hero().show(fx_levelup);
  wait(2);
  EXPECT_EQ(global.hp, 0);
}

TEST_F(death, an_item_gives_one_chance_of_rising_for_each_death) {
  level({"@"});
  global.items.spec[ekip_ring] = spec_rise_again;
  force(0, 2, 1);
  for (int life = 0; life < 2; ++life) {
    die();
    EXPECT_EQ(global.hp, global.maxhp / 2);
  }
  force(0, 2, 0);
  die();
  // The roll that raised him twice is forced again after one that failed. Five frames later he is
  // still dead, so one death is not rolled for repeatedly.
  force(0, 2, 1);
  wait(5);
  EXPECT_EQ(global.hp, 0);
  EXPECT_TRUE(stage.exists<game_over>());
}

TEST_F(death, the_paladin_is_resurrected_once) {
  new_hero(paladin);
  global.spells[3].spell = number_of(paladin_resurrection);
  level({"@"});
  // With no mana at all he still rises, and half of it comes back with him, so the spell does not
  // depend on what he has left.
  global.mana = 0;
  die();
  EXPECT_EQ(global.hp, global.maxhp / 2);
  EXPECT_EQ(global.mana, global.maxmana / 2);
  EXPECT_FALSE(stage.exists<game_over>());
  die();
  EXPECT_TRUE(stage.exists<game_over>());
}

class bodies : public death {
 protected:
  void enter(priziv_body body) {
    // A puppet is the monster itself, taken where it stands. The other bodies are placed on tile
    // (2, 0).
    if (body == body_puppet) return hero().possess(monster());
    if (body == body_zabluda) return hero().escort(centre(2, 0));
    hero().summon(body, centre(2, 0));
  }
};

TEST_F(bodies, any_body_under_any_status_gives_the_hero_back_exactly) {
  const std::vector<std::function<void()>> endings{[&] { hero().dismiss_body(); }, [&] { die(); }};
  for (const priziv_body body : {body_skeleton, body_ghost, body_puppet, body_zabluda}) {
    for (int kind = effect_poison; kind <= effect_resist; ++kind) {
      for (const auto& end_body : endings) {
        SCOPED_TRACE(testing::Message() << "body " << body << ", status " << kind);
        new_hero(necromant);
        level({"@.m"});
        // The monster stands on the tile where the new body is to appear, so it has to leave
        // unless it is to be the body.
        if (body != body_puppet) monster().vanish();
        global.items.take(place::ekip(ekip_weapon));
        global.items.sums = {.atk = 7, .brn = 5, .atp = 3, .dfp = 2};
        global.items.spec[ekip_ring] = spec_poison;
        global.en = 21;
        // He is a little short of full health, so a return that healed him would fail the
        // comparison.
        global.hp -= 3;
        const hero_state before = global;

        // The status is given both before the change and inside the body. Both must be gone at the
        // end, along with the rage and the passing change of agility.
        give_status(stage, static_cast<status_kind>(kind), 3);
        weaken_hero(stage, 2);
        hero().brs = brs_rage;
        global.change_for_now(characteristic::agility, 50);
        enter(body);
        give_status(stage, static_cast<status_kind>(kind), 3);
        wait(1);
        end_body();
        EXPECT_FALSE(stage.exists<effect>());
        EXPECT_FALSE(stage.exists<effect_bolvan>());
        EXPECT_EQ(hero().pos, centre(0, 0));
        EXPECT_LT(global.df, before.df) << "his weakness goes on";

        // The weakness was given for two kills and is the one thing that outlasts the body. Once
        // they are counted, the state must equal the copy.
        hero().count_kill();
        hero().count_kill();
        EXPECT_TRUE(static_cast<const hero_state&>(global) == before);
      }
    }
  }
}

TEST_F(bodies, a_summon_fights_on_his_base_energy_alone) {
  new_hero(necromant);
  level({"@.."});
  global.en = 21;
  global.items.sums = {.atk = 7, .atp = 3, .enp = 4};
  weaken_hero(stage, 2);
  enter(body_skeleton);
  wait(1);
  EXPECT_EQ(global.maxhp, 51);
  // Half of the base 21 is 10.5. Had the 4 from his gear been counted, it would have been 12.5.
  EXPECT_EQ(global.strength(), 10.5);
  EXPECT_EQ(global.gear().atk, 0);
  // The figure he leaves behind keeps his tile blocked until he returns to it.
  EXPECT_TRUE(ctrl().grid.blocked(centre(0, 0)));
  EXPECT_EQ(drawn(sprite::s_player5).back().frame, 4);

  hero().dismiss_body();
  EXPECT_FALSE(ctrl().grid.blocked(centre(0, 0)));
  enter(body_ghost);
  EXPECT_EQ(global.hp, 72);
  EXPECT_EQ(global.durability(), 21);
}

TEST_F(bodies, one_that_is_struck_dead_leaves_him_squarely_on_his_tile_and_free_to_walk) {
  new_hero(necromant);
  level({"@..m"});
  monster().frame = 0;
  monster().special = sp_none;
  enter(body_skeleton);
  // One point left and the highest rolls forced make the monster's blow end the body, with no call
  // to dismiss_body().
  global.hp = 1;
  force_highest();
  wait_until([&] { return hero().in_own_body(); });
  wait(15);
  EXPECT_EQ(hero().pos, centre(0, 0));
  tap_tile(1, 0);
  wait(20);
  EXPECT_EQ(hero().pos, centre(1, 0));
}

TEST_F(bodies, a_new_level_ends_the_body_and_refills_the_hero_as_he_was) {
  new_hero(necromant);
  level({"@..m"});
  global.hp = 5;
  // Experience stands at the threshold, so the next kill brings the level while he is still a
  // ghost.
  global.ex = global.exup;
  global.items.sums = {.atk = 7, .brn = 5, .atp = 3, .dfp = 2};
  const std::array own{global.at, global.df, global.ag, global.re};
  enter(body_ghost);
  give_status(stage, effect_proklyat, 3);
  monster().hp = 0;
  wait_until([&] { return global.level == 2; });
  wait(1);
  EXPECT_EQ(hero().pos, centre(0, 0));
  // He left his body with 5 points, so the full amount shows that the level refilled him and not
  // just the ghost.
  EXPECT_EQ(global.hp, global.energy() * 10);
  EXPECT_EQ((std::array{global.at, global.df, global.ag, global.re}), own);
  EXPECT_EQ(global.gear().atk, 7);
  EXPECT_EQ(global.maxhp, global.energy() * 10);
}

TEST_F(bodies, a_released_puppet_is_the_monster_again_with_its_wounds_and_its_key) {
  new_hero(demonessa);
  level({"@.k"});
  monster().maxhp = 40;
  monster().hp = 12;
  const int kind = monster().frame;
  const int attack = monster().at;
  enter(body_puppet);
  EXPECT_EQ(global.maxhp, 40);
  hero().hurt(2);
  give_status(stage, effect_proklyat, 3);
  const double cursed_attack = global.at;
  hero().dismiss_body();

  // The monster is looked up again, since it is put back on the level when the puppet is released.
  // It has 12 - 2 = 10 points, and the curse's lower attack is rounded into its own.
  const enemy& freed = the<enemy>();
  EXPECT_EQ(freed.pos, centre(2, 0));
  EXPECT_EQ(freed.frame, kind);
  EXPECT_EQ(freed.hp, 10);
  EXPECT_LT(cursed_attack, attack);
  EXPECT_EQ(freed.at, rounded(cursed_attack));
  EXPECT_TRUE(freed.key);
  EXPECT_EQ(ctrl().enemycol, 1);
}

TEST_F(bodies, a_puppet_walks_off_a_tile_that_it_shared) {
  new_hero(demonessa);
  level({"@.m."});
  // A second object on the monster's tile means that the puppet starts on a shared tile, which
  // must not hold it there.
  stage.spawn<sunduk>(centre(2, 0));
  enter(body_puppet);
  wait(1);
  tap_tile(3, 0);
  wait(20);
  EXPECT_EQ(hero().pos, centre(3, 0));
}

TEST_F(bodies, a_puppet_that_dies_is_counted_off_without_reward_and_drops_its_key) {
  new_hero(demonessa);
  level({"@.k#m"});
  enter(body_puppet);
  die();
  // Two monsters were on the level, so one is left. The puppet's death counts towards clearing it,
  // but not as a kill of the hero's.
  EXPECT_EQ(ctrl().enemycol, 1);
  EXPECT_EQ(global.killer, 0);
  EXPECT_EQ(the<item_find>().kind(), "key_find");
}

TEST_F(bodies, the_lost_one_thanks_him_once_at_the_hatch_and_hands_back_a_second_later) {
  level({"@.z..H"}, challenge_strayed);
  hero().brs = brs_rage;
  global.change_for_now(characteristic::strength, global.at);
  // The rage and the raised strength are part of the copy, so this walk has to give them back too.
  const hero_state before = global;
  tap(the<zabluda>());
  EXPECT_EQ(global.hp, 50);
  wait(40);
  tap_tile(4, 0);
  wait_until([&] { return ctrl().devka == 1; });
  EXPECT_THAT(texts(), Contains("THANKS!"));

  // He asks to leave during the thanks. That neither shortens the 60 frames nor counts her a
  // second time.
  hero().dismiss_body();
  EXPECT_EQ(wait_until([&] { return hero().in_own_body(); }), 60);
  EXPECT_EQ(ctrl().devka, 1);
  EXPECT_FALSE(stage.exists<zabluda>());
  EXPECT_FALSE(hero().go);
  EXPECT_TRUE(static_cast<const hero_state&>(global) == before);
}

TEST_F(bodies, a_tap_on_his_figure_leaves_the_lost_one_waiting_where_she_stands) {
  level({"@.z"}, challenge_strayed);
  tap(the<zabluda>());
  wait(40);
  tap(the<effect_bolvan>());
  EXPECT_TRUE(hero().in_own_body());
  EXPECT_EQ(hero().pos, centre(0, 0));
  // She is back on the level at the tile where he took her over, and can be escorted later.
  EXPECT_EQ(the<zabluda>().pos, centre(2, 0));
}

}  // namespace
}  // namespace mirefall
