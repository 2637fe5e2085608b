#include "core/message.h"
#include "dungeon/luck.h"
#include "enemies/arena.h"

namespace mirefall {
namespace {

using testing::ElementsAre;

class bosses : public arena {
 protected:
  /// Stands a real boss of that kind in a drawing's place for one.
  enemy& replace_boss(int kind) {
    global.dungeongame = static_cast<dungeon_number>(kind / bosses_per_dungeon + 1);
    global.dunge = (kind % bosses_per_dungeon + 1) * 5;
    const vec2 place = monster().pos;
    monster().vanish();
    auto& boss = stage.spawn<enemy>(place, rank::boss);
    boss.at = 28;
    return boss;
  }

  /// Three taps on the rock, of which the last is left pressed.
  void charge() {
    release();
    tap_tile(-1, -1);
    tap_tile(-1, -1);
    press(centre(-1, -1) - stage.view().corner);
  }
  int frames_to_cast() {
    global.hp = health;
    return wait_until([&] { return wounds() > 0; });
  }
};

TEST_F(bosses, cast_five_frames_after_the_first_charge_and_35_after_later_ones) {
  fight({"@#B"});
  charge();
  EXPECT_EQ(frames_to_cast(), 5);
  wait(30);
  charge();
  EXPECT_EQ(frames_to_cast(), 35);
}

TEST_F(bosses, charge_by_the_taps_that_walk_the_hero) {
  fight({"@#B", ".##"});
  for (const int row : {1, 0, 1}) {
    EXPECT_EQ(wounds(), 0);
    tap_tile(0, row);
    wait(30);
  }
  EXPECT_EQ(wounds(), 5);
}

TEST_F(bosses, count_no_tap_on_the_bar_on_themselves_or_of_a_hidden_hero) {
  fight({"@#B"});
  for (int taps = 0; taps < 3; ++taps) tap({240, 545});
  for (int taps = 0; taps < 3; ++taps) tap(monster());
  hero().hide();
  charge();
  wait(10);
  EXPECT_EQ(wounds(), 0);
}

TEST_F(bosses, count_no_tap_beside_them_under_a_window_or_of_a_walking_hero) {
  const auto cast = [&] {
    wait(40);
    return std::ranges::count(heard, "magic_vistrel2");
  };
  fight({"@B"});
  charge();
  EXPECT_EQ(cast(), 0);

  fight({"@#B"});
  message::tell(stage, {"Notice", "Сообщение"});
  charge();
  EXPECT_EQ(cast(), 0);

  fight({"@#B", ".##"});
  tap_tile(0, 1);
  tap_tile(-1, -1);
  tap_tile(-1, -1);
  EXPECT_EQ(cast(), 0);
  charge();
  EXPECT_EQ(cast(), 1);
}

TEST_F(bosses, each_has_its_cast_and_opens_its_hatch) {
  const std::map<int, std::pair<const status_kind, int>> status_by_kind{
      {0, {effect_proklyat, 3}}, {2, {effect_poison, 3}},    {4, {effect_fire, 1}},  {6, {effect_slepota, 5}},
      {9, {effect_poison, 3}},   {10, {effect_proklyat, 3}}, {11, {effect_fire, 4}}, {14, {effect_fire, 4}}};
  const std::map<int, achievement> award_by_kind{
      {4, achiv_dragon_damned_rock}, {9, achiv_dragon_dark_forest}, {14, achiv_dragon_grim_castle}};
  force(0, 2, 1);
  for (int kind = 0; kind < boss_kinds; ++kind) {
    SCOPED_TRACE(kind);
    fight({"@#B#H"});
    global.achiv = {};
    enemy& boss = replace_boss(kind);
    const int unhurt = boss.hp;
    EXPECT_EQ(boss.frame, kind);
    charge();
    frames_to_cast();
    EXPECT_THAT(popups(), ElementsAre(kind == 8 ? "-20#KRIT" : "-14"));
    EXPECT_EQ(health - global.mana, kind == 5 ? 8 : 0);
    EXPECT_EQ(boss.maxhp - unhurt, kind == 12 ? 14 : 0);
    std::map<status_kind, int> left;
    if (status_by_kind.contains(kind)) left.insert(status_by_kind.at(kind));
    EXPECT_EQ(statuses(), left);

    EXPECT_EQ(the<luck>().frame, luck_closed);
    slay(boss);
    EXPECT_EQ(the<luck>().frame, luck_open);
    EXPECT_EQ(ctrl().enemycol, kind == 11 ? 1 : 0);
    EXPECT_EQ(global.kills[global.dungeongame], 0);
    for (const auto& [dragon, award] : award_by_kind) EXPECT_EQ(global.achiv[award], kind == dragon);
  }
}

TEST_F(bosses, summon_onto_a_tile_centre_and_the_summons_count_in_a_challenge_too) {
  fight({"#.##", "#@#B"}, voin, challenge_titans1);
  hero().pos.x += 10;
  charge();
  frames_to_cast();
  EXPECT_EQ(stage.at_point<enemy>(centre(1, 0))->pos, centre(1, 0));
  EXPECT_EQ(ctrl().enemycol, 2);
}

TEST_F(bosses, give_their_armour_to_the_hero_whoever_kills_them) {
  fight({"@..B"}, necromant);
  hero().summon(body_skeleton, centre(1, 0));
  slay(monster());
  hero().dismiss_body();
  EXPECT_EQ(global.gear().brn, 10);
}

}  // namespace
}  // namespace mirefall
