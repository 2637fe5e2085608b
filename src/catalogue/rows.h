// The tables behind `catalogue.h`, a file for each. Item rows are sorted by sheet and frame.
#pragma once

#include <span>

#include "catalogue/catalogue.h"

namespace mirefall::rows {

std::span<const item_row> potions();
std::span<const item_row> materials();
std::span<const item_row> weapons();
std::span<const item_row> armours();
std::span<const item_row> helmets();
std::span<const item_row> necklaces();
std::span<const item_row> rings();
std::span<const item_row> gloves();

/// A window's own words for an item. A text left empty is the tooltip's.
struct rewording {
  item_id id{};
  phrase name{};
  phrase line{};
};

std::span<const rewording> shop_wording();
std::span<const rewording> crafting_wording();

}  // namespace mirefall::rows
