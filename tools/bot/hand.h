#pragma once

#include <functional>
#include <string>

#include "core/button.h"
#include "platform/world.h"

namespace mirefall {

/// The bot's only way to act. It writes down all that it does, as a script for mirefall-drive. Points are
/// in the view, and are rounded to whole pixels.
class hand {
 public:
  hand(world& played, std::function<void()> after_frame)
      : played_(played), after_frame_(std::move(after_frame)) {}

  void wait(int frames = 1);
  void tap(vec2 at);
  /// The middle of a zone that is measured from an entity's position.
  void tap(const entity& owner, const zone& area) { tap(in_view(owner) + area.centre()); }
  /// The middle of an entity's box.
  void tap(const entity& target) { tap(in_view(target) - target.pos + target.bounds().centre()); }
  void hold(vec2 at, int frames);
  /// The finger rests for so many frames before it is lifted.
  void drag(vec2 from, vec2 to, int rest = 0);
  void back();

  vec2 in_view(vec2 scene_point) const { return scene_point - played_.view().corner; }
  vec2 in_view(const entity& seen) const { return in_view(seen.scene_pos()); }

  std::string script() const;

 private:
  void press(vec2 at);
  void release();
  void write(std::string_view command);
  /// Returns the point as it was written.
  vec2 write(std::string_view verb, vec2 at);
  void run_frame();

  world& played_;
  std::function<void()> after_frame_;
  std::string script_;
  int waited_ = 0;  ///< Frames since the script's last line.
};

}  // namespace mirefall
