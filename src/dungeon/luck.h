#pragma once

#include "dungeon/dungeon_object.h"

namespace mirefall {

/// The hatch's frame.
enum luck_state { luck_open, luck_closed };

/// The hatch: the way out of every level. It blocks nothing and never sleeps.
class luck final : public dungeon_object {
 public:
  luck();
  std::string_view kind() const override { return "luck"; }

  bool usable() const override;

  /// Takes back a use whose question has not been asked yet.
  void cancel_question() { cancel(timer::first_own); }

 private:
  void use() override;
  dmap_code map_code() const override { return dmap_luck; }
  void on_create() override;
  void on_own_timer() override;
  void on_outside_view() override {}
};

}  // namespace mirefall
