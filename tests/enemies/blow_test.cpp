/*
 * Checks what one blow does: its damage, misses and critical hits, the powers and skills that join
 * in, what ailments cost the hero, and the duel that can take its place. A test sets up known
 * numbers with `fight`, forces the few draws it cares about, strikes with `hit` and reads the
 * popups, the health lost or whose turn it is. As `hit` hands the turn to the hero, blows can
 * follow each other without waiting for the reply.
 */
#include "dungeon/quest_open.h"
#include "enemies/arena.h"
#include "enemies/superhit.h"

namespace mirefall {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class blows : public arena {
 protected:
  // Right only for a monster that began with the full health `fight` gives it.
  int dealt() { return health - monster().hp; }
  // The range 0 to 5 differs from the 0 to 7 of the monsters' abilities, so those do not come up
  // with the powers.
  void powers_work() { force(0, 5, 1); }
};

TEST_F(blows, nudge_the_monster_which_strikes_back_45_frames_later) {
  fight({"m@"});
  wait_until([&] { return hero().hod == hod_hero && !hero().running(player::timer::recoil); });
  // The monster may have struck while the test waited for the turn, so the wounds are counted
  // afresh.
  global.hp = health;
  press(in_view(monster()));
  EXPECT_EQ(dealt(), blow_damage);
  EXPECT_EQ(monster().pos, (centre(0, 0) - vec2{8, 0}));
  release();
  tap(monster());
  EXPECT_EQ(dealt(), blow_damage) << "it is not his turn";
  // The 3 makes up for the frames that the press, release and tap have used since the blow.
  EXPECT_EQ(3 + wait_until([&] { return wounds() > 0; }), 45);
  EXPECT_EQ(monster().pos, centre(0, 0));
}

TEST_F(blows, do_not_leave_the_hero_waiting_for_a_monster_that_was_taken_away) {
  fight({"m@m"});
  hit(monster(0));
  // Its reply would have ended the hero's wait; with the monster gone, the turn must come back
  // without one.
  monster(0).vanish();
  wait_until([&] { return hero().hod == hod_hero; });
  EXPECT_FALSE(hero().press);
}

TEST_F(blows, count_fine_weapons_for_less_and_never_heal) {
  fight({"@m"});
  global.items.put(1, 1, {sheet::weapon5, 0});
  global.items.wear(place::bag(1));
  // Replaces the sums after the weapon is put on. The 65 points on top of the usual 15 still give
  // a blow of 25, so they add nothing with this weapon.
  global.items.sums = {.atk = 15 + 65};
  hit(monster());
  EXPECT_EQ(dealt(), blow_damage);
  // An attack this low adds no damage. The total staying at 25 also shows that the result does not
  // drop below zero and give health back.
  global.take_body({.hp = 30, .maxhp = 30, .at = 2, .df = 2});
  hit(monster());
  EXPECT_EQ(dealt(), blow_damage);
}

TEST_F(blows, from_stealth_cannot_miss_and_are_critical_once) {
  fight({"@m"}, vor);
  global.lang = russian;
  monster().ag = 20;
  // 69 is just under the 70 from which a vor's blow no longer misses. So the second blow is
  // dodged, and only stealth lets the first one land.
  force(0, 117, 69);
  hero().hide();
  hit(monster());
  hit(monster());
  EXPECT_THAT(popups(), ElementsAre("-35#КРИТ", "ПРОМАХ"));
}

// A dodge needs a second draw below the threshold and a last draw other than 0. A voin dodges
// strikes below 70 and a vor below 50; for their own blows it is the reverse, 50 for a voin and 70
// for a vor. The cases sit on both sides of each threshold.
TEST_F(blows, and_strikes_are_dodged_past_each_class_s_threshold_and_its_last_draw) {
  struct dodge {
    bool blow;  ///< Else the monster's strike.
    hero_class as;
    int second_draw;  ///< Between 0 and 117 for a blow, or 90 for a strike.
    count_range last;
    int last_draw;
    bool dodged;
  };
  const std::vector<dodge> dodges{
      {false, voin, 69, {0, 1}, 1, true},  {false, voin, 69, {0, 1}, 0, false},
      {false, voin, 70, {0, 1}, 1, false}, {false, vor, 49, {0, 2}, 2, true},
      {false, vor, 49, {0, 2}, 0, false},  {false, vor, 50, {0, 2}, 1, false},
      {true, voin, 49, {0, 2}, 1, true},   {true, voin, 49, {0, 2}, 0, false},
      {true, voin, 50, {0, 2}, 1, false},  {true, vor, 69, {0, 1}, 1, true},
      {true, vor, 69, {0, 1}, 0, false},   {true, vor, 70, {0, 1}, 1, false},
  };
  for (const dodge& expected : dodges) {
    SCOPED_TRACE(testing::Message() << expected.blow << ' ' << expected.as << ' ' << expected.second_draw
                                    << ' ' << expected.last_draw);
    fight({"@m"}, expected.as);
    // The one who dodges leads in both draws of agility.
    force(0, expected.blow ? 117 : 90, expected.second_draw);
    force(expected.last.least, expected.last.most, expected.last_draw);
    if (expected.blow) {
      monster().ag = 20;
      hit(monster());
    } else {
      global.ag = 13;
      strike_hero(monster());
    }
    EXPECT_EQ(popups(), std::vector<std::string>{expected.dodged ? "MISS" : expected.blow ? "-25" : "-40"});
  }
}

TEST_F(blows, find_a_weak_spot_in_a_less_agile_monster_for_two_fifths_more) {
  struct weak_spot {
    int agility;     ///< The hero's is 3.
    int guard_draw;  ///< A weak spot needs it below the hero's draw of 300.
    int coin;
    std::string_view shown;
  };
  // The last case is a tie: a guard draw of 300 is not below the hero's 300, so the coin does not
  // matter. A weak spot makes 25 into 25 * 7 / 5 = 35.
  for (const weak_spot& expected :
       {weak_spot{2, 200, 1, "-35#KRIT"}, weak_spot{2, 200, 0, "-25"}, weak_spot{4, 300, 1, "-25"}}) {
    SCOPED_TRACE(expected.shown);
    fight({"@m"});
    monster().ag = expected.agility;
    force(0, 100 * expected.agility, expected.guard_draw);
    force(0, 1, expected.coin);
    hit(monster());
    EXPECT_THAT(popups(), ElementsAre(expected.shown));
  }
}

TEST_F(blows, use_the_worn_powers_in_the_order_of_their_slots) {
  struct outcome {
    std::vector<item_special> worn;
    int damage = blow_damage;
    // Defaults to the monster itself, so a case that leaves nothing behind still has exactly one
    // thing to count.
    std::string_view leaves = "enemy1";
    enemy_condition condition = cond_normal;
    enemy_type type = type_undead;
  };
  const std::vector<outcome> outcomes{
      {{spec_double_hit, spec_extra_damage}, 52},
      {{spec_extra_damage, spec_double_hit}, 54},
      {{spec_extra_damage, spec_extra_damage}, 29},
      {{spec_anti_undead}, 29, "light_udar"},
      {{spec_anti_undead}, 25, "enemy1", cond_normal, type_plain},
      {{spec_cold}, 29, "enemy1", cond_frozen},
      {{spec_stun}, 25, "enemy1", cond_stunned},
      {{spec_fire, spec_fire}, 25, "effect_fire_hero"},
      {{spec_poison}, 25, "effect_poison_hero"},
      {{spec_bleeding}, 25, "effect_blood_hero"},
      {{spec_lightning}, 25, "effect_molniya"},
      {{spec_silence, spec_double_gold, spec_undead_ward}},
  };
  powers_work();
  force(0, 2, 1);  // The lightning's one in three.
  // Swapping the first two powers changes 52 into 54, which shows that the slots are worked
  // through in order. Extra damage worn twice gives the same 29 as one anti-undead power, and two
  // fires leave a single flame.
  for (const outcome& expected : outcomes) {
    SCOPED_TRACE(expected.worn.front());
    fight({"@m"});
    monster().type = expected.type;
    std::ranges::copy(expected.worn, global.items.spec.begin());
    hit(monster());
    EXPECT_EQ(dealt(), expected.damage);
    EXPECT_EQ(count(expected.leaves), 1);
    EXPECT_EQ(monster().eff, expected.condition);
    // A frozen or stunned monster cannot reply, so the turn stays with the hero.
    EXPECT_EQ(hero().hod, expected.condition == cond_normal ? hod_reply : hod_hero);
  }
}

TEST_F(blows, on_a_boss_drain_more_always_bring_lightning_and_never_bleeding) {
  powers_work();
  for (const bool boss : {false, true}) {
    fight({boss ? "@B.m" : "@m.m"});
    global.hp = global.mana = 100;
    // The lightning's own draw is not forced here, so it gives its highest result and fails on an
    // ordinary monster; a boss is struck regardless.
    global.items.spec = {spec_drain_hp, spec_drain_mana, spec_bleeding, spec_lightning};
    hit(monster());
    EXPECT_EQ(global.hp, boss ? 200 : 150);
    EXPECT_EQ(global.mana, global.hp);
    EXPECT_EQ(monster().has(e_blood), !boss);
    EXPECT_EQ(count("effect_molniya"), boss ? 2 : 0);
    EXPECT_EQ(hero().press, !boss);
  }
}

TEST_F(blows, carry_the_passive_skills_and_end_fear) {
  powers_work();
  force(0, 2, 1);
  fight({"@m"});
  learn(voin_furious_blows);
  monster().frame = 30;
  for (const enemy_status status : {e_dfdown, e_razdel, e_strah}) monster().give(status);
  // The thorns' share is 33 / 4 = 8.25, shown as 8.
  hit(monster());
  EXPECT_THAT(popups(), ElementsAre("-8", "-33#KRIT")) << "thorns give a quarter back";
  EXPECT_EQ(count("effect_strah_hero"), 0);

  fight({"@m"}, vor);
  learn(vor_poison);
  hit(monster());
  EXPECT_TRUE(monster().has(e_poison));
}

TEST_F(blows, cost_an_ailing_hero_health_less_his_wards) {
  for (const bool boss : {false, true}) {
    fight({boss ? "@B" : "@m"}, mag);
    learn(mag_elemental_shield);
    global.dunge = global.re = 10;
    global.items.spec[4] = spec_poison_guard;
    global.items.spec[2] = spec_fire_guard;
    for (const status_kind status : {effect_poison, effect_fire, effect_blood}) give_status(stage, status, 1);
    hit(monster());
    // The last entry is the hero's blow. Before a boss the ailments cost far more, but only two of
    // the three show a cost.
    const auto expected = boss ? std::vector<std::string>{"-23", "-27", "-25"}
                               : std::vector<std::string>{"-4", "-5", "-5", "-25"};
    EXPECT_EQ(popups(), expected);
  }
}

// A resistance of 50 brings the boss's tick to exactly zero and 60 would take it below, where it
// must not turn into healing. Against an ordinary monster the tick still costs 1.
TEST_F(blows, cost_nothing_on_a_boss_for_a_tick_that_his_resistance_cuts_to_nothing_or_below) {
  for (const bool boss : {false, true}) {
    for (const int resistance : {50, 60}) {
      SCOPED_TRACE(testing::Message() << "boss " << boss << ", resistance " << resistance);
      fight({boss ? "@B" : "@m"});
      global.re = resistance;
      give_status(stage, effect_poison, 1);
      hit(monster());
      EXPECT_EQ(popups(), (std::vector<std::string>{boss ? "-0" : "-1", "-25"}));
      EXPECT_EQ(wounds(), boss ? 0 : 1);
    }
  }
}

class duel : public blows {
 protected:
  // Returns only once the tug has begun, as the loop in `win` would otherwise end before its first
  // tap.
  void start_duel() {
    force(0, 12, 1);
    hit(monster());
    wait_until([&] { return the<superhit_fon>().tugging(); });
  }
  void win() {
    while (the<superhit_fon>().tugging()) tap({240, 480});
    // The blow falls after the tug is over, so the result can be read only when the blade has
    // gone.
    wait_until([&] { return !stage.exists<superhit_blade>(); });
  }
};

TEST_F(duel, is_won_by_tapping_and_offered_once) {
  fight({"@m"});
  global.items.sums.atk = 10;
  monster().df = 4;
  start_duel();
  EXPECT_THAT(popups(), IsEmpty());
  win();
  EXPECT_THAT(popups(), ElementsAre("-70#SUREPHIT"));
  EXPECT_EQ(hero().hod, hod_reply);
  // The draw is still forced, so it is the earlier duel that keeps a second one from starting.
  hit(monster());
  EXPECT_FALSE(stage.modal());
  EXPECT_GT(dealt(), 70);
}

TEST_F(duel, is_lost_by_waiting_and_the_monsters_blade_outlives_the_banner) {
  fight({"@m"});
  global.items.sums.brn = 10;
  start_duel();
  EXPECT_EQ(wait_until([&] { return !the<superhit_fon>().tugging(); }), 133);
  wait_until([&] { return !stage.modal(); });
  // The banner has closed but the blade has not landed yet, so the 57 must come later.
  EXPECT_EQ(wounds(), 0);
  wait_until([&] { return !stage.exists<superhit_blade>(); });
  EXPECT_THAT(popups(), Contains("-57#SUREPHIT"));
  EXPECT_EQ(wounds(), 57);
}

TEST_F(duel, waits_under_the_offer_that_an_earlier_kill_brings) {
  fight({"m@m"});
  global.level = 4;
  // With one point needed, the 100 for the kill raise the level and bring the offer.
  global.exup = 1;
  start_duel();
  slay(monster(1));
  // Longer than the 133 frames after which an untouched duel is lost, so the tug must have stood
  // still.
  wait(200);
  EXPECT_TRUE(the<superhit_fon>().tugging());
  stage.destroy_all<quest_open>();
  win();
  EXPECT_GT(dealt(), 2 * blow_damage);
}

TEST_F(duel, needs_an_ordinary_monster_that_is_still_there) {
  force(0, 12, 1);
  fight({"@B"});
  hit(monster());
  EXPECT_FALSE(stage.modal());

  fight({"@m.m"});
  start_duel();
  monster().vanish();
  // Nobody taps, which would normally cost the hero health, but a monster that has gone deals
  // nothing.
  wait_until([&] { return !stage.exists<superhit_blade>(); });
  EXPECT_EQ(wounds(), 0);
}

TEST_F(duel, or_any_other_death_turns_a_mirror_into_the_hero_once) {
  fight({"@m"}, paladin);
  monster().special = sp_mirror;
  // Any won duel is now deadly, and the mirror comes back with the hero's full health, attack 20
  // and defence 4.
  monster().hp = 1;
  start_duel();
  win();
  EXPECT_THAT((std::array{monster().frame, monster().hp, monster().at, monster().df, monster().re}),
              ElementsAre(85, health, 20, 4, 60));
  EXPECT_EQ(hero().hod, hod_hero);
  // The change is used up, so this time running out of health kills it.
  monster().hp = 0;
  wait(1);
  EXPECT_TRUE(monster().dead);
}

}  // namespace
}  // namespace mirefall
