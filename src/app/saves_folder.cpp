/*
 * Turns a refused lock into an exception, so a caller that gets one back holds the folder.
 */
#include "app/saves_folder.h"

#include <stdexcept>

namespace mirefall {

folder_lock hold_saves_folder(const std::filesystem::path& folder) {
  folder_lock lock(folder);
  if (lock.refused())
    throw std::runtime_error("the saves folder " + folder.string() + " is in use by another game");
  return lock;
}

}  // namespace mirefall
