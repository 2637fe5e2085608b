/*
 * Draws the skill window from the state that its taps and timer leave behind, and changes none of
 * it. on_draw() shifts the canvas to the window's position, then paints in layers: the nodes of
 * the columns shown, the page buttons, the selected node's description, the hero's column and last
 * the learn animation, so that a swelling cell lies over its neighbours. A node is a cell with a
 * face on it, either a spell's icon or a characteristic's label.
 */
#include <string>

#include "core/spell_table.h"
#include "core/stat_line.h"
#include "media/fonts.h"
#include "media/inks.h"
#include "media/sprites.h"
#include "skills/gui_prokach.h"
#include "skills/learning.h"

namespace mirefall {
namespace {

/// Frames of `gui_prokach_open`. A node's open cell follows its learned one.
enum cell_frame { cell_learned = 0, cell_open = 1, cell_overlay = 3, cell_highlight = 4, cell_locked = 5 };

// One characteristic's cell and wording. The open cell is the frame after learned_cell, so
// durability has 6 when learned and 7 when open. Strength's 0 and 1 are the same frames that
// skills use.
struct stat_row {
  int learned_cell;
  double line_y;  ///< Of its line in the hero's column.
  phrase title;
  phrase text;
};

// clang-format off
constexpr one_based<stat_row, pro_re> stat_rows{{{
    {0, 213, {"Increase the strength", "Увеличить силу"},
     {"Affects the physical#damage done.", "Влияет на наносимый#физический урон."}},
    {6, 272, {"Increase the durability", "Увеличить стойкость"},
     {"Affects the reflection damage.", "Влияет на защиту от#полученного урона."}},
    {8, 334, {"Increase the energy", "Увеличить энергию"},
     {"Affects the amount of health.", "Влияет на количество здоровья."}},
    {10, 396, {"Increase the intellect", "Увеличить интеллект"},
     {"Affects the amount of mana.", "Влияет на количество маны."}},
    {12, 458, {"Increase the agility", "Увеличить ловкость"},
     {"Affects evasion and#critical hits.", "Влияет на уклонения от ударов#и критические попадания."}},
    {14, 520, {"Increase the resistance", "Увеличить сопротивление"},
     {"Affects the resistance#special abilities.", "Влияет на защиту от негативных#способностей противника."}},
}}};
// clang-format on

constexpr one_based<const sprite_sheet*, class_count> skill_icons{
    &sprite::spell_vor,     &sprite::spell_mag,       &sprite::spell_voin,
    &sprite::spell_paladin, &sprite::spell_necromant, &sprite::spell_demonessa};

constexpr phrase points_caption{"Points", "Очки"};
constexpr phrase level_caption{"LV ", "ЛВ "};
constexpr worded_sprite accept_button{sprite::gui_accept, sprite::gui_accept_ru};

text_style centred(const font_face& font, colour fill) {
  return {.font = &font, .alignment = align::centre, .fill = fill, .line_pitch = 16};
}

void draw_cell(canvas& out, int frame, vec2 centre, double scale = 1, double alpha = 1) {
  const sprite_sheet& cells = sprite::gui_prokach_open;
  // The offset grows with the scale, so a cell swells about its centre instead of its corner.
  out.sprite(cells, frame, centre - cells.box().centre() * scale, {.scale = {scale, scale}, .alpha = alpha});
}

/// Cut into an open cell, raised on a learned one. It stands above the cell's emblem.
void draw_label(canvas& out, std::string_view label, vec2 centre, bool learned, double scale) {
  constexpr colour shade{10, 10, 10};
  constexpr colour light{109, 109, 109};
  constexpr double rise = 16;
  // The label's height above the centre grows with the cell, 16 at scale 1 and 32 at scale 2,
  // while the shift of the edge copies stays at 2.
  const auto pass = [&](double lower, colour fill) {
    text_style style = centred(font::font3, fill);
    style.scale = {scale, scale};
    out.text(label, centre + vec2{0, lower - rise * scale}, style);
  };
  pass(-2, learned ? light : shade);
  pass(2, learned ? shade : light);
  // The face goes last, over both edge copies. Light above and dark below make it look raised, and
  // the reverse makes it look cut in.
  pass(0, learned ? ink::white : colour{3, 3, 3});
}

void draw_description(canvas& out, std::string_view title, std::string_view text) {
  // A '#' breaks the line, so a title of two lines starts 6 higher to leave room above the text at
  // 630.
  const double title_y = title.find('#') == std::string_view::npos ? 600 : 594;
  out.shadowed_text(title, {182, title_y}, centred(font::font1, ink::heading), ink::parchment, {0, 2});
  out.shadowed_text(text, {182, 630}, centred(font::font2, ink::prose), ink::parchment, {0, 2});
}

}  // namespace

void gui_prokach::on_draw(canvas& out) const {
  window::on_draw(out);
  canvas board = out.from(pos);
  for (node_place place{page_}; shows(place); ++place.column) {
    for (place.row = 1; place.row <= skill_grid::rows; ++place.row) draw_node(board, place);
  }
  draw_page_buttons(board);
  if (selected_ && info_open_) draw_info(board, *selected_);
  draw_hero(board);
  // A node selected on another page shows no learn, rather than one outside the grid.
  if (selected_ && shows(*selected_) && animation_.playing()) draw_animation(board, *selected_);
}

void gui_prokach::draw_node(canvas& out, node_place place) const {
  const skill_node& node = global().skills[place];
  const vec2 centre = centre_of(place);
  if (node.proopen == pro_closed) {
    // A closed skill shows a lock, a closed characteristic node nothing at all.
    if (node.is_skill()) draw_cell(out, cell_locked, centre);
    return;
  }
  const bool learned = node.proopen == pro_learned;
  const int learned_cell = node.is_skill() ? cell_learned : stat_rows[node.protype].learned_cell;
  draw_cell(out, learned ? learned_cell : learned_cell + 1, centre);
  draw_face(out, place, learned, 1);
  if (!learned || !node.is_skill()) return;
  draw_cell(out, cell_overlay, centre);
  if (node.learnable()) out.sprite(sprite::spell_up, 0, centre + vec2{24, 20});
}

void gui_prokach::draw_face(canvas& out, node_place place, bool learned, double scale) const {
  const skill_node& node = global().skills[place];
  if (node.is_skill()) {
    // Spell numbers count from 1 and frames from 0.
    out.sprite(*skill_icons[global().char_], node.spell_number() - 1, centre_of(place),
               {.scale = {scale, scale}});
  } else {
    const std::string initials = initials_of(raised_by(node.protype), lang());
    draw_label(out, initials + "+" + std::to_string(node.pro), centre_of(place), learned, scale);
  }
}

void gui_prokach::draw_page_buttons(canvas& out) const {
  constexpr int first_plain_frame = 10;
  for (int button = 0; button < page_buttons; ++button) {
    const int leads_to = page_of_button(button);
    // Integer division turns a page's first column into a frame: 1, 4 and 7 give 0, 1 and 2. With
    // page 4 shown, its own button uses frame 1, and the next one, leading to 7, uses 2 + 10 = 12.
    out.sprite(sprite::gui_number2, leads_to / columns_shown + (leads_to == page_ ? 0 : first_plain_frame),
               page_button_centre(button) - sprite::gui_number2.box().centre());
  }
}

void gui_prokach::draw_info(canvas& out, node_place place) const {
  const skill_node& node = global().skills[place];
  out.fill({60, 624, 298, 694}, {193, 179, 115});
  // Selecting a closed node does not shut the panel, so one picked after an open node leaves the
  // strip blank.
  if (node.proopen == pro_closed) return;
  // Frame 1 is for a hero without points, for whom on_press_at() ignores the learn zone.
  if (node.learnable()) out.sprite(*accept_button[lang()], global().point > 0 ? 0 : 1, {128, 676});

  if (node.is_skill()) {
    const spell_row& row = row_of(spell_of(global().char_, node.spell_number()));
    draw_description(out, row.filled_in(row.title[lang()], node.prolevel),
                     row.filled_in(row.text[lang()], node.prolevel));
  } else {
    draw_description(out, stat_rows[node.protype].title[lang()], stat_rows[node.protype].text[lang()]);
  }

  // A node selected on another page keeps its text but gets no cell: at its column's offset the cell would
  // stand outside the grid, over the frame or the characteristics.
  if (!shows(place)) return;
  out.sprite(sprite::gui_inv_cell, 0, centre_of(place) - sprite::gui_inv_cell.box().centre());
  // Laid over the selection cell, which has just been drawn on top of what draw_node() painted.
  if (node.proopen == pro_learned) draw_cell(out, cell_overlay, centre_of(place));
}

void gui_prokach::draw_hero(canvas& out) const {
  const global_controll& hero = global();
  out.text(points_caption[lang()], {414, 114}, centred(font::font2, ink::dark_brown));
  out.text(std::to_string(hero.point), {414, 130}, centred(font::font3, {3, 87, 11}));
  out.text(std::string(level_caption[lang()]) + std::to_string(hero.level), {414, 84},
           centred(font::font1, {102, 14, 20}));

  // Rows and kinds advance together, so stat_rows has to keep the order of pro_kind from pro_at
  // on. The lookups by protype rely on the same order.
  for (int kind = pro_at; const stat_row& row : stat_rows) {
    const characteristic which = raised_by(static_cast<pro_kind>(kind++));
    out.text(stat_line(hero, which, lang()), {400, row.line_y},
             centred(font::font1, stat_colour(hero, which)));
  }
}

void gui_prokach::draw_animation(canvas& out, node_place place) const {
  // The swelling copy wears the face of a learned node, whatever the node's state. A size of 20
  // against the full 10 draws it at scale 2.
  if (animation_.swollen()) {
    draw_cell(out, cell_open, centre_of(place), animation_.scale());
    draw_face(out, place, true, animation_.scale());
    return;
  }
  for (int k = 0; const node_place beside : skill_grid::neighbours(place)) {
    // The flags in lit follow the order of neighbours(), so k must advance for each neighbour,
    // even one off the page. Testing shows() first would skip the increment there and light the
    // wrong sides.
    if (animation_.lit.at(k++) && shows(beside)) {
      draw_cell(out, cell_highlight, centre_of(beside), animation_.scale(), animation_.alpha());
    }
  }
}

}  // namespace mirefall
