// How a level is cleared, and how a challenge is won or lost.

#include <algorithm>
#include <string>

#include "core/message.h"
#include "dungeon/banners.h"
#include "dungeon/challenges.h"
#include "dungeon/exits.h"
#include "dungeon/gui_slotmachin.h"
#include "dungeon/sunduk.h"
#include "hero/feedback.h"
#include "level/maze_ctrl.h"
#include "media/fonts.h"

namespace mirefall {
namespace {

constexpr int goal_count = 3;
constexpr double countdown_step = 0.006;
constexpr vec2 countdown_spot{240, 240};
/// How long a victor lies dead before he is carried out.
constexpr int way_out_delay = 2 * frames_per_second;

}  // namespace

void maze_ctrl::on_scene_start() {
  if (!stage().in_scene(scene::challenge)) return;
  global_controll& entrant = global();
  snapshot = static_cast<const hero_state&>(entrant);
  entrant.key = 0;
  if (entrant.challengego) return;
  entrant.hp = entrant.maxhp;
  entrant.mana = entrant.maxmana;
}

void maze_ctrl::on_step() {
  if (stage().in_scene(scene::challenge)) {
    if (!stage().exists<message>()) watch_challenge();
    // Also under the hatch's question, as stepping onto the hatch may be what has made room for it.
    if (prize_due_) bring_prize();
  } else if (enemycol == 0) {
    enemycol = level_done;
    spawn<gui_slotmachin>(pos);
  }
}

void maze_ctrl::watch_challenge() {
  if (outcome_ == challenge_outcome::open && goal_reached()) win_challenge();
  if (counting_down()) run_countdown();
}

// A challenge lost another way, as by the hero's death, keeps it running and shown under the failed screen.
bool maze_ctrl::counting_down() const {
  return twist_ == challenge_twist::countdown && outcome_ != challenge_outcome::won && !goal_reached();
}

bool maze_ctrl::goal_reached() const {
  // clang-format off
  switch (row_of(stage().challenge()).goal) {
    case challenge_goal::kill_all:           return enemycol == 0;
    case challenge_goal::find_treasures:     return treasure >= goal_count;
    case challenge_goal::unlock_prize:       return enemycol < level_done;  // Kills may have moved the mark.
    case challenge_goal::set_crystals:       return std::ranges::count(kristall, crystal_set) == goal_count;
    case challenge_goal::find_crystals:      return std::ranges::count(kristall, crystal_carried) == goal_count;
    case challenge_goal::lead_out_lost_ones: return devka >= goal_count;
    case challenge_goal::drink_chalices:     return chasha >= goal_count;
  }
  // clang-format on
  return false;
}

void maze_ctrl::win_challenge() {
  outcome_ = challenge_outcome::won;
  enemycol = level_done;
  global().chall[stage().challenge()] = chall_done;
  spawn<ques_compliter>(pos);
  prize_due_ = !row_of(stage().challenge()).prize.locked;
}

// A hero boxed in on all four sides gets his prize as soon as one side frees up, and not never. Like every
// chest it stands on a tile's centre, even while a strike has nudged him off his own.
void maze_ctrl::bring_prize() {
  const std::optional<vec2> spot = free_tile_beside_hero();
  if (!spot) return;
  prize_due_ = false;
  spawn<enemy_create>(*spot);
  spawn<sunduk_prize>(*spot);
}

void maze_ctrl::run_countdown() {
  if (time_ > 0) {
    time_ -= countdown_step;
  } else {
    fail_challenge();
  }
}

void maze_ctrl::fail_challenge() {
  if (outcome_ == challenge_outcome::open) {
    outcome_ = challenge_outcome::lost;
    spawn<ques_failed>(pos);
  } else if (outcome_ == challenge_outcome::won && global().hp <= 0 && !running(timer::way_out)) {
    // Dead after the goal, he has still won: he is carried out with his prize. A fail screen would take back
    // its potions and its point, and leave the challenge done, never to be played again.
    start(timer::way_out, way_out_delay);
  }
}

void maze_ctrl::carry_hero_out() {
  global().hp = snapshot->hp;
  finish_challenge(stage());
}

void maze_ctrl::on_draw(canvas& out) const {
  if (!counting_down() || time_ <= 0) return;
  out.in_view().shadowed_text(std::to_string(rounded(time_)), countdown_spot,
                              {.font = &font::font5, .alignment = align::centre}, ink::maroon);
}

}  // namespace mirefall
