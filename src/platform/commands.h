// All that a frame hands to the outside world: plain values that a back end plays and a test reads.
// Every position is in view pixels.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/colour.h"
#include "platform/geometry.h"
#include "platform/resources.h"

namespace mirefall {

struct sprite_style {
  vec2 scale{1, 1};  ///< About the origin; a negative factor mirrors.
  double angle = 0;  ///< Anticlockwise about the origin, after scaling.
  colour tint = ink::white;
  double alpha = 1;
  bool additive = false;

  friend bool operator==(const sprite_style&, const sprite_style&) = default;
};

struct sprite_command {
  const sprite_sheet* sheet = nullptr;
  int frame = 0;  ///< Always one that the sheet has.
  vec2 at;
  sprite_style style;
  std::optional<rect> part;  ///< Only this area of the frame, with its top-left corner at `at`.

  friend bool operator==(const sprite_command&, const sprite_command&) = default;
};

struct fill_command {
  rect area;
  colour fill;
  double alpha = 1;

  friend bool operator==(const fill_command&, const fill_command&) = default;
};

enum class align { left, centre, right };

struct text_style {
  const font_face* font = nullptr;
  align alignment = align::left;
  colour fill = ink::white;
  double alpha = 1;
  int line_pitch = 0;  ///< 0 for the font's own.
  int wrap_width = 0;  ///< Lines break at spaces to stay within it, before scaling; 0 for no wrapping.
  vec2 scale{1, 1};
  double angle = 0;

  friend bool operator==(const text_style&, const text_style&) = default;
};

struct text_command {
  std::string text;  ///< UTF-8; '#' breaks the line.
  vec2 at;           ///< The top of the first line, at its left end, middle or right end.
  text_style style;

  friend bool operator==(const text_command&, const text_command&) = default;
};

using draw_command = std::variant<sprite_command, fill_command, text_command>;

/// Back to front, over black.
using draw_list = std::vector<draw_command>;

struct sound_command {
  /// A played track loops by itself; `loop` repeats an effect until it is stopped.
  enum class verb { play, loop, stop, stop_all, set_gain };

  verb action = verb::play;
  const sound_clip* clip = nullptr;  ///< None for `stop_all`.
  double gain = 1;                   ///< `set_gain`: of the clip, now and whenever it plays later.
  int fade_ms = 0;                   ///< `set_gain`: how long the change takes.
};

using sound_list = std::vector<sound_command>;

}  // namespace mirefall
