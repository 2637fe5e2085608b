// The duel that a blow now and then turns into: a tug of war for a super hit.
#pragma once

#include "core/window.h"
#include "enemies/enemy.h"

namespace mirefall {

enum class duellist { hero, monster };

/// One of the two blades. It flies in, trembles against the other, and then fades or flies on to strike.
class superhit_blade final : public level_entity {
 public:
  superhit_blade(duellist wielder, const handle<enemy>& foe) : wielder_(wielder), foe_(foe) { pin_to_view(); }

  std::string_view kind() const override { return picture->name; }

  void learn_outcome(duellist winner);

 private:
  struct timer {
    enum { tremble };
  };
  enum class phase { entering, crossed, lost, won };

  void on_create() override;
  void on_timer(int timer) override;
  void on_step() override;

  /// Along x.
  double heading() const { return wielder_ == duellist::hero ? 1 : -1; }
  void fly();
  void cross();
  void shed_sparks(int count) const;
  void strike_monster(enemy& foe) const;
  void strike_back(const enemy& foe) const;

  duellist wielder_;
  handle<enemy> foe_;
  phase phase_ = phase::entering;
  vec2 rest_;
};

/// The banner with its bar, which creeps to the monster's side and which every tap pushes to the hero's.
class superhit_fon final : public window {
 public:
  static constexpr int half_bar = 132;  ///< Pixels.

  int line1 = 0;  ///< The monster's side of the bar, in pixels. Taps may push it below 0.
  int line2 = 0;  ///< The hero's side, in units of two pixels; -1 when spent.

  explicit superhit_fon(enemy& foe) : window(layer::low_window, hero_hold::none), foe_(foe) {}

  std::string_view kind() const override { return "superhit_fon"; }
  /// Whether taps count.
  bool tugging() const { return phase_ == phase::tug; }

 private:
  struct timer {
    enum { blades_enter, fades };
  };
  enum class phase { appearing, tug, decided, fading };

  void on_open() override;
  void on_timer(int which) override;
  void on_press_anywhere() override;
  void on_step() override;
  void on_draw(canvas& out) const override;

  void tug();
  void decide(duellist winner);

  handle<enemy> foe_;
  phase phase_ = phase::appearing;
};

}  // namespace mirefall
