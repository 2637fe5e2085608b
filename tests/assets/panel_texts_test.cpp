// Shows the game's texts where a player meets them, and measures them with the real fonts.
#include <SDL_ttf.h>

#include <fstream>
#include <set>

#include "core/message.h"
#include "core/recipes.h"
#include "dungeon/item_find.h"
#include "dungeon/quest_open.h"
#include "dungeon/shop.h"
#include "frontend/difficulty_panel.h"
#include "frontend/dungeon_panel.h"
#include "frontend/hero_window.h"
#include "frontend/world_map.h"
#include "hero/hud.h"
#include "hero/status.h"
#include "media/fonts.h"
#include "meta/guid.h"
#include "meta/progress.h"
#include "platform/sdl/sdl.h"
#include "platform/sdl/typesetter.h"
#include "screens/gui_craft.h"
#include "shop/gui_magazin.h"
#include "skills/gui_prokach.h"
#include "support/spell_fixture.h"

namespace mirefall {
namespace {

namespace fs = std::filesystem;

/// The part of a picture that is there to be written on, measured from the picture's origin.
struct field {
  const sprite_sheet* sheet;
  rect area;
};

class panel_texts;

// One parameter of the suite. `show` is run for the variants 0 to variants - 1, and the texts that
// touch one of the fields are measured.
struct panel_case {
  const char* name;
  int variants;
  void (panel_texts::*show)(int variant);  ///< From 0.
  std::vector<field> fields;

  // The suite takes its test names from this, so a name must be unique and made of letters, digits
  // and underscores.
  friend void PrintTo(const panel_case& each, std::ostream* out) { *out << each.name; }
};

// Each test case shows its panel through run(), which sets the stage, calls the case's show method
// and measures the picture. The show methods are public because all_panels() takes their addresses
// from outside. One whose texts replace each other must call measure() itself, as run() sees just
// what is left at the end.
class panel_texts : public spell_test, public testing::WithParamInterface<panel_case> {
 public:
  void show_spell(int variant) {
    // Spells and classes count from 1, and each class has spells_per_class spells in a row:
    // variant 0 is spell 1 of class 1, and variant spells_per_class is the first spell of class 2.
    const auto spell = static_cast<spell_id>(variant + 1);
    global.char_ = static_cast<hero_class>(variant / spells_per_class + 1);
    skill_node& node = global.skills[skill_grid::start];
    node.protype = static_cast<pro_kind>(pro_skill1 + number_of(spell) - 1);
    node.prolevel = highest_spell_level;
    select_first_node();
  }

  void show_stat_node(int variant) {
    global.skills[skill_grid::start].protype = static_cast<pro_kind>(pro_at + variant);
    select_first_node();
  }

  // Each row's text takes the place of the one before, so it is measured straight after its tap.
  void show_recipes(int variant) {
    stage.open_crafting(static_cast<craft_mode>(variant));
    for (int page = 1; page <= recipe_pages; ++page) {
      for (int row = 0; row < recipes_per_page; ++row) {
        tap(the<gui_craft>(), gui_craft::row_zone(row));
        measure();
      }
      tap(the<gui_craft>(), gui_craft::next_page_zone);
    }
  }

  void show_offer(int variant) { stage.spawn<quest_open>({}, static_cast<challenge_id>(variant + 1)); }

  void show_dungeon(int variant) {
    global.dg = static_cast<dungeon_number>(variant + 1);
    const auto& panel = stage.spawn<dunginfo>(dunginfo::place);
    // Waits for the full size, as show_challenge goes on to tap a row of this panel.
    wait_until([&] { return panel.grown(); });
  }

  void show_challenge(int variant) {
    // The division finds the challenge's dungeon: variants 0 to challenges_per_dungeon - 1 belong
    // to dungeon 1, the next one opens dungeon 2.
    show_dungeon(variant / challenges_per_dungeon);
    tap(the<dunginfo>(), dunginfo::row_zone(static_cast<challenge_id>(variant + 1)));
  }

  void show_lessons(int variant) {
    global.guid.at(variant + 1) = false;
    stage.show_guide(static_cast<guide_chain>(variant + 1));
    // Measures the chain page by page until the guide is gone. The second check is needed because
    // the guide may have left during the wait, and the<guid>() needs one to tap.
    while (stage.exists<guid>()) {
      wait(5);
      measure();
      if (stage.exists<guid>()) tap(the<guid>(), guid::next_zone);
    }
  }

  void show_hint(int variant) {
    global.guid.fill(false);
    stage.show_hint(static_cast<hint_kind>(variant));
  }

  void show_popup(int variant) {
    stage.show_achievement(static_cast<achievement>(variant + 1));
    wait_until([&] { return !texts().empty(); });
  }

  void show_tile(int variant) {
    auto& panel = stage.spawn<progress>({});
    wait(20);
    // Clears the tiles that the panel made itself, so that the variant's tile is the one measured.
    // It must come before the spawn, or the new tile would go too and leave `tile` dangling.
    stage.destroy_all<progress_achivment>();
    const auto& tile = stage.spawn<progress_achivment>({}, panel, the<progress_scroll>(),
                                                       static_cast<achievement>(variant + 1));
    const auto reached = [&] { return tile.pos.y < 700; };
    press(the<progress_scroll>().pos);
    // Drags the scroll down 10 at a time until the tile has risen above 700. The bound on the
    // finger ends the loop if the tile never gets there.
    for (vec2 finger = the<progress_scroll>().pos; !reached() && finger.y < view_height; finger.y += 10) {
      move(finger);
    }
    release();
    press(tile.pos);
  }

  void show_status(int variant) {
    level({"@"});
    give_status(stage, static_cast<status_kind>(variant), 10);
    // The finger stays down while the text is measured; the next run() lifts it.
    press(status_help::spot);
  }

  void show_story(int variant) {
    // The second book stands twice because force() gets 1 for variant 1 and 0 for variant 2, which
    // shows both of its forms. The "stories" case must not ask for more variants than there are
    // pages, or at() throws.
    constexpr std::array pages{scene::book1, scene::book2, scene::book2,
                               scene::book3, scene::book4, scene::book5};
    force(0, 1, variant % 2);  // The epitaph.
    stage.enter(pages.at(variant));
  }

  void show_class(int variant) {
    global.char_ = static_cast<hero_class>(variant + 1);
    stage.spawn<select_windows>(select_windows::place);
    wait_until([&] { return !texts().empty(); });
  }

  void show_difficulty(int variant) {
    const auto& panel = stage.spawn<difficulty_panel>(difficulty_panel::place);
    // Variant 0 measures the panel as it opens, and each further variant is one more tap on the
    // right arrow.
    for (int turn = 0; turn < variant; ++turn) {
      tap(panel, difficulty_panel::right_arrow_zone);
      wait(5);
    }
  }

  void show_pause(int /*variant*/) { stage.open_pause(); }

  // Brings up the question in four ways: starting when a level beyond the first is on record,
  // finding a sword with a full bag, and tapping the H with no enemies counted, outside a
  // challenge and within one.
  void show_question(int variant) {
    if (variant == 0) {
      global.dunge = 2;
      tap(stage.spawn<difficulty_panel>(difficulty_panel::place), difficulty_panel::start_zone);
    } else if (variant == 1) {
      level({"@"});
      fill_bag();
      stage.spawn<bag_find>(hero().pos, item_weapon, sword);
    } else {
      level({"@H"}, variant == 2 ? no_challenge : challenge_rat_hunt);
      ctrl().enemycol = 0;
      tap_tile(1, 0);
    }
    wait_until([&] { return stage.exists<message>(); });
  }

  // Brings up the notice in four ways: a spell without mana, a recipe that a new hero tries to
  // create, and two purchases in the shop.
  void show_notice(int variant) {
    if (variant == 0) {
      global.mana = 0;
      level({"@"});
      tap_button(global.spell_in(1));
    } else if (variant == 1) {
      stage.open_crafting(smith_mode);
      tap(the<gui_craft>(), gui_craft::row_zone(0));
      tap(gui_craft::create_zone.corner() + vec2{60, 25});
    } else {
      force(npc_potion_merchant, npc_alchemist, npc_equipment_merchant);
      level({"@s"});
      fill_bag();
      // Both purchases meet a full bag. They differ in the gold alone, 0 for variant 2 and 9999
      // for variant 3.
      global.gold = variant == 2 ? 0 : 9999;
      stage.open_shop(the<shop>());
      wait(30);
      tap(the<gui_magazin>(), gui_magazin::goods_zone(1));
      tap(the<gui_magazin>(), gui_magazin::buy_zone);
    }
  }

 protected:
  /// Shows a variant on an empty stage, and returns how many texts it wrote in the case's fields.
  int run(int variant, language lang) {
    // The variant before may have ended in a press, as show_status and show_tile do.
    release();
    new_hero(voin);
    stage.enter(scene::startup, [] {});
    global.lang = lang;
    measured_ = 0;
    wait(1);
    (this->*GetParam().show)(variant);
    wait(1);
    // Adds to what the show method has measured itself, so the count covers the whole variant.
    measure();
    return measured_;
  }

 private:
  static constexpr item_id sword{sheet::weapon, 0};

  // The loop ends because each sword takes up a cell of its own.
  void fill_bag() {
    while (global.items.first_empty_cell()) global.items.add(sword);
  }

  // The caller must have set up the start node before this. The tap waits until the window has
  // stopped sliding, since the node's place on the screen is reckoned from the window's.
  void select_first_node() {
    stage.open_skills();
    const auto& window = the<gui_prokach>();
    wait_until([&] { return !window.sliding(); });
    tap(in_view(window) + window.centre_of(skill_grid::start));
  }

  /// A text belongs to a field if it is drawn after the field's picture and touches the field.
  void measure() {
    // Filled while the picture is walked in drawing order, so a text meets only the fields of
    // pictures beneath it. A field moves with its picture: {-118, -36, 118, 24} on a picture at
    // (240, 100) becomes {122, 64, 358, 124}. Scale is not reckoned in.
    std::vector<rect> areas;
    for (const draw_command& command : stage.picture()) {
      if (const auto* picture = std::get_if<sprite_command>(&command)) {
        for (const field& each : GetParam().fields) {
          if (each.sheet == picture->sheet) areas.push_back(each.area + picture->at);
        }
      } else if (const auto* text = std::get_if<text_command>(&command)) {
        for (const rect& area : areas) expect_within(area, *text);
      }
    }
  }

  void expect_within(const rect& area, const text_command& text) {
    const rect ink = type_.bounds(text);
    // A text elsewhere on the screen is neither judged nor counted, which is how run() can come to
    // 0.
    if (!ink.overlaps(area)) return;
    ++measured_;
    // The furthest that the ink sticks out on one of the four sides. Ink from 40 to 380 in an area
    // from 34 to 372 gives 8 and fails; ink that just reaches the edge gives 0 and passes.
    const double excess = std::max(
        {area.left - ink.left, ink.right - area.right, area.top - ink.top, ink.bottom - area.bottom});
    EXPECT_LE(excess, 0) << text.text;
  }

  typesetter type_{asset_folder::locate()};
  int measured_ = 0;
};

TEST_P(panel_texts, fit_their_fields_in_both_languages) {
  for (const language lang : {english, russian}) {
    for (int variant = 0; variant < GetParam().variants; ++variant) {
      // Without this a panel that never opened, or a field in the wrong place, would pass with
      // nothing measured.
      EXPECT_GT(run(variant, lang), 0) << "variant " << variant << " wrote nothing";
    }
  }
}

// The areas are reckoned from each picture's origin, so those of pictures with an inner origin
// have negative sides. The number of variants must suit the show method: where that adds 1 to the
// variant, the count is the last value itself, as with chain_crafting; where it casts from 0, it
// is the last value plus 1, as with hard + 1.
std::vector<panel_case> all_panels() {
  using show = panel_texts;
  const field skill_info{&sprite::gui_prokach, {28, 590, 336, 684}};
  const rect message_text{34, 70, 372, 144};
  return {
      {"spells", class_count * spells_per_class, &show::show_spell, {skill_info}},
      {"stat_nodes", pro_re, &show::show_stat_node, {skill_info}},
      {"recipes", 2, &show::show_recipes, {{&sprite::gui_craft, {36, 636, 344, 712}}}},
      {"offers", challenge_count, &show::show_offer, {{&sprite::quest_open, {-176, -140, 176, 120}}}},
      {"dungeons",
       dungeon_count,
       &show::show_dungeon,
       {{&sprite::dunginfo, {-180, -100, 180, -38}}, {&sprite::dungquest, {-132, -18, 90, 18}}}},
      {"challenges",
       challenge_count,
       &show::show_challenge,
       {{&sprite::dungquest_open, {-190, 30, 190, 262}}}},
      {"lessons", chain_crafting, &show::show_lessons, {{&sprite::guid, {-164, -90, 170, 22}}}},
      {"hints", hint_items_setup + 1, &show::show_hint, {{&sprite::help_panel, {-164, -38, 164, 38}}}},
      {"popups", achievement_count, &show::show_popup, {{&sprite::achiv_svitok, {-118, -36, 118, 24}}}},
      {"tiles", achievement_count, &show::show_tile, {{&sprite::gui_scroll, {-160, -46, 160, 46}}}},
      {"statuses", effect_resist + 1, &show::show_status, {{&sprite::help_panel, {-100, -38, 164, 38}}}},
      {"stories", 6, &show::show_story, {{&sprite::book_background, {56, 390, 436, 700}}}},
      {"classes", class_count, &show::show_class, {{&sprite::select_windows, {10, -178, 210, -94}}}},
      {"difficulties",
       hard + 1,
       &show::show_difficulty,
       {{&sprite::difficulty, {-62, -100, 62, -58}}, {&sprite::difficulty, {-112, -22, 112, 76}}}},
      {"pause", 1, &show::show_pause, {{&sprite::gui_pause, {-130, 98, 122, 188}}}},
      {"questions", 4, &show::show_question, {{&sprite::message, message_text}}},
      {"notices", 4, &show::show_notice, {{&sprite::message2, message_text}}},
  };
}

INSTANTIATE_TEST_SUITE_P(all, panel_texts, testing::ValuesIn(all_panels()),
                         testing::PrintToStringParamName());

// Checks that the verdict, a text of its own, seems to continue the second line of the level gate.
// It finds the two by their shape in the picture, so both must be drawn one right after the other.
class challenge_details : public game_test {
 protected:
  challenge_details() { new_hero(voin); }

  /// The texts of the level gate and of its verdict, which follows it.
  std::pair<text_command, text_command> gate_and_verdict() {
    std::vector<text_command> written;
    for (const draw_command& command : stage.picture()) {
      if (const auto* text = std::get_if<text_command>(&command)) written.push_back(*text);
    }
    const auto gate =
        std::ranges::adjacent_find(written, [](const text_command& gate, const text_command& next) {
          return gate.text.ends_with(":") && next.text.starts_with("#");
        });
    if (gate == written.end()) throw std::logic_error("no level gate drawn");
    // Copies, because `written` ends with this call.
    return {*gate, *(gate + 1)};
  }

  /// Where the verdict's word begins, and where a space after the colon of the gate's second line ends.
  std::pair<double, double> word_and_colon() {
    // With the gate "ab#cd:" and the verdict "#   ok", `line` is "cd: " and `indent` the three
    // spaces before the word. The verdict's own leading mark takes it down to the gate's second
    // line, so the two texts must start at the same height.
    const auto [gate, verdict] = gate_and_verdict();
    const std::string line = gate.text.substr(gate.text.find('#') + 1) + " ";
    const std::string indent = verdict.text.substr(1, verdict.text.find_first_not_of(' ', 1) - 1);
    EXPECT_EQ(verdict.at.y, gate.at.y);
    return {verdict.at.x + type_.width(indent, font::font2), gate.at.x + type_.width(line, font::font2)};
  }

  typesetter type_{asset_folder::locate()};
};

TEST_F(challenge_details, an_offer_puts_its_verdict_a_space_after_the_colon) {
  for (const language lang : {english, russian}) {
    global.lang = lang;
    for (const challenge_id challenge : {challenge_rat_hunt, challenge_titans1}) {
      SCOPED_TRACE(testing::Message() << "language " << lang << ", challenge " << challenge);
      stage.enter(scene::startup, [] {});
      stage.spawn<quest_open>({}, challenge);
      wait(1);
      const auto [word, colon] = word_and_colon();
      EXPECT_EQ(word, colon);
    }
  }
}

TEST_F(challenge_details, the_world_maps_sheet_puts_its_verdict_a_space_after_the_colon) {
  for (const language lang : {english, russian}) {
    global.lang = lang;
    for (const challenge_id challenge : {challenge_gardener, static_cast<challenge_id>(7)}) {
      SCOPED_TRACE(testing::Message() << "language " << lang << ", challenge " << challenge);
      stage.enter(scene::map);
      tap(worldmap_dungeon::place(dark_forest));
      // exists() comes first, as the panel may not be there yet when the<dunginfo>() asks for it.
      wait_until([&] { return stage.exists<dunginfo>() && the<dunginfo>().grown(); });
      tap(the<dunginfo>(), dunginfo::row_zone(challenge));
      wait(1);
      const auto [word, colon] = word_and_colon();
      EXPECT_EQ(word, colon);
    }
  }
}

/// Every character that stands between double quotes in the game's sources.
std::set<char32_t> quoted_characters() {
  std::set<char32_t> found;
  for (const auto& entry : fs::recursive_directory_iterator(MIREFALL_GAME_SOURCES)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path());
    for (std::string line; std::getline(file, line);) {
      // Starts afresh on each line, so an odd quote spoils no more than the rest of its line.
      bool quoted = false;
      // A path is the standard library's one way to decode UTF-8.
      for (const char32_t letter : fs::path(std::u8string(line.begin(), line.end())).u32string()) {
        // The opening quote is counted as a character and the closing one is not. Escapes are
        // taken as they are spelt: "\n" gives a backslash and an n.
        if (letter == '"') quoted = !quoted;
        if (quoted) found.insert(letter);
      }
    }
  }
  return found;
}

TEST(fonts, have_every_character_that_the_game_writes) {
  const std::set<char32_t> characters = quoted_characters();
  // Fails if the sources were not found or not decoded, when the loops below would have little or
  // nothing to check.
  ASSERT_TRUE(characters.contains(U'ё'));
  const asset_folder assets = asset_folder::locate();
  // SDL_ttf must be started before a font is opened and must outlast the fonts, so this stands
  // outside the loop though nothing else uses it.
  const typesetter starts_the_font_library(assets);
  for (const font_face* face : font::all) {
    const sdl_ptr<TTF_Font, TTF_CloseFont> font(
        checked(TTF_OpenFont(assets.file_of(*face).c_str(), face->size), "load a font"));
    for (const std::uint32_t character : characters) {
      EXPECT_TRUE(TTF_GlyphIsProvided32(font.get(), character)) << face->name << " lacks " << character;
    }
  }
}

}  // namespace
}  // namespace mirefall
