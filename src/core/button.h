#pragma once

#include "core/game_entity.h"

namespace mirefall {

/// A tap zone. Unlike a box, it holds none of its edges.
struct zone {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  constexpr bool hit(vec2 p) const { return p.x > left && p.x < right && p.y > top && p.y < bottom; }
  constexpr vec2 corner() const { return {left, top}; }
  constexpr vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
};

/// A picture that carries words, or none: one sprite for both languages.
struct worded_sprite : bilingual<const sprite_sheet*> {
  constexpr worded_sprite() = default;
  constexpr worded_sprite(const sprite_sheet& both) : bilingual{&both, &both} {}  // NOLINT(*-explicit-*)
  constexpr worded_sprite(const sprite_sheet& in_english, const sprite_sheet& in_russian)
      : bilingual{&in_english, &in_russian} {}
};

/// The frames of a button that can be disabled.
enum button_frame { button_up, button_disabled, button_pressed };

/// A control of a window, measured from the window's position. Its owner decides when it acts: at `press`,
/// at `release`, or some frames later with `take`.
struct button {
  zone area;
  worded_sprite face;  ///< None where the window's picture carries it.
  int pressed_frame = 1;
  bool held = false;

  /// Whether the press is on it; if so it clicks and stays held.
  bool press(game_world& stage, vec2 point);
  /// Whether it was held and the release is on it; it comes up either way.
  bool release(vec2 point) { return take() && area.hit(point); }
  /// Whether it was held; it comes up.
  bool take() { return std::exchange(held, false); }

  /// With the face's top-left corner at the zone's. `out` is measured from the window's position.
  void draw(canvas& out, language lang) const { draw(out, lang, held ? pressed_frame : 0); }
  void draw(canvas& out, language lang, int frame) const;
};

/// Whether a press is in the zone; if so, with a click. For controls that have no pressed look.
bool clicked(game_world& stage, const zone& area, vec2 point);

}  // namespace mirefall
