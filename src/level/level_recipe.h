// What a level holds and what ends it, as data.
#pragma once

namespace mirefall {

/// A count that is drawn anew for each level, both ends included.
struct count_range {
  int least;
  int most;

  constexpr count_range(int exactly = 0) : least(exactly), most(exactly) {}  // NOLINT(*-explicit-*)
  constexpr count_range(int from, int to) : least(from), most(to) {}
};

/// In the order of placing.
struct level_recipe {
  count_range chests;
  count_range barrels;
  count_range quest_barrels;  ///< Each hides a monster.
  count_range monsters;

  // These stand in niches cut out of the inner walls.
  count_range key_chests;     ///< For each, a monster carries a key.
  bool locked_prize = false;  ///< The prize chest, which three keys open.
  int sockets = 0;            ///< For each, a chest holds a crystal.
  int lost_ones = 0;
  int ambush_spots = 0;

  int carriers = 0;  ///< Further monsters with a key or a crystal.
  count_range obelisks;
  count_range chalices;
  count_range merchants;
  count_range traps{2, 6};
  count_range totems;
  int bosses = 0;
};

/// What wins a challenge. Treasures, keys, crystals, lost ones and chalices all come in threes.
enum class challenge_goal {
  kill_all,
  find_treasures,
  unlock_prize,
  set_crystals,
  find_crystals,
  lead_out_lost_ones,
  drink_chalices,
};

/// A rule that holds for the whole of a challenge.
enum class challenge_twist {
  none,
  countdown,
  trail_of_traps,  ///< Every tile that the hero leaves catches fire.
  illusion,
};

}  // namespace mirefall
