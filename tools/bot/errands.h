#pragma once
// What is worth walking to, in a level and in each kind of challenge.

#include <string>

#include "bot/routes.h"

namespace mirefall {

struct bot;

struct errand {
  const entity* target = nullptr;
  tile spot;  ///< Where to walk for it.
};

/// The nearest thing that is still to be killed, used or picked up, and last of all the hatch.
errand next_errand(bot& me, const route_map& routes);

/// The name of the errand's moves, for the bot's memory of refusals.
std::string errand_move(const entity& target);

/// The chore of calling on what stays where it is after its use.
std::string visit_to(const entity& host);

}  // namespace mirefall
