/*
 * Passes a write on to the files beneath and, if it succeeded under the name of a class's slot,
 * keeps a copy of the bytes.
 */
#include "bot/slot_watch.h"

#include "core/saved_files.h"

namespace mirefall {

bool slot_watch::replace(std::string_view name, std::string_view bytes, std::string_view temporary) {
  const bool written = files_.replace(name, bytes, temporary);
  for (int of = 1; of <= class_count && written; ++of) {
    const auto hero = static_cast<hero_class>(of);
    if (name == saved_files::slot_name(hero)) written_.push_back({hero, std::string(bytes)});
  }
  return written;
}

}  // namespace mirefall
