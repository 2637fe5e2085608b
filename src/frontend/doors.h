// The stone doors that hide the view between levels. They are the frontmost of all windows and have no
// controls, so nothing hears the finger while they stand.
#pragma once

#include <cstdint>

#include "core/window.h"

namespace mirefall {

/// The transition ("perehod"). All of its course is a function of its age.
class perehod_controll : public window {
 public:
  static constexpr vec2 place{view_width / 2.0, view_height / 2.0};

  std::string_view kind() const final { return "perehod_controll"; }

 protected:
  perehod_controll() : window(layer::doors, hero_hold::none) {}

  /// In frames; 0 in the frame of its creation.
  int age() const { return static_cast<int>(stage().frame_number() - first_frame_); }
  /// The frames from a moment to now, both counted, but no more than `most`.
  int frames_since(int moment, int most) const;

 private:
  void on_open() final;

  std::int64_t first_frame_ = 0;
};

/// Shut at first: a medallion seals them, the dungeon's plaque names the level, and they part.
class opening_doors final : public perehod_controll {
 private:
  void on_step() override;
  void on_draw(canvas& out) const override;

  void draw_seal(canvas& out) const;
  void draw_drips(canvas& out, double gap) const;
  void draw_medallion(canvas& out) const;
  void draw_level_number(canvas& out) const;
  sprite_style medallion_look() const;
  int zoom_steps() const;
};

/// They slide together, and a fresh level starts behind them.
class closing_doors final : public perehod_controll {
 private:
  void on_step() override;
  void on_draw(canvas& out) const override;
};

}  // namespace mirefall
