#pragma once

#include <string>
#include <string_view>

#include "platform/commands.h"

namespace mirefall {

/// Where an entity draws, in the coordinates of its own position. It keeps no state between calls.
class canvas {
 public:
  /// `corner` is where the view's top-left corner lies in those coordinates.
  canvas(draw_list& out, vec2 corner) : out_(out), corner_(corner) {}

  /// The same canvas, measured from the view's corner.
  canvas in_view() const { return {out_, {}}; }
  /// The same canvas, measured from one of its points.
  canvas from(vec2 origin) const { return {out_, corner_ - origin}; }

  /// A frame that the sheet lacks is drawn as the nearest that it has.
  void sprite(const sprite_sheet& sheet, int frame, vec2 at, const sprite_style& style = {});
  /// An area of a frame, with that area's top-left corner at `at`.
  void sprite_part(const sprite_sheet& sheet, int frame, rect part, vec2 at, const sprite_style& style = {});

  void fill(rect area, colour fill, double alpha = 1);
  void fill_view(colour fill, double alpha);

  void text(std::string_view text, vec2 at, const text_style& style);
  /// The text twice: first in the shadow's colour and shifted, then itself.
  void shadowed_text(std::string_view text, vec2 at, const text_style& style, colour shadow,
                     vec2 shift = {2, 2});

 private:
  draw_list& out_;
  vec2 corner_;
};

/// A whole number without decimals, any other with two.
std::string number_text(double value);

}  // namespace mirefall
