/*
 * Checks the item catalogue against itself: which pairs of sheet and frame are items, how their
 * texts read in two languages and three windows, and what they cost. The helpers turn texts back
 * into data: letters_of counts the alphabets in a text, and read_line takes an equipment line
 * apart into sums and a power, which a test then compares with the item's row. Known exceptions
 * stand in lists that are checked both ways, so a listed line that comes to tell the truth fails
 * as much as an unlisted one that does not. The totals of 547 items and 500 pieces of equipment
 * are fixed here and change with the sheets.
 */
#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace mirefall {
namespace {

// The parameter must be unsigned: where char is signed, the bytes of a Cyrillic letter are
// negative, and every one of them would pass as less than 0x80. An empty text counts as ASCII, so
// the caller checks for emptiness by itself.
bool is_ascii(std::string_view text) {
  return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

// Digits, spaces and punctuation of ASCII are in none of the three counts, so all three may be
// zero for a text that is not empty.
struct letter_count {
  int latin = 0;
  int cyrillic = 0;
  int other = 0;  ///< Any character beyond ASCII that is no Cyrillic one.
};

/// Counts by code point, since many Latin and Cyrillic capitals look alike.
letter_count letters_of(std::string_view text) {
  // The bounds of Unicode's basic Cyrillic block, both included. They also take in the letter ё at
  // 0x451, which lies outside the run from А to я.
  constexpr char32_t first_cyrillic = 0x400;
  constexpr char32_t last_cyrillic = 0x4FF;
  letter_count count;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
      // Setting this bit turns A to Z into a to z and moves no other ASCII character into that
      // range, so one comparison serves both cases.
      const auto lower = static_cast<unsigned char>(lead | 0x20);
      count.latin += lower >= 'a' && lower <= 'z' ? 1 : 0;
      ++at;
      continue;
    }
    // The lead byte of a UTF-8 sequence tells its length: from 0xF0 on four bytes, from 0xE0 on
    // three, below that two. The text is taken to be valid UTF-8; a stray continuation byte would
    // be read as the lead of two.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // Keeps only the payload bits of the lead byte: five for a length of two, four for three,
    // three for four. For the Cyrillic А, bytes 0xD0 0x90, this leaves 0x10; the loop shifts it by
    // six and adds 0x10, which makes 0x410.
    char32_t point = lead & (0x3F >> (length - 1));
    // The second condition stops at the end of the text if the last sequence is cut short.
    for (std::size_t next = 1; next < length && at + next < text.size(); ++next) {
      point = point << 6 | (static_cast<unsigned char>(text[at + next]) & 0x3F);
    }
    // The choice yields the counter itself, not a copy, so the increment reaches the field.
    ++(point >= first_cyrillic && point <= last_cyrillic ? count.cyrillic : count.other);
    at += length;
  }
  return count;
}

/// Its Russian line has always ended in "(4lv)", the one Latin word in a Russian text.
constexpr item_id level_mark_row{sheet::ring4, 0};
// The letters l and v. The digit and the brackets around them are ASCII too, but no letters.
constexpr int level_mark_letters = 2;

/// The item texts' words for the sums, in both languages. A few lines say "RE" for resistance, and the
/// Russian lines of the crafted things at frame 7 "ЗЩ" for durability.
constexpr auto sum_words = std::to_array<std::pair<std::string_view, int item_bonus::*>>({
    {"AT", &item_bonus::atk},
    {"AR", &item_bonus::brn},
    {"ST", &item_bonus::atp},
    {"DR", &item_bonus::dfp},
    {"EN", &item_bonus::enp},
    {"IN", &item_bonus::inp},
    {"AG", &item_bonus::agp},
    {"RS", &item_bonus::rep},
    {"RE", &item_bonus::rep},
    {"АТ", &item_bonus::atk},
    {"БР", &item_bonus::brn},
    {"СЛ", &item_bonus::atp},
    {"СТ", &item_bonus::dfp},
    {"ЗЩ", &item_bonus::dfp},
    {"ЭН", &item_bonus::enp},
    {"ИН", &item_bonus::inp},
    {"ЛВ", &item_bonus::agp},
    {"СП", &item_bonus::rep},
});

/// Every wording of a power that some line uses, misspellings and all.
constexpr auto power_words = std::to_array<std::pair<std::string_view, item_special>>({
    {"Chance to pull health", spec_drain_hp},
    {"Chance of pull health", spec_drain_hp},
    {"Шанс вытянуть здоровье", spec_drain_hp},
    {"Шанс вытянуть жизни", spec_drain_hp},
    {"Chance of pull mana", spec_drain_mana},
    {"Chance to pull mana", spec_drain_mana},
    {"Шанс вытянуть ману", spec_drain_mana},
    {"Chance of stun", spec_stun},
    {"Chance to stun", spec_stun},
    {"Шанс оглушения", spec_stun},
    {"Шанс оглушить", spec_stun},
    {"Fire damage", spec_fire},
    {"Fire Damage", spec_fire},
    {"Урон огнем", spec_fire},
    {"урон огнем", spec_fire},
    {"Урон огнём", spec_fire},
    {"Poison damage", spec_poison},
    {"Chance of poisoning", spec_poison},
    {"Урон ядом", spec_poison},
    {"Шанс отравления", spec_poison},
    {"Cold damage", spec_cold},
    {"Frost damage", spec_cold},
    {"Урон холодом", spec_cold},
    {"Potions stronger", spec_potion_boost},
    {"Зелья сильнее", spec_potion_boost},
    {"Double gold", spec_double_gold},
    {"Двойное золото", spec_double_gold},
    {"Against undead", spec_anti_undead},
    {"Против нежити", spec_anti_undead},
    {"Против нежети", spec_anti_undead},
    {"Дополнительный урон по нежити", spec_anti_undead},
    {"Protection from fire", spec_fire_guard},
    {"Fire protection", spec_fire_guard},
    {"Защита от огня", spec_fire_guard},
    {"Protection from poison", spec_poison_guard},
    {"Защита от яда", spec_poison_guard},
    {"Protection from cold", spec_cold_guard},
    {"Protection cold", spec_cold_guard},
    {"Защита от холода", spec_cold_guard},
    {"Protection from undead", spec_undead_guard},
    {"Защита от нежити", spec_undead_guard},
    {"Chance to rise again", spec_rise_again},
    {"Chance to rise", spec_rise_again},
    {"Шанс воскреснуть", spec_rise_again},
    {"Protection from physical damage", spec_physical_guard},
    {"Защита от физического урона", spec_physical_guard},
    {"Защита от физический урон", spec_physical_guard},
    {"Additional damage", spec_extra_damage},
    {"Дополнительный урон", spec_extra_damage},
    {"Goods cheaper", spec_discount},
    {"Товары дешевле", spec_discount},
    {"Health regeneration", spec_hp_regen},
    {"Regeneration health", spec_hp_regen},
    {"Регенерация здоровья", spec_hp_regen},
    {"Регенерация здоровья(4lv)", spec_hp_regen},
    {"Mana regeneration", spec_mana_regen},
    {"Регенерация маны", spec_mana_regen},
    {"Регинерация маны", spec_mana_regen},
    {"Protection from stun", spec_stun_guard},
    {"Protection from Stun", spec_stun_guard},
    {"Protection stun", spec_stun_guard},
    {"Защита от оглушения", spec_stun_guard},
    {"Защита от оглушеня", spec_stun_guard},
    {"Damage electricity", spec_lightning},
    {"Урон электричеством", spec_lightning},
    {"Chance of bleeding", spec_bleeding},
    {"Шанс кровотечения", spec_bleeding},
    {"Chance to silence", spec_silence},
    {"Шанс молчания", spec_silence},
});

/// What an equipment line says its item gives.
struct stated {
  // Entries with the same word add up, and so do those of two words for one sum, such as RS and
  // RE.
  item_bonus bonus;
  std::optional<item_special> power = spec_none;  ///< Nothing for words that name no power.
  int entries = 0;                                ///< Of the abbreviations above.
  int colons = 0;                                 ///< There is one in every entry, known or not.

  // Compares the counts along with the bonus and the power. Two languages therefore agree only if
  // they also have equally many entries and colons, even where a word is unknown in both.
  bool operator==(const stated&) const = default;
};

/// A line is "AT: +15; ST: +1", optionally followed by '#' and a power; or the power alone.
stated read_line(std::string_view line) {
  constexpr std::string_view colon = ": ";
  const std::size_t hash = line.find('#');
  std::string_view stats = line.substr(0, hash);
  std::string_view power = hash == std::string_view::npos ? std::string_view{} : line.substr(hash + 1);
  // With neither '#' nor a colon the whole line is the power: "Double gold" starts out as stats
  // and changes places with the empty power.
  if (hash == std::string_view::npos && stats.find(colon) == std::string_view::npos) std::swap(stats, power);

  stated said;
  for (const auto& [word, sum] : sum_words) {
    const std::string key = std::string(word) + std::string(colon);
    for (std::size_t at = stats.find(key); at != std::string_view::npos; at = stats.find(key, at + 1)) {
      // An abbreviation counts only at the start or after a space, so the tail of a longer word is
      // not read as an entry. The semicolon is not asked for, and "ЛВ: +3 СП: +2" still gives two
      // entries.
      if (at > 0 && stats[at - 1] != ' ') continue;
      // Steps over the sign. In "AT: +15; ST: +1" the key "AT: " is four bytes long, so the sign
      // is at 4 and the digits start at 5; they build 1, then 15, and the semicolon ends the
      // number.
      std::size_t digit = at + key.size() + 1;
      int amount = 0;
      for (; digit < stats.size() && stats[digit] >= '0' && stats[digit] <= '9'; ++digit) {
        amount = amount * 10 + (stats[digit] - '0');
      }
      // Only a minus turns the amount round; any other character in the sign's place counts as a
      // plus.
      said.bonus.*sum += stats[at + key.size()] == '-' ? -amount : amount;
      ++said.entries;
    }
  }
  // Counts colons without regard to the word before them. An abbreviation missing from the table
  // leaves fewer entries than colons, which is how the caller notices it.
  for (std::size_t at = stats.find(colon); at != std::string_view::npos; at = stats.find(colon, at + 1)) {
    ++said.colons;
  }
  if (!power.empty()) {
    const auto named =
        std::ranges::find(power_words, power, &std::pair<std::string_view, item_special>::first);
    // The wording must match in full, capitals included. An unknown one gives nullopt, which
    // equals no power, not even spec_none, so it cannot pass for a line without a power.
    said.power = named != power_words.end() ? std::optional(named->second) : std::nullopt;
  }
  return said;
}

/// The lines that have never told what their items grant, in numbers or in power. Players know them so.
constexpr auto misstated = std::to_array<item_id>({
    {sheet::weapon3, 8},  {sheet::weapon5, 5}, {sheet::armor2, 12},  {sheet::armor3, 18},
    {sheet::shlem, 13},   {sheet::shlem, 22},  {sheet::shlem2, 18},  {sheet::shlem3, 5},
    {sheet::shlem4, 6},   {sheet::shlem4, 10}, {sheet::shlem4, 12},  {sheet::shlem_craft, 7},
    {sheet::ojerel, 12},  {sheet::ojerel, 17}, {sheet::ojerel2, 2},  {sheet::ojerel2, 8},
    {sheet::ojerel2, 11}, {sheet::ojerel4, 4}, {sheet::perchat2, 3}, {sheet::perchat2, 10},
});

/// And the two that only the shop words amiss.
constexpr auto misstated_in_shop = std::to_array<item_id>({{sheet::ojerel2, 9}, {sheet::perchat3, 9}});

// A template because the two lists differ in length, and the length is part of an array's type.
template <std::size_t N>
bool is_listed(const std::array<item_id, N>& list, item_id id) {
  return std::ranges::find(list, id) != list.end();
}

TEST(catalogue, the_rows_are_exactly_the_547_items_of_the_sheets) {
  int listed = 0;
  for (const sheet_row& row : all_sheets()) {
    // Compares addresses: the lookup must hand out the table's own row, not an equal one
    // elsewhere.
    EXPECT_EQ(find_sheet(row.sheet), &row);
    for (int index = 0; index < row.items; ++index, ++listed) {
      EXPECT_NE(find_item(row.item(index)), nullptr) << row.sprite->name << ' ' << index;
    }
  }
  int found = 0;
  // The first loop shows that each listed item has a row; this sweep shows that no other pair in
  // its range has one. It starts at -1 to take in negative numbers, and goes past the last sheet
  // and frame in use. A sheet numbered 200 or more, or a frame of 50 or more, would need wider
  // bounds.
  for (int number = -1; number < 200; ++number) {
    for (int frame = -1; frame < 50; ++frame) found += find_item({number, frame}) != nullptr ? 1 : 0;
  }
  EXPECT_EQ(listed, 547);
  EXPECT_EQ(found, 547);
}

TEST(catalogue, every_text_is_in_its_own_alphabet_and_at_most_two_lines) {
  for (const sheet_row& row : all_sheets()) {
    for (int index = 0; index < row.items; ++index) {
      for (const language lang : {english, russian}) {
        for (const wording window : {wording::tooltip, wording::shop, wording::crafting}) {
          const auto [name, line] = text_of(row.item(index), lang, window);
          SCOPED_TRACE(testing::Message() << row.sprite->name << ' ' << index << ": " << name);
          EXPECT_FALSE(name.empty() || line.empty());
          // Works both ways: an English name may hold nothing beyond ASCII, and a Russian one must
          // hold something beyond it.
          EXPECT_EQ(is_ascii(name), lang == english);
          EXPECT_EQ(is_ascii(line), lang == english);
          const letter_count in_name = letters_of(name);
          const letter_count in_line = letters_of(line);
          EXPECT_EQ(in_name.other + in_line.other, 0);
          if (lang == russian) {
            // A Latin A among Cyrillic letters looks right on the screen and passes the check
            // above, so only this count finds it.
            EXPECT_EQ(in_name.latin, 0);
            EXPECT_EQ(in_line.latin, row.item(index) == level_mark_row ? level_mark_letters : 0);
          }
          // A '#' breaks the text into two lines. The shop shows names on a single line and so
          // allows none in them.
          EXPECT_LE(std::ranges::count(name, '#'), window == wording::shop ? 0 : 1);
          EXPECT_LE(std::ranges::count(line, '#'), 1);
        }
      }
    }
  }
}

// Reads each equipment line back and compares it with the item's row, for every window. Potions
// and materials are passed over, since they fit no slot and their texts follow no such pattern.
TEST(catalogue, every_line_tells_what_its_item_grants_but_twenty_that_never_did) {
  static_assert(misstated.size() == 20);
  int told = 0;
  for (const sheet_row& sheet : all_sheets()) {
    if (slot_for(sheet.type) == ekip_none) continue;
    for (int index = 0; index < sheet.items; ++index) {
      // Relies on every listed index having a row, which the first test of the catalogue checks.
      const item_row& row = *find_item(sheet.item(index));
      for (const wording window : {wording::tooltip, wording::shop, wording::crafting}) {
        const item_text english_text = text_of(row.id, english, window);
        const stated said = read_line(english_text.line);
        SCOPED_TRACE(testing::Message()
                     << sheet.sprite->name << ' ' << row.id.frame << ": " << english_text.line);
        EXPECT_EQ(read_line(text_of(row.id, russian, window).line), said) << "both languages say the same";
        // Equal sums are not enough: an entry with an unknown abbreviation adds nothing to the
        // bonus and would go unnoticed if the entries were not held against the colons.
        const bool true_to_it =
            said.bonus == row.bonus && said.power == row.special && said.entries == said.colons;
        const bool wrong_of_old =
            is_listed(misstated, row.id) || (window == wording::shop && is_listed(misstated_in_shop, row.id));
        // Exactly one of the two must hold. An unlisted line has to be true, and a listed one has
        // to be untrue still, so whoever rewords a listed line must also take it off the list.
        EXPECT_NE(true_to_it, wrong_of_old);
        // Counts in one window only, so that each item counts once and the total comes to 500 - 20
        // = 480. The two that only the shop words amiss are among these.
        told += window == wording::tooltip && true_to_it ? 1 : 0;
      }
    }
  }
  EXPECT_EQ(told, 500 - static_cast<int>(misstated.size()));
}

// The other tests look at sums, powers and alphabets, and would let a changed capital or spelling
// through. These samples hold whole texts fixed, odd spellings and punctuation included, across
// both languages and all three windows.
TEST(catalogue, texts_stand_letter_for_letter_as_players_know_them) {
  struct seen {
    item_id id;
    language lang;
    wording window;
    item_text text;
  };
  // clang-format off
  const auto samples = std::to_array<seen>({
      {{sheet::armor, 15}, english, wording::tooltip, {"Bonded shell", "AR: +25; DR: +2; RE: +1"}},
      {level_mark_row, russian, wording::tooltip,
       {"Осколки пурпурного#сердца", "СЛ: +5; ЭН: +8#Регенерация здоровья(4lv)"}},
      {{sheet::perchat2, 2}, russian, wording::tooltip, {"Перчатка богатого#охотника", "БР: +20; ЛВ: +3 СП: +2"}},
      {zeliy_hp_small, russian, wording::tooltip, {"Лечебное зелье (М)", "Восстанавливает 30%#здоровья"}},
      {zeliy_eternal_re, russian, wording::tooltip, {"Вечное сопротивение", "+3 к сопротивлению#навсегда."}},
      {{sheet::shlem3, 15}, english, wording::tooltip,
       {"Golden helmet#barbarian", "AR: +35; RS: +4; EN: +6#Protection from undead"}},
      {{sheet::weapon_craft, 5}, russian, wording::crafting,
       {"Божественный каратель", "АТ: +120; СП: +10#Против нежети"}},
      {{sheet::ring_craft, 1}, russian, wording::crafting, {"Кольцо Бальтазара", "СТ: +4; СЛ: +4#Урон огнём"}},
      {{sheet::shlem2, 9}, english, wording::shop, {"light bowler", "AR: +15; ST: +4#Protection from Stun"}},
      {{sheet::armor4, 10}, russian, wording::shop, {"Доспехи мага огня", "БР: +55; ИН: +6; ЭН: +7#урон огнем"}},
      {{sheet::ojerel5, 3}, russian, wording::shop,
       {"Ожерелье царицы севера", "СТ: +7; ЛВ: +9#Защита от физического урона"}},
  });
  // clang-format on
  for (const auto& [id, lang, window, text] : samples) {
    EXPECT_EQ(text_of(id, lang, window), text) << id.sheet << '/' << id.frame;
  }
}

// A rewording belongs to one window and one language; every other combination falls back to the
// text given when no window is named. The shop's "Three battle" is English only, so its Russian
// text stays the common one, and the crafting window does not pick up the shop's words.
TEST(catalogue, a_window_rewords_one_text_in_one_language_and_keeps_the_rest) {
  EXPECT_EQ(text_of(zeliy_strength, english), (item_text{"Strength potion", "Strength +50%#3 battle"}));
  EXPECT_EQ(text_of(zeliy_strength, english, wording::shop),
            (item_text{"Strength potion", "Strength +50%#Three battle"}));
  EXPECT_EQ(text_of(zeliy_strength, russian, wording::shop), text_of(zeliy_strength, russian));
  EXPECT_EQ(text_of(zeliy_strength, english, wording::crafting), text_of(zeliy_strength, english));

  EXPECT_EQ(text_of(zeliy_magic_salve, russian).name, "Волшебная мазь");
  EXPECT_EQ(text_of(zeliy_magic_salve, russian, wording::crafting).name, "Магическая мазь");

  EXPECT_EQ(text_of({sheet::weapon3, 0}, english).name, "Lightweight officer#axe");
  EXPECT_EQ(text_of({sheet::weapon3, 0}, english, wording::shop).name, "Lightweight officer axe");
}

// The pairs cover a default id, a number that is no sheet, and frames just past the end:
// ring_craft 1 is an item and 2 is not. Callers get an empty text and a price of 0, and need not
// ask first whether the item exists.
TEST(catalogue, a_pair_that_is_no_item_has_no_text_and_no_price) {
  for (const item_id id :
       {item_id{}, {156, 0}, {sheet::weapon, 30}, {sheet::zeliy, 10}, {sheet::ring_craft, 2}}) {
    EXPECT_EQ(text_of(id, russian, wording::shop), item_text{});
    EXPECT_EQ(buy_price(id), 0);
  }
}

// The numbers are written out because saved places store them: with other numbers, an old save
// would point at the wrong sheets. A type without a sheet in the asked tier gives null, so the
// result must be checked before use.
TEST(catalogue, sheets_are_found_by_type_and_tier) {
  EXPECT_EQ(find_sheet(item_ojerel, tier3)->sheet, 175);
  EXPECT_EQ(find_sheet(item_shlem, crafted)->sheet, 191);
  EXPECT_EQ(find_sheet(item_zeliy, tier_none)->sheet, 154);
  EXPECT_EQ(find_sheet(item_ojerel, crafted), nullptr);
}

// The ten prices belong to frames 0 to 9 in order, and the frame moves on with each check. A price
// of 0 does not prove that a pair is no item, as the last line shows: this potion can be carried
// and still has none.
TEST(catalogue, potions_are_priced_singly_and_equipment_by_tier) {
  int frame = 0;
  for (const int price : {12, 12, 7, 7, 7, 7, 4, 8, 4, 8})
    EXPECT_EQ(buy_price({sheet::zeliy, frame++}), price);
  EXPECT_EQ(buy_price({sheet::ring4, 0}), 80);
  EXPECT_EQ(buy_price(zeliy_vampire), 0);
}

}  // namespace
}  // namespace mirefall
