#pragma once

#include <filesystem>
#include <string>
#include <tuple>

#include "platform/commands.h"
#include "platform/sdl/asset_folder.h"
#include "platform/sdl/bitmap_cache.h"
#include "platform/sdl/framebuffer.h"
#include "platform/sdl/typesetter.h"

namespace mirefall {

/// Throws if its file is missing or damaged.
bitmap load_frame(const asset_folder& assets, const sprite_sheet& sheet, int frame);

/// Turns drawing lists into pixels. It needs no display: the window only shows what it made.
class renderer {
 public:
  /// Frames load on first use; past this many bytes the longest unused are dropped.
  static constexpr std::size_t default_frame_budget = std::size_t{16} << 20;

  explicit renderer(const asset_folder& assets, std::size_t frame_budget = default_frame_budget);

  /// Does nothing, and says so with false, if the list is the one it drew last.
  bool render(const draw_list& list);

  const framebuffer& picture() const { return picture_; }
  void save_png(const std::filesystem::path& file) const;

  std::size_t frame_bytes() const { return frames_.bytes(); }

 private:
  /// All that shapes a text's letters: words, font name, alignment, line pitch and wrapping width.
  using text_key = std::tuple<std::string, std::string_view, align, int, int>;

  void draw(const sprite_command& sprite);
  void draw(const fill_command& fill);
  void draw(const text_command& text);

  asset_folder assets_;
  typesetter typesetter_;
  bitmap_cache<std::pair<const sprite_sheet*, int>> frames_;
  bitmap_cache<text_key> texts_;
  framebuffer picture_;
  draw_list drawn_;
};

}  // namespace mirefall
