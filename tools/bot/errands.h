#pragma once
// What is worth walking to, in a level and in each kind of challenge.

#include <string>

#include "bot/routes.h"

namespace mirefall {

struct bot;

/// The nearest thing that is still to be killed, used or picked up; null once only the hatch is left.
const entity* next_errand(bot& me, const route_map& routes);

/// The chore of calling on what stays where it is after its use.
std::string visit_to(const entity& host);

}  // namespace mirefall
