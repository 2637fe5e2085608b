/*
 * Shows the level's map in a window that slides in from the left, and sends the hero to the tile
 * on which the finger lifts. While the finger is down, on_step marks the tile beneath it; the
 * release looks the tile up again, passes it to the level and closes the window.
 */
#include "screens/gui_locationmap.h"

#include "core/arithmetic.h"
#include "hero/player.h"
#include "level/maze_ctrl.h"
#include "media/fonts.h"
#include "media/inks.h"
#include "media/sounds.h"

namespace mirefall {
namespace {

constexpr vec2 resting_place{1, 100};
constexpr double finger_reach = 10;
constexpr int highlight_frame = 17;

constexpr one_based<const sprite_sheet*, dungeon_count> icon_sheets{
    &sprite::gui_locationmap_icon, &sprite::gui_locationmap_icon2, &sprite::gui_locationmap_icon3};

constexpr vec2 icon_place(tile of) { return gui_locationmap::hit_point(of) - vec2{10, 40}; }

template <class Visitor>
void for_each_tile(Visitor visit) {
  // Columns count from 0 but rows from 1. The later of two tiles is the one further right, or the
  // lower in the same column.
  for (int column = 0; column < maze_tiles; ++column) {
    for (int row = 1; row <= maze_tiles; ++row) visit(tile{column, row});
  }
}

/// Of two tiles that are both just within reach, the later.
std::optional<tile> tile_under(vec2 point) {
  std::optional<tile> found;
  for_each_tile([&](tile each) {
    if (distance(point, gui_locationmap::hit_point(each)) <= finger_reach) found = each;
  });
  return found;
}

}  // namespace

// Holds only if approach ends on the resting place exactly.
bool gui_locationmap::arrived() const { return pos == resting_place; }

void gui_locationmap::on_open() {
  picture = &sprite::gui_locationmap;
  frame = lang();
  // Starts a whole view's width to the left; on_step brings it in.
  pos = resting_place - vec2{view_width, 0};
  stage().show_guide(chain_level_map);
}

void gui_locationmap::on_press_at(vec2 point) {
  if (clicked(stage(), close_zone, point)) destroy();
}

void gui_locationmap::on_release_at(vec2 point) {
  if (!own_touch_) return;
  if (clicked(stage(), close_zone, point)) return destroy();
  const std::optional<tile> goal = tile_under(point);
  // Stricter than tile_under: at exactly 10 pixels a tile is highlighted but not travelled to.
  if (goal && distance(point, hit_point(*goal)) < finger_reach) travel_to(*goal);
}

void gui_locationmap::travel_to(tile goal) {
  maze_ctrl& level = level_of(stage());
  hero_of(stage()).stop = false;
  level.pth = false;
  level.compute(goal.centre());
  play(sound::click);
  destroy();
}

void gui_locationmap::on_step() {
  if (stage().finger_down()) {
    // Hit points are relative to the window, so its position, which changes as it slides, is taken
    // off. Off every tile, the last highlight stays.
    if (const auto held = tile_under(pointer() - pos)) highlighted_ = held;
  }
  approach(pos.x, resting_place.x, window_slide_speed);
}

void gui_locationmap::on_draw(canvas& out) const {
  window::on_draw(out);
  canvas face = out.from(pos);
  face.shadowed_text(" " + number_text(global().dunge), {266, 60},
                     {.font = &font::font2, .alignment = align::centre, .fill = ink::prose}, ink::parchment,
                     {0, 2});
  // A dungeon number without a sheet leaves the icons out, as it can't index the table.
  if (icon_sheets.has_index(global().dungeongame)) {
    const sprite_sheet& icons = *icon_sheets[global().dungeongame];
    const minimap& dmap = level_of(stage()).dmap;
    for_each_tile([&](tile each) { face.sprite(icons, dmap[each], icon_place(each)); });
  }
  // Drawn after the icons to lie on top, and taken from the first sheet in every dungeon.
  if (highlighted_) face.sprite(sprite::gui_locationmap_icon, highlight_frame, icon_place(*highlighted_));
}

}  // namespace mirefall
