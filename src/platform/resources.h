// What the rules know of a picture, a font or a sound. The files themselves are the back end's business.
#pragma once

#include <string_view>

#include "platform/geometry.h"

namespace mirefall {

/// Equal frames, each in a file of its own: `sprites/<name>/<frame>.png`.
struct sprite_sheet {
  std::string_view name;
  int frames = 1;
  int width = 0;
  int height = 0;
  vec2 origin;  ///< The point of a frame that lands on the position it is drawn at.

  /// The area of a frame, relative to the origin.
  constexpr rect box() const { return rect::sized(vec2{} - origin, width, height); }
};

/// `fonts/<file>` at one size.
struct font_face {
  std::string_view name;
  std::string_view file;
  int size = 0;        ///< The em, in pixels.
  int line_pitch = 0;  ///< From one line's top to the next, unless a text asks for another.
};

/// An effect, `sounds/<name>.wav`, or a track, `music/<name>.ogg`. A track loops, and one plays at a time.
struct sound_clip {
  std::string_view name;
  bool is_track = false;
};

}  // namespace mirefall
