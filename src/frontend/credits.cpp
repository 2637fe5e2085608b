/*
 * Draws a table of credit lines that climb one pixel a step, during the slide-in as well as after
 * it. Two counters run side by side: the scroll moves at each step and sets the height of the
 * lines, while the beat moves by a timer and picks which of them show. Both return to zero
 * together, which starts the loop again.
 */
#include "frontend/credits.h"

#include <array>

#include "core/arithmetic.h"
#include "media/fonts.h"

namespace mirefall {
namespace {

constexpr int beats = 40;
constexpr int slow_beats = 15;
constexpr double list_top = -276;

constexpr colour role{255, 72, 56};
constexpr colour name = ink::white;

struct credit_line {
  colour fill;
  phrase text;
  int offset;
  int first_beat;
  // Inclusive, like the first. The table leaves beats 0 and 39 without lines, so the jump back
  // happens on an empty panel.
  int last_beat;
};

constexpr phrase contributors{"The Mirefall contributors", "Участники проекта Mirefall"};

constexpr auto credits = std::to_array<credit_line>({
    {role, {"Gamedesign", "Геймдизайн"}, 530, 1, 13},
    {name, contributors, 560, 2, 14},
    {name, {"and all who shared an idea", "и все, кто делился идеями"}, 580, 3, 15},
    {role, {"Programming", "Программирование"}, 620, 4, 16},
    {name, {"The contributors, with SDL", "Участники проекта и SDL"}, 650, 5, 17},
    {role, {"Lead artist", "Главный художник"}, 690, 6, 18},
    {name, {"The contributors, with librsvg", "Участники проекта и librsvg"}, 720, 7, 20},
    {role, {"Artist", "Художники"}, 760, 8, 22},
    {name, {"The makers of PT Serif, PT Sans", "Авторы шрифтов PT Serif,"}, 790, 9, 24},
    {name, {"and Vollkorn, our fonts", "PT Sans и Vollkorn"}, 810, 10, 25},
    {role, {"UI Design", "Дизайн интерфейса"}, 850, 10, 26},
    {name, contributors, 880, 11, 28},
    {role, {"Literary editor", "Литературный редактор"}, 920, 12, 29},
    {name, {"All who reported a typo", "Все, кто сообщал об опечатках"}, 950, 13, 30},
    {role, {"Composers", "Композиторы"}, 990, 14, 31},
    {name, {"abcMIDI, FluidSynth, SoX, Vorbis", "abcMIDI, FluidSynth, SoX, Vorbis"}, 1020, 15, 32},
    {name, {"and the TimGM6mb soundfont", "и банк звуков TimGM6mb"}, 1040, 16, 33},
    {role, {"Testing", "Тестирование"}, 1080, 17, 34},
    {name, {"GoogleTest and Benchmark,", "GoogleTest и Benchmark,"}, 1110, 18, 35},
    {name, {"one tireless bot", "один неутомимый бот"}, 1130, 19, 36},
    {name, {"and every fallen hero", "и каждый павший герой"}, 1150, 20, 37},
    {role, {"Thank you for playing!", "Спасибо за игру!"}, 1190, 21, 38},
});

}  // namespace

void about_us::on_open() {
  picture = &sprite::about_us;
  frame = lang();
  pos.x = -view_width;
  start(timer::next_beat, 10);
}

void about_us::on_timer(int /*timer*/) {
  // The beat is read before it moves on, so beats 1 to 15 last 35 frames and beats 16 to 39 last
  // 25.
  start(timer::next_beat, beat_ < slow_beats ? 35 : 25);
  if (++beat_ == beats) beat_ = scroll_ = 0;
}

void about_us::on_press_at(vec2 point) {
  if (clicked(stage(), close_zone, point)) destroy();
}

void about_us::on_step() {
  approach(pos.x, place.x, 24);
  ++scroll_;
}

void about_us::on_draw(canvas& out) const {
  out.sprite(sprite::about_us_back, frame, pos);
  // An exact match, so the slide has to end on the very target. The lines go over the back and
  // under what the window itself draws.
  if (pos.x == place.x) draw_lines(out);
  window::on_draw(out);
}

void about_us::draw_lines(canvas& out) const {
  for (const credit_line& line : credits) {
    if (beat_ < line.first_beat || beat_ > line.last_beat) continue;
    // With the scroll at 10 the first line stands at -276 + 530 - 10 = 244, below pos; with the
    // scroll at 465 it stands at -211, above it.
    out.text(line.text[lang()], pos + vec2{0, list_top + line.offset - scroll_},
             {.font = &font::font4, .alignment = align::centre, .fill = line.fill});
  }
}

}  // namespace mirefall
