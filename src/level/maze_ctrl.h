#pragma once

#include <optional>

#include "level/level_entity.h"
#include "level/level_plan.h"
#include "level/minimap.h"
#include "platform/path_grid.h"

namespace mirefall {

class enemy;

/// Where a crystal of challenges 4 and 8 is.
enum crystal_state { crystal_hidden, crystal_carried, crystal_set };

enum class challenge_outcome { open, won, lost };

/// The level controller: it builds the level, watches its goal, and turns taps into walks and casts.
class maze_ctrl final : public level_entity {
 public:
  struct timer {
    enum {
      tap_lock,    ///< No tap walks the hero while the level is this new.
      frees_hero,  ///< Ends a hold and a fresh walk.
      way_out,     ///< Takes a hero who died after his victory out of the challenge.
    };
  };

  /// `enemycol` once the level's reward is given or the challenge's goal is reached.
  static constexpr int level_done = -1;
  /// `enemycol` for the moment after the locked prize chest has taken its three keys.
  static constexpr int prize_unlocked = -100;

  path_grid grid{maze_tiles, maze_tiles, tile_size};
  wall_map walls;
  minimap dmap;

  bool pth = false;  ///< A walk that a tap started is still fresh, and no tap plans another.
  int enemycol = 0;  ///< Monsters left.
  bool npc = false;  ///< The level has its card player, smith or alchemist.

  // How far the challenge has come.
  int treasure = 0;
  int devka = 0;                            ///< Lost girls brought to the hatch.
  int chasha = 0;                           ///< Health chalices drunk.
  std::array<crystal_state, 3> kristall{};  ///< Red, yellow, blue.

  /// The hero as he entered the challenge.
  std::optional<hero_state> snapshot;

  explicit maze_ctrl(level_plan plan) : plan_(std::move(plan)) {}

  std::string_view kind() const override { return "maze_ctrl"; }

  /// Sends the hero to a point's tile by the shortest way, unless the bag is open or there is no way.
  /// True if he sets off. It leaves `pth` alone.
  bool compute(vec2 cell, path_grid::goal end = path_grid::goal::must_be_free);
  /// Sends him to the centre of the tile where he is.
  void stop_hero();
  /// Sets or restarts the timer that ends a hold and a fresh walk.
  void free_hero(int after_frames);
  /// Whether the press under way is a walking tap on the monster from afar, which frees its cell for the
  /// hero's way up to it, whether or not he sets off.
  bool walks_up_to(const enemy& foe) const;

  /// Whether a wall stands on the point's tile, awake or not.
  bool wall_at(vec2 point) const { return walls[point]; }
  bool wall_between(vec2 from, vec2 to) const;
  /// Whether the point's tile is floor with no monster, dungeon object or waiting figure on it, sleepers
  /// included. The hero does not count.
  bool bare_floor(vec2 point) const;
  /// The same, and the tile that holds the hero is not free either.
  bool free_tile(vec2 point) const;
  /// Bare floor that lies in the box of neither the hero nor a monster: while he walks, the rest of the tile
  /// under him is free, and a monster that a blow has nudged reaches into the next tile.
  bool free_point(vec2 point) const;
  /// The centre of the first free tile beside the hero's: left, above, below, right. The summoned monster and
  /// the prize chest that look there pass by walls, objects and monsters, and by his waiting figure too: what
  /// came down on it would stand where he comes back to.
  std::optional<vec2> free_tile_beside_hero() const;

  /// Turns an inner wall into floor, wakes everything and fits the walls beside it; false if there is none at
  /// the point.
  bool break_wall(vec2 point);

  /// Lets archers shoot again at a hero who has not left his tile.
  void rearm_archers();
  /// True once for each visit of the hero to a tile; `mark_archer_shot` spends it.
  bool archers_may_shoot() const;
  void mark_archer_shot();

  /// The first outcome is final.
  challenge_outcome outcome() const { return outcome_; }
  /// Whether a challenge with this rule is being played and has no outcome yet.
  bool under(challenge_twist twist) const { return twist_ == twist && outcome_ == challenge_outcome::open; }
  /// Ends the challenge as lost, unless it has an outcome already. A hero who dies after winning it keeps
  /// his victory, and is carried out.
  void fail_challenge();

 private:
  void on_create() override;
  void on_scene_start() override;
  void on_timer(int which) override;
  void on_press_anywhere() override;
  void on_step() override;
  void on_draw(canvas& out) const override;

  void end_hold();

  // level_build.cpp
  void lay_tiles();
  void create(const placement& placed);

  // level_taps.cpp
  bool takes_walking_tap() const;
  void tap_floor();
  void set_off(path_grid::goal end);

  // level_goals.cpp
  void watch_challenge();
  bool goal_reached() const;
  void win_challenge();
  void bring_prize();
  /// Until the goal that it races is reached.
  bool counting_down() const;
  void run_countdown();
  void carry_hero_out();

  level_plan plan_;
  bool freed_by_window_ = false;  ///< A window, and not a tap, has set `timer::frees_hero`.
  challenge_twist twist_ = challenge_twist::none;
  challenge_outcome outcome_ = challenge_outcome::open;
  bool prize_due_ = false;
  double time_ = 50;  ///< What the countdown shows.
};

/// Lays out a fresh level or challenge, as the scene and the run ask, and builds it. The plan has cleared
/// the walls around chalices and merchants by the time they are created.
void build_level(game_world& stage);

}  // namespace mirefall
