#pragma once

#include "core/hero_state.h"

namespace mirefall {

/// Spends a point on a learnable node and opens its neighbours. Once the spell slots are full, the skills not
/// yet learned give way to stat nodes.
void learn_node(hero_state& hero, node_place place, random_source& dice);

/// What a stat node raises.
constexpr characteristic raised_by(pro_kind kind) { return all_characteristics.at(kind - pro_at); }

}  // namespace mirefall
