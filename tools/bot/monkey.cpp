#include "bot/monkey.h"

#include "bot/sight.h"
#include "level/scenery.h"

namespace mirefall {
namespace {

constexpr rect whole_view{0, 0, view_width, view_height};
constexpr int longest_burst = 16;  ///< In gestures.
constexpr int longest_calm = 400;  ///< In frames.
/// Rare, for in a level it throws away all that was done there.
constexpr int gestures_per_back_key = 400;

}  // namespace

void monkey::play() {
  for (int left = whim_.integer(1, longest_burst); left > 0; --left) {
    gesture();
    if (whim_.one_in(2)) finger_.wait(whim_.integer(1, 20));
  }
  next_burst_ = stage_.frame_number() + whim_.integer(1, longest_calm);
}

void monkey::gesture() {
  // In the menu the key would end the game.
  if (whim_.one_in(gestures_per_back_key) && !stage_.in_scene(scene::menu)) return finger_.back();
  const vec2 at = point();
  if (!whim_.one_in(4)) return finger_.tap(at);
  const vec2 to = whim_.one_in(3) ? at : point();
  finger_.drag(at, to, whim_.integer(0, 30));
}

vec2 monkey::anywhere() {
  const double x = whim_.integer(0, view_width - 1);
  return {x, 1.0 * whim_.integer(0, view_height - 1)};
}

vec2 monkey::point() {
  std::vector<vec2> things;
  for (const entity& thing : stage_.all<entity>()) {
    const vec2 middle = finger_.in_view(thing) - thing.pos + thing.bounds().centre();
    if (!thing.bounds().empty() && whole_view.contains(middle) && !is_any_of<wall, floor_tile>(thing))
      things.push_back(middle);
  }
  return things.empty() || whim_.one_in(2) ? anywhere() : whim_.pick(things);
}

}  // namespace mirefall
