/*
 * Gives a characteristic's two letters, its text and its colour; the text shows the total, while
 * the colour looks at the bonus and the temporary change apart.
 */
#include "core/stat_line.h"

#include "platform/canvas.h"

namespace mirefall {

std::string initials_of(characteristic which, language lang) {
  // Indexed by the characteristic's value, so the pairs must stand in the enum's order.
  static constexpr std::array<phrase, all_characteristics.size()> initials{
      {{"ST", "СЛ"}, {"DR", "СТ"}, {"EN", "ЭН"}, {"IN", "ИН"}, {"AG", "ЛВ"}, {"RS", "СП"}}};
  return std::string(initials.at(static_cast<std::size_t>(which))[lang]);
}

std::string stat_line(const hero_state& hero, characteristic which, language lang) {
  return initials_of(which, lang) + ":" + number_text(hero.total(which));
}

colour stat_colour(const hero_state& hero, characteristic which) {
  constexpr colour lowered{243, 37, 37};
  constexpr colour raised{102, 212, 83};
  // Tested first, so a bonus of 3 with a temporary -1 still gives the lowered colour.
  if (hero.bonus(which) < 0 || hero.temporary(which) < 0) return lowered;
  return hero.bonus(which) > 0 || hero.temporary(which) > 0 ? raised : ink::white;
}

}  // namespace mirefall
