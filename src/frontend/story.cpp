/*
 * Shows a story page for the current scene and leads on to the scene that follows it. A `book`
 * finds its row in `pages` once, when it is created, and keeps a pointer to it for drawing and for
 * the way out. A press only starts the darkness; the steps after it deepen the darkness and change
 * the scene when it is full. The page of death differs: it draws a random epitaph for its body
 * and, at medium difficulty, a row of gold and gifts for the hero's level.
 */
#include "frontend/story.h"

#include <array>
#include <string>

#include "catalogue/catalogue.h"
#include "core/arithmetic.h"
#include "core/class_template.h"
#include "core/music.h"
#include "frontend/career.h"
#include "frontend/scenery.h"
#include "media/fonts.h"
#include "media/inks.h"

namespace mirefall {

struct story_page {
  scene shown_in;
  scene next;
  phrase title;
  phrase body{};  ///< The page of death draws one of the epitaphs instead.
  // Indexed by language like the texts, English first: `book2` sets its English title at 24 and
  // leaves the Russian one at 30.
  bilingual<int> title_pitch{30, 30};
};

namespace {

constexpr double column = 246;
// Added to the darkness at each step, so a page takes about twenty steps to go black.
constexpr double fade_step = 0.05;

/// In the order of their pictures.
constexpr auto pages = std::to_array<story_page>({
    {.shown_in = scene::book1,
     .next = scene::charselect,
     .title = {"When the dragons came,#the world went up in smoke",
               "Пришли драконы,#и мир обратился в пепел"},
     .body = {"Three shadows spread their wings over the land.#"
              "Fields burned, then towns, then the very rivers,#"
              "until nothing was left but ashes and mire.#"
              "Kings hid in cellars. Knights took up knitting.#"
              "But in the last tavern that still had a roof#"
              "one brave warrior drained the last barrel,#"
              "learned who had burned down the brewery,#"
              "and rose, on the second try, from the bench.#"
              "There will be no turning back.",
              "Три тени раскинули крылья над землёй.#"
              "Сгорели поля, города и даже реки,#"
              "остались лишь пепел да трясина.#"
              "Короли попрятались, рыцари сказались больными.#"
              "Но в последней уцелевшей таверне#"
              "один храбрый воин осушил последнюю бочку,#"
              "узнал, кто спалил пивоварню, и встал.#"
              "Со второй попытки. Но назад он не повернёт."}},
    {.shown_in = scene::book2,
     .next = scene::menu,
     .title = {"It is a little late#for that potion now", "Пить зелья#уже поздновато"},
     .title_pitch = {24, 30}},
    {.shown_in = scene::book3,
     .next = scene::map,
     .title = {"The dragon is dead.#Hold your nose!", "Дракон повержен.#Зажмите нос!"},
     .body = {"Alive, he smelled of brimstone and old boots.#"
              "Death has done nothing to improve him.#"
              "The bards will sing of this day, from well upwind.",
              "При жизни он пах серой и старыми сапогами,#"
              "и смерть ему на пользу не пошла.#"
              "Барды воспоют этот день. С наветренной стороны."}},
    {.shown_in = scene::book4,
     .next = scene::map,
     .title = {"Oh, how nicely#the dragon fell!", "Ах, как красиво#упал дракон!"},
     .body = {"A stagger, a sigh, a slow turn on one claw,#"
              "and down he went, taking forty oaks along.#"
              "The owls applauded. The fairies wept.#"
              "Old woodcutters agree that nothing in this forest#"
              "has ever been felled with such grace.",
              "Качнулся, вздохнул, повернулся на когте#"
              "и рухнул, прихватив с собой сорок дубов.#"
              "Совы рукоплескали. Феи рыдали.#"
              "Старые лесорубы клянутся, что в этом лесу#"
              "ещё ничего не валили так изящно."}},
    {.shown_in = scene::book5,
     .next = scene::map,
     .title = {"The dragon has quite#lost his head", "Дракон совсем#потерял голову"},
     .body = {"They had been together for a thousand years,#"
              "and it took you one evening to part them.",
              "Они были неразлучны тысячу лет,#"
              "а вам хватило одного вечера,#"
              "чтобы их пути разошлись."}},
});

constexpr auto epitaphs = std::to_array<phrase>({
    {"Here lies a hero who was saving#the best things for later.",
     "Здесь лежит герой, который берёг#всё лучшее на потом."},
    {"The monsters will remember you fondly:#tender, and hardly any bones.",
     "Чудовища помянут вас добрым словом:#сочно и почти без костей."},
});

constexpr phrase accumulation_label{"Accumulation", "Накопления"};
constexpr phrase no_accumulation{"NO", "НЕТ"};

// Titles and bodies, which have several lines, pass a pitch of their own; the labels and numbers
// have one line and leave it at 0.
void write(canvas& out, std::string_view text, vec2 at, const font_face& face, colour fill = ink::prose,
           int line_pitch = 0) {
  out.shadowed_text(text, at,
                    {.font = &face, .alignment = align::centre, .fill = fill, .line_pitch = line_pitch},
                    ink::parchment, {-2, 2});
}

void open_book(game_world& stage) {
  stage.spawn<scenery>({}, sprite::book_background);
  stage.spawn<book>({column, 212});
}

}  // namespace

void build_opening_story(game_world& stage) {
  open_book(stage);
  start_menu_music(stage);
}

void build_closing_story(game_world& stage) {
  // The run ends before the book exists, so whatever the book reads of the hero is what the end of
  // the run has left.
  end_run(stage);
  open_book(stage);
}

void book::on_create() {
  // The scene must have a row in `pages`: with none, the search would give the end of the array
  // and `page_` would point at no page. The array is static, so the pointer stays valid for the
  // life of the book.
  page_ = &*std::ranges::find(pages, stage().current_scene(), &story_page::shown_in);
  picture = &sprite::book_art1;
  // The row's index is the picture's frame, so `book3`, the third row, shows frame 2. Moving a row
  // without its picture would mismatch the two.
  frame = static_cast<int>(page_ - pages.data());
  // Picked here and kept, not in `on_draw`, where the epitaph would change from one frame to the
  // next.
  body_ = stage().in_scene(scene::book2) ? dice().pick(epitaphs) : page_->body;
}

void book::on_press_anywhere() {
  // Any darkness above 0 sets `on_step` going. Later presses are ignored, as they would throw the
  // fade back to its start.
  if (darkness_ == 0) darkness_ = fade_step;
}

void book::on_step() {
  // At 0 nobody has pressed yet and the page stays. After a press the darkness goes 0.05, 0.10,
  // 0.15 and so on, and the scene changes only when it reaches 1, with the view fully black.
  if (darkness_ > 0 && approach(darkness_, 1, fade_step)) stage().go_to(page_->next);
}

void book::on_draw(canvas& out) const {
  // The picture comes first, so that the texts lie on it.
  game_entity::on_draw(out);
  write(out, page_->title[lang()], {column, 398}, font::font6, ink::heading, page_->title_pitch[lang()]);
  write(out, body_[lang()], {column, 472}, font::font2, ink::prose, 22);
  if (stage().in_scene(scene::book2) && global().difficulty == medium) draw_accumulation(out);
  out.sprite(sprite::book_click, lang(), {column, 722});
  // Last, so that the darkness covers the texts and the hint as well as the picture.
  out.fill_view(ink::black, darkness_);
}

void book::draw_accumulation(canvas& out) const {
  constexpr double row = 608;
  constexpr vec2 pitch{62, 0};
  constexpr vec2 to_number{0, 32};
  constexpr sprite_style small{.scale = {0.75, 0.75}};

  write(out, accumulation_label[lang()], {column, 544}, font::font4, ink::heading);
  const accumulation left = accumulation::of_level(global().lv[global().char_]);
  // No gold means that nothing is shown at all: the gifts are not looked at.
  if (left.gold == 0) return write(out, no_accumulation[lang()], {column, row - 20}, font::font4);

  // Gold and the gifts stand 62 apart, centred on the column. With two gifts the row starts at 246
  // - 62 = 184, and the gifts follow at 246 and 308. The division is done in doubles because an
  // odd number of gifts needs the half pitch: three start at 246 - 93 = 153.
  vec2 at = vec2{column, row} - pitch * (static_cast<double>(left.gifts.size()) / 2);
  out.sprite(sprite::gold, 1, at);
  write(out, std::to_string(left.gold), at + to_number, font::font2);
  for (const accumulation::gift& gift : left.gifts) {
    at += pitch;
    // Each gift must name a sheet that the catalogue knows, as the result is used without a test.
    const sheet_row& sheet = *find_sheet(gift.id.sheet);
    out.sprite(*sheet.sprite, gift.id.frame, at, small);
    // Only gifts of this type carry a count; the others show just their picture.
    if (sheet.type == item_zeliy) write(out, std::to_string(gift.count), at + to_number, font::font2);
  }
}

}  // namespace mirefall
