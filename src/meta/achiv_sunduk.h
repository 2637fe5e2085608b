// The show for an achievement: a chest opens in a glow, a medal flies out, and a scroll gives its title.
#pragma once

#include <deque>

#include "core/window.h"

namespace mirefall {

/// The popup, at the middle of the view as it opens. It runs its course by itself and cannot be tapped away.
class achiv_sunduk final : public window {
 public:
  explicit achiv_sunduk(achievement won) : window(layer::achievement, hero_hold::hold_and_stop), won_(won) {}

  std::string_view kind() const override { return "achiv_sunduk"; }

  achievement won() const { return won_; }

 private:
  /// The moments of the show, in their order.
  struct timer {
    enum { scroll_unrolls, chest_opens, medal_sinks, medal_rests, fade_out, end };
  };

  bool keeps_finger_from(const window& /*behind*/) const override { return false; }
  void on_open() override;
  void on_close() override;
  void on_timer(int timer) override;
  void on_step() override;

  achievement won_;
  bool fading_ = false;
  handle<entity> glow_;
  handle<entity> chest_;
  handle<entity> scroll_;
  handle<entity> medal_;
};

/// The achievements whose show is still to come. It exists only while there are any.
class achiv_queue final : public game_entity {
 public:
  /// Starts the show at once, unless another show, the stone doors or the guide are in the way.
  static void add(game_world& stage, achievement won);

  std::string_view kind() const override { return "achiv_queue"; }

 private:
  // At the frame's end, so that no tap slips in between two shows.
  void on_end_step() override { show_next(); }

  void show_next();

  std::deque<achievement> waiting_;
};

}  // namespace mirefall
