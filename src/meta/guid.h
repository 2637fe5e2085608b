#pragma once

#include "core/button.h"
#include "core/window.h"
#include "meta/lessons.h"

namespace mirefall {

/// The guide and her panel, which slide in from either side. A chain counts as seen only once its last
/// lesson has been dismissed.
class guid final : public window {
 public:
  static constexpr zone next_zone{-3, 56, 115, 105};

  /// Starts the chain unless it has been seen, guides are off or she is speaking already; true if it did.
  static bool show(game_world& stage, guide_chain chain);

  explicit guid(guide_chain chain) : window(layer::guide, hero_hold::none), untold_(lessons_of(chain)) {}

  std::string_view kind() const override { return "guid"; }

  guide_step type() const { return untold_.front().step; }
  /// Until then the button does not answer.
  bool arrived() const;

 private:
  struct timer {
    enum { next };
  };

  /// A challenge offer under her page answers all the same, as none of its taps waits for her.
  bool keeps_finger_from(const window& behind) const override;
  void on_open() override;
  void on_press_at(vec2 point) override;
  void on_timer(int timer) override;
  void on_step() override;
  void on_draw(canvas& out) const override;

  void finish(guide_chain chain);

  std::span<const lesson> untold_;  ///< The lesson on show and those after it.
  button next_{next_zone, {sprite::buttin_next, sprite::buttin_next_ru}};
};

}  // namespace mirefall
