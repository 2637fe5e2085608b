#pragma once

#include "core/global_controll.h"
#include "platform/files.h"

namespace mirefall {

/// A hero at the start of a run who can see any dungeon through, with the points, gold and materials to try
/// all that it offers. He lasts rather than hits hard, so that monsters live to show what they can do.
hero_record strong_hero(hero_class of, std::uint64_t seed);

/// Into his class's slot.
void save_hero(storage& files, const hero_record& hero);

}  // namespace mirefall
