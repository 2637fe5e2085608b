#include "enemies/razboy_metka.h"

#include "dungeon/dungeon_object.h"
#include "enemies/enemy.h"
#include "hero/player.h"
#include "level/maze_ctrl.h"

namespace mirefall {

void razboy_metka::on_step() {
  // Once the goal is reached it goes before it can spring again: a monster raised then would stand in a
  // challenge already won.
  if (level().enemycol < 0) {
    destroy();
  } else if (!anything_in_reach()) {
    activ = false;
  } else if (!activ) {
    // It springs on a hero who stands on it too, and under his waiting figure: the monster then shares
    // his tile, where neither strikes the other, until one step off brings them face to face.
    activ = true;
    enemy& lurker = call_up_monster(stage(), pos);
    if (stage().challenge() == challenge_strayed) lurker.frame = kind_bandit;
  }
}

bool razboy_metka::anything_in_reach() const {
  constexpr double reach = 80;
  const auto in_line = [&](const entity& other) {
    const rect body = other.bounds();
    return body.crossed_by(pos - vec2{reach, 0}, pos + vec2{reach, 0}) ||
           body.crossed_by(pos - vec2{0, reach}, pos + vec2{0, reach});
  };
  const auto on_spot = [&](const enemy& monster) { return monster.bounds().contains(pos); };
  // Sleepers count too: what has only left the view still stands where it stood, and a hero who comes
  // back must not find a second monster on the spot.
  return in_line(hero()) || stage().all_with_sleepers<enemy>().find(on_spot) != nullptr ||
         stage().all_with_sleepers<dungeon_object>().find(in_line) != nullptr;
}

}  // namespace mirefall
