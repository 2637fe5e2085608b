#include "core/saved_files.h"

#include <algorithm>
#include <cmath>

#include "core/saved_fields.h"
#include "platform/settings_text.h"

namespace mirefall {
namespace {

constexpr char scrambler_key = 0x5A;
constexpr std::string_view temporary_name = "anif316svw6w.zjtp";

/// How a file treats a key that it lacks, or holds out of its place.
enum class reading {
  with_defaults,  ///< Reads the default: the options and the progress.
  whole,          ///< Is damaged: a slot holds every key it was written with, each once, in its own section,
                  ///< but for the few that older slots lack.
};

/// One file in memory, between its reading and its writing.
class open_file {
 public:
  open_file(storage& files, std::string_view name, reading rule = reading::with_defaults)
      : files_(files), name_(name), rule_(rule) {
    if (auto bytes = files.read(name)) {
      text_ = settings_text(convert(std::move(*bytes)));
      damaged_ = !text_.clean() || (rule == reading::whole && !text_.unambiguous());
      sections_ = text_.section_names();
    } else {
      damaged_ = files.exists(name);
    }
  }

  bool damaged() const { return damaged_; }

  /// A value that the field may not hold marks the file as damaged, and is replaced by the default.
  template <class T>
  void read(const saved_field& field, T& value) {
    const std::string key = field.full_key();
    if (rule_ == reading::whole && !in_its_place(field, key)) damaged_ = true;
    double stored = text_.get(field.section, key, field.missing);
    const bool whole_if_need_be = std::is_floating_point_v<T> || stored == std::floor(stored);
    if (!field.valid.holds(stored) || !whole_if_need_be) {
      damaged_ = true;
      stored = field.missing;
      text_.set(field.section, key, stored);
    }
    value = static_cast<T>(static_cast<std::conditional_t<std::is_floating_point_v<T>, T, int>>(stored));
  }
  auto reader() {
    return [this](const saved_field& field, auto& value) { read(field, value); };
  }

  void write(const saved_field& field, double value) { put(text_, field, value); }

  void close() {
    if (damaged_) files_.keep_as_bad(name_);
    files_.replace(name_, convert(text_.text()), temporary_name);
  }

  /// Keeps the value within its field's bounds, which the reader also asks for. Within them the reader
  /// refuses, besides, a value that the game never writes; that play writes none such is checked by the bot
  /// and the fuzz target, which read back every slot as it is written.
  static void put(settings_text& text, const saved_field& field, double value) {
    text.set(field.section, field.full_key(), std::clamp(value, field.valid.low, field.valid.high));
  }

 private:
  std::string convert(std::string bytes) const {
    return name_ == saved_files::options_name ? bytes : saved_files::crypt(std::move(bytes));
  }

  /// In its own section and in no other, or, for a key that older slots lack, in none.
  bool in_its_place(const saved_field& field, std::string_view key) const {
    const auto holds_it = [&](std::string_view name) { return text_.find(name, key).has_value(); };
    const auto holders = std::ranges::count_if(sections_, holds_it);
    return holders == 0 ? field.may_be_missing : holders == 1 && holds_it(field.section);
  }

  storage& files_;
  std::string name_;
  reading rule_;
  settings_text text_;
  std::vector<std::string> sections_;
  bool damaged_ = false;
};

/// Rewrites the options file with the values that `choose` gives; a field for which it gives none stays.
template <class Chooser>
void update_options(storage& files, player_options options, Chooser choose) {
  open_file file{files, saved_files::options_name};
  visit_options(options, [&](const saved_field& field, auto value) {
    const std::optional<double> chosen = choose(field, value);
    file.read(field, value);
    if (chosen) file.write(field, *chosen);
  });
  file.close();
}

bool is_tutorial_flag(const saved_field& field) { return field.index != saved_field::no_index; }

bool belongs_to(progress_part part, const saved_field& field) {
  const std::string_view section = field.section;
  switch (part) {
    case progress_part::descent:
      return section == "progress" || section == "itm" || field.key == "killer";
    case progress_part::completion:
      return section == "dungeon" || section == "quest" || (section == "kill" && field.key != "killer");
    case progress_part::achievements:
      return section == "achiv";
    case progress_part::classes_played:
      return section == "char_play";
    case progress_part::recorded_levels:
      return section == "char_lv";
    case progress_part::purchases:
      return section == "buy_itm";
    case progress_part::card_streak:
      return section == "win_pirat";
    case progress_part::deaths:
      return section == "death";
  }
  return false;
}

/// An older hero's slot brings back older values of these.
bool only_grows(const saved_field& field) { return field.section == "dungeon" || field.section == "kill"; }

/// A slot may hold -1 where a table would be indexed: it stands for "nothing there".
void fill_gaps(hero_record& hero) {
  for (spell_slot& slot : hero.spells) {
    if (slot.spell <= 0) slot = {};
  }
  for (skill_node& node : hero.skills.nodes) {
    node.protype = std::max(node.protype, pro_at);
    node.proopen = std::max(node.proopen, pro_closed);
  }
  for (item_special& power : hero.items.spec) power = std::max(power, spec_none);
  for (chall_state& state : hero.chall) state = std::max(state, chall_locked);
  hero.items.clear_spent_piles();
}

/// What no play can leave in a slot, though each number lies in its range.
bool holds_together(const hero_record& hero) {
  for (int slot = 1; slot <= spell_slots; ++slot) {
    const spell_slot& known = hero.spells[slot];
    const bool spent = hero.spell_in(slot) == paladin_resurrection && known.spelllevel == resurrection_spent;
    if (known.spelllevel < 0 && !spent) return false;
  }
  // Spent piles are gone by now; what is left counts at least none.
  const auto negative = [&](place where) {
    return !hero.items[where].empty() && hero.items[where].count < 0;
  };
  for (int cell = 1; cell <= bag_cells; ++cell) {
    if (negative(place::bag(cell))) return false;
  }
  for (int slot = 1; slot <= quick_slots; ++slot) {
    if (negative(place::quick(slot))) return false;
  }
  return hero.hp > 0 && hero.sums_are_earned();
}

}  // namespace

std::string saved_files::slot_name(hero_class of) { return "save_slot" + std::to_string(of) + ".svd"; }

std::string saved_files::crypt(std::string bytes) {
  for (char& byte : bytes) byte = static_cast<char>(byte ^ scrambler_key);
  return bytes;
}

void saved_files::read_options() {
  open_file file{files_, options_name};
  visit_options(global_, file.reader());
}

void saved_files::read_settings() {
  const auto flags = global_.guid;
  read_options();
  global_.guid = flags;
}

void saved_files::write_settings() {
  update_options(files_, global_, [&](const saved_field& field, double value) -> std::optional<double> {
    if (!is_tutorial_flag(field)) return value;
    if (global_.guid_off && field.index <= last_chain_flag) return 0;
    return std::nullopt;
  });
}

void saved_files::write_tutorial_flags(int first, int last) {
  update_options(files_, global_, [&](const saved_field& field, double value) {
    return field.index >= first && field.index <= last ? std::optional{value} : std::nullopt;
  });
}

void saved_files::read_progress() {
  open_file file{files_, progress_name};
  visit_progress(global_, file.reader());
}

void saved_files::write_progress(progress_part part) {
  open_file file{files_, progress_name};
  visit_progress(global_, [&](const saved_field& field, auto held) {
    auto stored = held;
    file.read(field, stored);
    if (belongs_to(part, field)) file.write(field, only_grows(field) ? std::max(held, stored) : held);
  });
  file.close();
}

std::optional<hero_record> saved_files::read_slot(hero_class of) const {
  open_file file{files_, slot_name(of), reading::whole};
  hero_record hero;
  hero.char_ = of;
  visit_slot(hero, file.reader());
  if (file.damaged()) return std::nullopt;
  fill_gaps(hero);
  if (!holds_together(hero)) return std::nullopt;
  return hero;
}

void saved_files::write_slot() {
  hero_record hero = global_;
  hero.leave_body();
  if (hero.char_ == no_class || hero.hp <= 0) return;

  settings_text text;
  visit_slot(hero, [&](const saved_field& field, double value) { open_file::put(text, field, value); });
  keep_slot_if_damaged(hero.char_);
  files_.replace(slot_name(hero.char_), crypt(text.text()), temporary_name);
}

void saved_files::delete_slot(hero_class of) {
  keep_slot_if_damaged(of);
  files_.remove(slot_name(of));
}

void saved_files::keep_slot_if_damaged(hero_class of) {
  if (files_.exists(slot_name(of)) && !read_slot(of)) files_.keep_as_bad(slot_name(of));
}

}  // namespace mirefall
