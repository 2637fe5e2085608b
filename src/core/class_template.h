#pragma once

#include "core/global_controll.h"

namespace mirefall {

/// Makes a fresh record, with its skill grid laid out, into a level-1 hero of a class.
void apply_class_template(hero_record& hero, hero_class of);

}  // namespace mirefall
