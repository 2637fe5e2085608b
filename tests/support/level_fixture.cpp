/*
 * Turns a drawing into a level plan and enters it, or enters a level that the game lays out. Both
 * ways meet in enter_level, which sees to the hero, the doors and the list behind monster(). The
 * origin set before entering ties the drawing to the maze, and centre() uses it both to place
 * pieces and to aim taps.
 */
#include "support/level_fixture.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace mirefall {
namespace {

piece piece_for(char letter) {
  static const std::map<char, piece> legend{
      {'@', piece::player},        {'H', piece::luck},    {'m', piece::enemy1},       {'k', piece::enemy1},
      {'B', piece::boss},          {'c', piece::sunduk},  {'C', piece::sunduk},       {'K', piece::sunduk2},
      {'P', piece::sunduk_prize},  {'b', piece::bochka},  {'q', piece::bochka_quest}, {'o', piece::obelisk},
      {'x', piece::obelisk_quest}, {'u', piece::chasha},  {'s', piece::shop},         {'t', piece::lovushka},
      {'T', piece::totem},         {'z', piece::zabluda}, {'a', piece::razboy_metka},
  };
  // A letter outside the legend throws, so a slip in a drawing ends the test instead of leaving a
  // gap.
  return legend.at(letter);
}

}  // namespace

void level_test::level(const std::vector<std::string_view>& rows, challenge_id challenge) {
  const auto width = static_cast<int>(std::ranges::max(rows, {}, &std::string_view::size).size());
  // Integer division centres the drawing, one row lower than the exact middle. A drawing 5 wide
  // with 3 rows starts at column (maze_tiles - 5) / 2 and row (maze_tiles - 3) / 2 + 1.
  origin_ = {(maze_tiles - width) / 2, (maze_tiles - static_cast<int>(rows.size())) / 2 + 1};
  enter_level(challenge, [&] { stage.spawn<maze_ctrl>({}, plan_of(rows)); });
  ctrl().enemycol = std::max(ctrl().enemycol, 1);
}

void level_test::real_level(challenge_id challenge) {
  origin_ = {};
  enter_level(challenge, {});
}

enemy& level_test::monster(int index) {
  if (!monsters_.at(index)) throw std::logic_error("monster " + std::to_string(index) + " is gone");
  return *monsters_[index];
}

level_plan level_test::plan_of(const std::vector<std::string_view>& rows) const {
  level_plan plan;
  // All is rock at first, so rows may differ in length: what a short one lacks stays wall.
  for (const tile at : every_tile) plan.walls.set(at, true);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < rows[row].size(); ++column) {
      const tile at = tile::at(centre(static_cast<int>(column), static_cast<int>(row)));
      const char letter = rows[row][column];
      if (letter == '.') plan.walls.set(at, false);
      if (letter == '.' || letter == '#') continue;
      plan.put(piece_for(letter), at);
      // The letters 'm' and 'k' give the same piece, as do 'c' and 'C'; this flag alone tells them
      // apart.
      plan.pieces.back().carries = letter == 'k' || letter == 'C';
    }
  }
  // The hero moves to the front and the rest keep reading order, on which the numbers of monster()
  // rest: "m@B" becomes @, m, B.
  std::ranges::stable_partition(plan.pieces, [](const placement& p) { return p.what == piece::player; });
  return plan;
}

void level_test::enter_level(challenge_id challenge, std::function<void()> build) {
  if (global.char_ == no_class) new_hero(voin);
  if (challenge != no_challenge) global.challengeselect = challenge;

  stage.has_doors = false;
  stage.enter(challenge == no_challenge ? scene::mazeroom : scene::challenge, std::move(build));
  stage.has_doors = true;
  ctrl().cancel(maze_ctrl::timer::tap_lock);

  // Handles from an earlier level must go, or index 0 would still mean a monster of that level.
  monsters_.clear();
  for (enemy& foe : stage.all<enemy>()) monsters_.emplace_back(foe);
}

}  // namespace mirefall
