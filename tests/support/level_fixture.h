// Plays a level that the test draws in a few lines of text.
#pragma once

#include <string_view>
#include <vector>

#include "enemies/enemy.h"
#include "hero/player.h"
#include "level/maze_ctrl.h"
#include "support/fixture.h"

namespace mirefall {

class level_test : public game_test {
 protected:
  /// Enters a level, or a challenge, that holds the drawing in the middle of solid rock. No frame has run
  /// yet, but there are no doors and taps count at once. The hero is a warrior unless `new_hero` came first.
  ///
  ///     #  wall          @  hero          c  chest               o  obelisk    t  trap
  ///     .  floor         m  monster       C  ... with a crystal  u  chalice    T  totem
  ///     H  hatch         k  ... with key  K  key chest           s  merchant   x  crystal socket
  ///     b  barrel        B  boss          P  prize chest         z  lost one   a  ambush spot
  ///     q  quest barrel
  ///
  /// Chalices and merchants clear the walls around them. `enemycol` counts what is drawn; where that is no
  /// monster at all, one is taken to be elsewhere, so that the level does not count as cleared.
  void level(const std::vector<std::string_view>& rows, challenge_id challenge = no_challenge);
  /// The same for a level that the game lays out.
  void real_level(challenge_id challenge = no_challenge);

  player& hero() { return hero_of(stage); }
  maze_ctrl& ctrl() { return level_of(stage); }
  /// The monsters and bosses of the drawing, from 0 in reading order. It must still exist.
  enemy& monster(int index = 0);

  /// In the scene; (0, 0) is the drawing's top-left tile.
  vec2 centre(int column, int row) const { return tile{origin_.column + column, origin_.row + row}.centre(); }
  /// It must be in view, and is best not under a bar: up to two tiles aside, two above or three below.
  void tap_tile(int column, int row) { tap(centre(column, row) - stage.view().corner); }

 private:
  level_plan plan_of(const std::vector<std::string_view>& rows) const;
  void enter_level(challenge_id challenge, std::function<void()> build);

  tile origin_;
  std::vector<handle<enemy>> monsters_;
};

}  // namespace mirefall
