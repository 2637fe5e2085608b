#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/commands.h"
#include "platform/sdl/asset_folder.h"
#include "platform/sdl/bitmap.h"

namespace mirefall {

struct text_line {
  std::string text;
  rect box;  ///< Relative to the text's position, before scaling; as high as the font's own pitch.
};

/// Breaks, measures and draws text. It needs no display, so tests can ask whether a text fits.
class typesetter {
 public:
  explicit typesetter(asset_folder assets);
  ~typesetter();

  /// Of a single line.
  int width(std::string_view line, const font_face& font);
  /// A word wider than the wrapping width keeps a line to itself.
  std::vector<text_line> lay_out(std::string_view text, const text_style& style);
  /// What a text covers in the view, scaled but not turned.
  rect bounds(const text_command& command);

  /// The lines of `lay_out` in white, each with its area relative to the text's position.
  std::vector<bitmap> draw(std::string_view text, const text_style& style);

 private:
  class open_fonts;

  std::size_t fitting_length(std::string_view paragraph, const text_style& style);

  std::unique_ptr<open_fonts> fonts_;
};

}  // namespace mirefall
