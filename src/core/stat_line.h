// How the characteristics are written, wherever they are shown.
#pragma once

#include <string>

#include "core/hero_state.h"
#include "media/language.h"
#include "platform/colour.h"

namespace mirefall {

/// "ST" for strength.
std::string initials_of(characteristic which, language lang);

/// "ST:12", with the equipment's bonus.
std::string stat_line(const hero_state& hero, characteristic which, language lang);
/// Tells a raised value from a lowered one. A loss shows even where a gain outweighs it.
colour stat_colour(const hero_state& hero, characteristic which);

}  // namespace mirefall
