/*
 * Chooses which monster or boss a scene gets and rolls its values. A choice turns the depth and
 * setting, or the challenge, into a kind. The matching roll then finds the row of that kind and
 * lets roll() scale it by global.level, after which easy difficulty trims a monster and a
 * challenge scene trims a boss.
 */
#include "enemies/enemy_kinds.h"

#include <algorithm>
#include <span>

#include "core/arithmetic.h"
#include "dungeon/challenges.h"
#include "enemies/monster_rows.h"

namespace mirefall {
namespace {

using namespace monster_rows;

constexpr int kinds_per_dungeon = 27;
constexpr int levels_per_boss = levels_per_dungeon / bosses_per_dungeon;
constexpr int easy_trim = 10;
constexpr int challenge_boss_trim = 30;

const stat_row* find_row(std::span<const kind_row> rows, int kind) {
  const auto row = std::ranges::find(rows, kind, &kind_row::kind);
  return row != rows.end() ? &row->stats : nullptr;
}

enemy_values roll(game_world& stage, const stat_row& row) {
  const int level = stage.global.level;
  const growth& grows = row.grows;
  const int low_gain = percent(level, grows.low);
  // A base of 10 to 14 at level 20, with 50% for the low end and 100% for the high, becomes 20 to
  // 34.
  const auto grown = [&](count_range base, int high_share) {
    return stage.dice.integer(base.least + low_gain, base.most + percent(level, high_share));
  };

  enemy_values rolled{.type = row.type, .special = row.special, .specialver = row.specialver};
  // A kind that has no factor is worth one point of health at any level, without a draw.
  const double health = grows.hp_factor == 0
                            ? 1
                            : grows.hp_factor * stage.dice.real(row.hp.least + low_gain,
                                                                row.hp.most + percent(level, grows.high_hp));
  rolled.hp = rolled.maxhp = std::max(rounded(health), 1);
  rolled.at = grown(row.at, grows.high_at_ag);
  rolled.df = grown(row.df, grows.high_df);
  rolled.ag = grown(row.ag, grows.high_at_ag);
  rolled.re = stage.dice.integer(row.re.least, row.re.most);
  // At level 20 the slow growth multiplies by 11 and the plain one by 20.
  rolled.ex = row.ex * (grows.slow_ex ? percent(level, 50) + 1 : level);
  return rolled;
}

void trim(int share, std::initializer_list<int*> values) {
  for (int* value : values) *value -= percent(*value, share);
}

}  // namespace

kind_trait trait_of(int kind) {
  const auto among = [&](std::initializer_list<int> kinds) { return std::ranges::count(kinds, kind) != 0; };
  if (among({3, 22, 31, 41, 46, 58, 75})) return kind_trait::archer;
  if (among({11, 77})) return kind_trait::lightning;
  if (among({23, 39, 42, 64, kind_elemental_lord})) return kind_trait::magic_shot;
  return kind == 30 ? kind_trait::thorns : kind_trait::none;
}

int choose_monster_kind(game_world& stage, bool first) {
  if (stage.challenge() != no_challenge) {
    const challenge_row& row = row_of(stage.challenge());
    return first && row.target ? *row.target : stage.dice.pick(row.kinds);
  }
  const int depth = stage.global.dunge;
  // At depth 10 this draws from 10 - 3 - 1 = 6 up to 11; in the second setting the next line makes
  // that 33 to 38.
  const int in_dungeon = stage.dice.integer(depth - rounded(0.3 * depth) - 1, depth + 1);
  return kinds_per_dungeon * (stage.global.setting() - 1) + in_dungeon;
}

enemy_values roll_monster(game_world& stage, int kind) {
  const stat_row* row = find_row(monsters, kind);
  // A kind without a row takes the stats of the first row, whereas roll_spawn() reports the lack.
  enemy_values rolled = roll(stage, row != nullptr ? *row : monsters.front().stats);
  if (stage.global.difficulty == easy) {
    // Health and its maximum lose the same share, so that a fresh monster still counts as unhurt.
    trim(easy_trim, {&rolled.hp, &rolled.maxhp, &rolled.at, &rolled.df, &rolled.ag});
  }
  return rolled;
}

std::optional<enemy_values> roll_spawn(game_world& stage, int kind) {
  const stat_row* row = find_row(spawns, kind);
  return row != nullptr ? std::optional(roll(stage, *row)) : std::nullopt;
}

int choose_boss_kind(game_world& stage) {
  const challenge_id challenge = stage.challenge();
  if (challenge != no_challenge) {
    // Any of its dungeon's bosses but the dragon.
    const int first = (challenge - 1) / challenges_per_dungeon * bosses_per_dungeon;
    // The draw includes both ends, so taking off 2 leaves out the last boss of the dungeon.
    return stage.dice.integer(first, first + bosses_per_dungeon - 2);
  }
  // The floor keeps depths below levels_per_boss, which would give -1, on the first boss.
  const int in_dungeon = std::max(stage.global.dunge / levels_per_boss - 1, 0);
  return bosses_per_dungeon * (stage.global.setting() - 1) + in_dungeon;
}

enemy_values roll_boss(game_world& stage, int kind) {
  // Stats repeat from dungeon to dungeon, while the abilities are looked up by the full kind.
  enemy_values rolled = roll(stage, bosses.at(kind % bosses_per_dungeon));
  rolled.special = boss_abilities.at(kind).special;
  rolled.specialver = boss_abilities.at(kind).specialver;
  if (stage.in_scene(scene::challenge)) {
    trim(challenge_boss_trim, {&rolled.hp, &rolled.maxhp, &rolled.at, &rolled.df});
  }
  return rolled;
}

}  // namespace mirefall
