#pragma once
// The bot has no plan that could go stale: each move is chosen from what the game shows at that moment, so
// it carries on from wherever it finds itself. It reads anything, and acts only through its hand.

#include <set>
#include <string>

#include "bot/hand.h"
#include "bot/orders.h"
#include "bot/refusals.h"
#include "bot/ways_out.h"
#include "core/game_world.h"
#include "level/maze_ctrl.h"

namespace mirefall {

struct bot {
  /// It leaves a challenge alone after losing it this often.
  static constexpr int most_attempts = 3;
  /// In frames: a challenge that has lasted this long is given up, as its ambushes, say, have no end.
  static constexpr std::int64_t longest_challenge = std::int64_t{30} * 60 * frames_per_second;

  game_world& stage;
  const global_controll& global;
  const bot_orders& orders;
  hand& finger;
  random_source whim;  ///< Its own dice: the game's must not feel it.

  one_based<int, challenge_count> attempts{};
  std::set<std::string> deeds{};  ///< What it has been seen to do, for the report.
  way_out_counts ways_out{};      ///< How often it needed each, for the report.
  stall_watch stall{};
  refusal_memory refusals{};
  /// It has asked for a new run in place of the one in progress, and the warning is to be answered YES.
  bool gives_up_run = false;

  /// Takes at least one frame.
  void move();

  /// True the first time that it is asked about a chore in a level.
  bool once(std::string chore) { return chores_done.insert(std::move(chore)).second; }
  bool done(const std::string& chore) const { return chores_done.contains(chore); }
  /// Names the move that it begins, so that one that the game refuses over and over is dropped for a while.
  void begin_move(std::string move);
  bool dropped(std::string_view move) const { return refusals.dropped(move, stage.frame_number()); }
  /// An open challenge of the dungeon that is still worth an attempt, if any.
  challenge_id pending_challenge(dungeon_number dungeon) const;
  /// Whether it is in a challenge that it has played for too long.
  bool weary() const;

  int kills_seen = 0;
  std::int64_t last_kill = 0;  ///< The frame in which it saw the count of kills change last.
  vec2 last_place{};           ///< The hero's, at the last move.
  handle<maze_ctrl> known_level{};
  std::int64_t level_began = 0;         ///< The frame in which it first saw that level.
  std::set<std::string> chores_done{};  ///< In that level.
};

}  // namespace mirefall
