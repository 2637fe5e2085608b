/*
 * Breaks text into lines, measures them and draws them as white bitmaps. `lay_out` is the centre
 * of it: `bounds` joins its boxes and `draw` renders its lines, so what is measured matches what
 * is drawn. Fonts open on first use and stay open as long as the typesetter.
 */
#include "platform/sdl/typesetter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>

#include "platform/sdl/sdl.h"

namespace mirefall {
namespace {

constexpr std::size_t none = std::string_view::npos;

int left_end(int width, align alignment) {
  // Gives the left edge relative to the text's position. A width of 101 gives 0, -50 (halves drop
  // towards zero) or -101.
  return alignment == align::left ? 0 : alignment == align::centre ? -width / 2 : -width;
}

}  // namespace

class typesetter::open_fonts {
 public:
  explicit open_fonts(asset_folder assets) : assets_(std::move(assets)) {
    if (TTF_Init() != 0) sdl_failed("start the font library");
  }
  open_fonts(const open_fonts&) = delete;
  open_fonts& operator=(const open_fonts&) = delete;
  ~open_fonts() {
    // Fonts must be closed before the library shuts down, and the map would otherwise outlive this
    // body.
    fonts_.clear();
    TTF_Quit();
  }

  TTF_Font* get(const font_face& face) {
    // Faces are told apart by address, so one must stay where it is. If loading throws, the empty
    // entry remains and the next call tries again.
    auto& font = fonts_[&face];
    if (!font) {
      const std::string file = assets_.file_of(face).string();
      font.reset(checked(TTF_OpenFont(file.c_str(), face.size), "load " + file));
      TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    }
    return font.get();
  }

 private:
  asset_folder assets_;
  std::map<const font_face*, sdl_ptr<TTF_Font, TTF_CloseFont>> fonts_;
};

typesetter::typesetter(asset_folder assets) : fonts_(std::make_unique<open_fonts>(std::move(assets))) {}

// Defined here, where `open_fonts` is complete; the header only declares it.
typesetter::~typesetter() = default;

int typesetter::width(std::string_view line, const font_face& font) {
  int pixels = 0;
  TTF_SizeUTF8(fonts_->get(font), std::string(line).c_str(), &pixels, nullptr);
  return pixels;
}

std::size_t typesetter::fitting_length(std::string_view paragraph, const text_style& style) {
  const auto fits = [&](std::size_t end) {
    return width(paragraph.substr(0, end), *style.font) <= style.wrap_width;
  };
  // Skips spaces, then runs to the end of the next word: in "red  fox", 0 gives 3 and 3 gives 8.
  // With no word left it gives the paragraph's size.
  const auto word_end = [&](std::size_t from) {
    return std::min(paragraph.find(' ', paragraph.find_first_not_of(' ', from)), paragraph.size());
  };
  if (style.wrap_width <= 0) return paragraph.size();
  // The first word is taken unmeasured. This lets an overlong word through and makes sure that
  // `lay_out` always moves on.
  std::size_t end = word_end(0);
  while (end < paragraph.size() && fits(word_end(end))) end = word_end(end);
  return end;
}

std::vector<text_line> typesetter::lay_out(std::string_view text, const text_style& style) {
  const int pitch = style.line_pitch != 0 ? style.line_pitch : style.font->line_pitch;
  std::vector<text_line> lines;
  vec2 corner;
  // A '#' ends a paragraph. The `<=` lets an empty one through at the very end, so "a#" makes two
  // lines and an empty text makes one.
  for (std::size_t start = 0; start <= text.size();) {
    std::string_view paragraph = text.substr(start, text.find('#', start) - start);
    start += paragraph.size() + 1;
    do {
      const std::string_view line = paragraph.substr(0, fitting_length(paragraph, style));
      const int line_width = width(line, *style.font);
      corner.x = left_end(line_width, style.alignment);
      // The style's pitch only spaces the lines; a box keeps the font's own height.
      lines.push_back({std::string(line), rect::sized(corner, line_width, style.font->line_pitch)});
      corner.y += pitch;
      const std::size_t next_word = paragraph.find_first_not_of(' ', line.size());
      paragraph = next_word == none ? "" : paragraph.substr(next_word);
    } while (!paragraph.empty());
  }
  return lines;
}

rect typesetter::bounds(const text_command& command) {
  rect all;
  for (const text_line& line : lay_out(command.text, command.style)) {
    // Lines run downwards from 0, so the latest bottom is the lowest. Empty lines count towards
    // the height too.
    all = {std::min(all.left, line.box.left), 0, std::max(all.right, line.box.right), line.box.bottom};
  }
  const auto [x, y] = command.style.scale;
  return rect{all.left * x, 0, all.right * x, all.bottom * y} + command.at;
}

std::vector<bitmap> typesetter::draw(std::string_view text, const text_style& style) {
  TTF_Font* font = fonts_->get(*style.font);
  // A font's own height is greater than its pitch: the letters sit in the middle of their line.
  const int rise = (TTF_FontHeight(font) - style.font->line_pitch) / 2;
  std::vector<bitmap> drawn;
  for (const text_line& line : lay_out(text, style)) {
    // SDL_ttf refuses to render text of no width, and `checked` would throw. The result can thus
    // have fewer bitmaps than there are lines.
    if (line.box.empty()) continue;
    const surface_ptr letters(
        checked(TTF_RenderUTF8_Blended(font, line.text.c_str(), {255, 255, 255, 255}), "draw a text"));
    drawn.emplace_back(*letters).shift({line.box.left, line.box.top - rise});
  }
  return drawn;
}

}  // namespace mirefall
