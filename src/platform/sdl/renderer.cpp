/*
 * Draws a list of commands into one framebuffer, sending each to the `draw` that fits its type.
 * Sprites and texts fetch their bitmaps from two caches, which load or typeset on a miss; fills go
 * straight to the picture. The list last drawn is kept, so an unchanged one costs a comparison.
 */
#include "platform/sdl/renderer.h"

#include <SDL_image.h>

#include "platform/sdl/sdl.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace mirefall {
namespace {

constexpr std::size_t text_budget = std::size_t{2} << 20;

/// Pictures come and go by the megabyte, and the allocator would otherwise sit on the holes that they leave.
void hand_back_free_memory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

bitmap load_frame(const asset_folder& assets, const sprite_sheet& sheet, int frame) {
  const std::string file = assets.file_of(sheet, frame).string();
  surface_ptr image(checked(IMG_Load(file.c_str()), "load " + file));
  if (image->format->format != SDL_PIXELFORMAT_ABGR8888) {
    // The converted copy is made before `reset` frees the image it was made from.
    image.reset(checked(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_ABGR8888, 0), "load " + file));
  }
  return bitmap(*image);
}

renderer::renderer(const asset_folder& assets, std::size_t frame_budget)
    : assets_(assets), typesetter_(assets), frames_(frame_budget), texts_(text_budget) {}

bool renderer::render(const draw_list& list) {
  if (list == drawn_) return false;
  // Forgotten first, because a missing asset can throw halfway through. The same list, tried
  // again, is then not mistaken for one already in the picture.
  drawn_.clear();
  picture_.clear();
  for (const draw_command& command : list) std::visit([this](const auto& each) { draw(each); }, command);
  drawn_ = list;
  if (frames_.end_picture()) hand_back_free_memory();
  texts_.end_picture();
  return true;
}

void renderer::save_png(const std::filesystem::path& file) const {
  const std::string action = "write " + file.string();
  // SDL wants pixels that it may change, though saving only reads them.
  auto* pixels = const_cast<pixel*>(picture_.pixels().data());
  // The surface borrows the framebuffer's memory and does not free it. A format without alpha is
  // named because that byte means nothing here.
  const surface_ptr view(
      checked(SDL_CreateRGBSurfaceWithFormatFrom(pixels, view_width, view_height, 32,
                                                 view_width * sizeof(pixel), SDL_PIXELFORMAT_XRGB8888),
              action));
  // The encoder overlooks a full disk; only closing the file tells.
  SDL_RWops* out = checked(SDL_RWFromFile(file.c_str(), "wb"), action);
  // The 0 leaves the file open, so that it is closed just once, below. The close comes first in
  // that condition and so happens even when encoding failed.
  const bool encoded = IMG_SavePNG_RW(view.get(), out, 0) == 0;
  if (SDL_RWclose(out) != 0 || !encoded) sdl_failed(action);
}

void renderer::draw(const sprite_command& sprite) {
  const sprite_sheet& sheet = *sprite.sheet;
  const auto load = [&] {
    std::vector<bitmap> one;
    one.push_back(load_frame(assets_, sheet, sprite.frame));
    return one;
  };
  const bitmap& frame = frames_.get({&sheet, sprite.frame}, load).front();
  // A part is placed by its own top left corner, a whole frame by its sheet's origin.
  const vec2 origin = sprite.part ? sprite.part->corner() : sheet.origin;
  picture_.draw(frame, sprite.part.value_or(frame.area()), origin, sprite.at, sprite.style);
}

void renderer::draw(const fill_command& fill) { picture_.fill(fill.area, fill.fill, fill.alpha); }

void renderer::draw(const text_command& text) {
  const text_style& style = text.style;
  // Scale, angle, tint and alpha are left out of the key: they are applied while drawing, so a
  // text that fades or turns keeps using the same bitmaps. Its lines share the origin {}, the
  // text's position, and so turn as one block.
  const text_key key{text.text, style.font->name, style.alignment, style.line_pitch, style.wrap_width};
  for (const bitmap& line : texts_.get(key, [&] { return typesetter_.draw(text.text, style); })) {
    picture_.draw(line, line.area(), {}, text.at,
                  {.scale = style.scale, .angle = style.angle, .tint = style.fill, .alpha = style.alpha});
  }
}

}  // namespace mirefall
