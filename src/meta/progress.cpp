/*
 * Shows the totals of all heroes and a scrolling list of achievement tiles on a panel that slides
 * in from the right. Opening the panel spawns the well, the thumb and the tiles as entities of
 * their own, and closing it destroys them. In each step the parts take their place from the
 * panel's position, and the tiles also subtract the distance that the thumb has scrolled. The
 * totals are read afresh from the global state at each drawing.
 */
#include "meta/progress.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "core/arithmetic.h"
#include "media/fonts.h"
#include "media/inks.h"
#include "meta/achievements.h"

namespace mirefall {
namespace {

constexpr phrase found_items{"Found items: ", "Найдено предметов: "};
constexpr phrase killed_monsters{"Killed monsters: ", "Убито монстров: "};

constexpr double bar_per_percent = 3.22;

// The list.
constexpr int columns = 4;
constexpr double first_row = 510;
constexpr double list_travel = 340;
constexpr double list_per_thumb = 1.2;
// A tile is drawn while its middle lies within the band, and is whole down to `lowest_whole`.
constexpr double band_top = 424;
constexpr double band_bottom = 760;
// Below this the bottom edge is cut by the excess: a tile at 730 loses 25 pixels.
constexpr double lowest_whole = 705;

/// The well that the tiles lie in, seen through the panel.
class progress_back final : public progress_piece {
 public:
  explicit progress_back(progress& panel) : progress_piece(panel) {}

  std::string_view kind() const override { return "progress_back"; }

 private:
  void on_create() override {
    picture = &sprite::progress_back;
    frame = lang();
    // A greater depth lies further back: the well is at +2, resting tiles at +1, the thumb at -1
    // and a pressed tile at -2.
    depth = panel().depth + 2;
  }
  void on_step() override { pos = panel().pos; }
};

int kinds_found(const shared_progress& shared) {
  // The collection must be filled from the front without gaps, as counting stops at the first slot
  // whose frame is -1. With no such slot the result is the full size.
  const auto first_free = std::ranges::find(shared.collection, -1, &item_id::frame);
  return static_cast<int>(first_free - shared.collection.begin());
}

}  // namespace

void progress::on_open() {
  picture = &sprite::progress;
  frame = lang();
  pos = {view_width, 0};
  spawn<progress_back>(pos, *this);
  // Comes before the tiles, since each of them reads the thumb's scroll while it is being created.
  auto& thumb = spawn<progress_scroll>(pos, *this);
  for (int k = 1; k <= achievement_count; ++k) {
    spawn<progress_achivment>(pos, *this, thumb, static_cast<achievement>(k));
  }
}

void progress::on_close() { stage().destroy_all<progress_piece>(); }

// The close button is a spot on the screen, which the sliding panel brings under the finger.
void progress::on_press_at(vec2 point) {
  if (clicked(stage(), close_zone, point + pos)) destroy();
}

void progress::on_step() { approach(pos.x, 0, window_slide_speed); }

void progress::on_draw(canvas& out) const {
  window::on_draw(out);
  canvas face = out.from(pos);
  const auto write = [&](const std::string& text, vec2 at, align alignment) {
    face.shadowed_text(text, at, {.font = &font::font2, .alignment = alignment, .fill = ink::parchment},
                       ink::black);
  };
  const global_controll& all = global();
  // The 0.0 makes the sum a double; a plain 0 would cut off the fraction at every addition.
  const double total = std::accumulate(all.progress.begin(), all.progress.end(), 0.0);
  face.sprite_part(sprite::progress_line, 0, {0, 0, bar_per_percent * total, 10}, {82, 250});
  write(number_text(rounded(total)) + "%", {170, 272}, align::right);
  write(std::string(found_items[lang()]) + number_text(kinds_found(all)) + "/" + number_text(collection_size),
        {140, 338}, align::left);
  write(std::string(killed_monsters[lang()]) + number_text(all.killer), {140, 372}, align::left);
}

void progress_scroll::on_create() {
  picture = &sprite::progress_scroll;
  depth = panel().depth - 1;
  pos.y = track_top;
  on_step();
}

void progress_scroll::on_step() {
  if (stage().finger_down() && bounds().contains(pointer())) held_ = true;
  // Once held, the thumb follows the finger even outside its bounds, until the finger is lifted.
  if (held_) drag_to(pointer().y);
  pos.x = panel().pos.x + 426;
}

/// The track is a little short for the list, so leaving it at either end jumps to the list's end.
void progress_scroll::drag_to(double y) {
  // The last height is kept between drags, so within the track the steps add up: from 470 to 570
  // the list moves 120. The whole track gives 300, and the remaining 40 come with the jump at 721.
  scrolled_ += list_per_thumb * (y - std::exchange(last_finger_y_, y));
  if (y <= track_top - 1) scrolled_ = 0;
  if (y >= track_bottom + 1) scrolled_ = list_travel;
  pos.y = std::clamp(y, track_top, track_bottom);
}

void progress_achivment::on_create() {
  picture = &sprite::achiv_tile;
  // The sheet has `achievement_count` frames for entries that are set, then as many for the rest;
  // achievements count from 1, frames from 0.
  frame = shown_ - 1 + (global().achiv[shown_] ? 0 : achievement_count);
  set_pressed(false);
  on_step();
}

void progress_achivment::on_press() {
  // Only a tile that is neither above the first row's place nor cut at the bottom answers.
  if (pos.y >= first_row && pos.y <= lowest_whole) set_pressed(true);
}

void progress_achivment::set_pressed(bool pressed) {
  pressed_ = pressed;
  depth = panel().depth + (pressed ? -2 : 1);
}

void progress_achivment::on_step() {
  const int column = (shown_ - 1) % columns;
  const int row = (shown_ - 1) / columns;
  // The tiles come to rest one step before the panel does.
  pos = {std::max(panel().pos.x, window_slide_speed) + 84 + picture->width * column,
         first_row + picture->height * row - thumb_->scrolled()};
  // After scrolling by 90 the first row stands at 420, above the band, and is hidden.
  visible = pos.y >= band_top && pos.y <= band_bottom;
}

void progress_achivment::on_draw(canvas& out) const {
  rect part = rect::sized({}, picture->width, picture->height);
  part.bottom -= std::max(pos.y - lowest_whole, 0.0);
  // A part is placed by its top-left corner, not by the tile's middle, so cutting the bottom
  // leaves the top where it was.
  out.sprite_part(*picture, frame, part, bounds().corner());
  if (pressed_) draw_tooltip(out);
}

/// Shifted inward from the outer columns, and above the lower rows, so that it stays in view.
void progress_achivment::draw_tooltip(canvas& out) const {
  const double inward = pos.x < 190 ? 100 : pos.x > 272 ? -100 : 0;
  const bool above = pos.y > 596;
  canvas tip = out.from(pos + vec2{inward, above ? -100.0 : 100.0});
  const vec2 shadow{0, above ? 2.0 : -2.0};
  const achievement_row& row = row_of(shown_);

  tip.sprite(sprite::gui_scroll, 1, {});
  tip.shadowed_text(row.title[lang()], {0, above ? -28.0 : -32.0},
                    {.font = &font::font1, .alignment = align::centre, .fill = ink::heading}, ink::parchment,
                    shadow);
  tip.shadowed_text(row.condition[lang()], {0, above ? -6.0 : -8.0},
                    {.font = &font::font2, .alignment = align::centre, .fill = ink::prose, .line_pitch = 16},
                    ink::parchment, shadow);
}

}  // namespace mirefall
