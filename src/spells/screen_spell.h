#pragma once

#include "core/black.h"

namespace mirefall {

struct screen_spell_row;

/// The thief's blow of the shadows or the demoness's hell: it veils the view, strikes every monster between
/// the bars once, and lifts. The layer is its own, so it runs to its end under any window.
class screen_spell final : public black {
 public:
  explicit screen_spell(spell_id spell);

 private:
  struct timer {
    enum { sparks_end, lifts, brimstone };
  };
  enum class phase { falling, hanging, lifting };

  void on_create() override;
  void on_timer(int which) override;
  void on_step() override;

  void fall();
  void lift();
  /// Calls `act(enemy&)` for every monster that it reaches.
  template <class Act>
  void for_victims(Act act) const;

  const screen_spell_row& row_;
  phase phase_ = phase::falling;
  int frames_lifted_ = 0;
  int uron_ = 0;
};

}  // namespace mirefall
