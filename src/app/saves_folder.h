#pragma once

#include <filesystem>

#include "platform/files.h"

namespace mirefall {

/// Takes the saves folder for as long as the lock lives: two games on one folder would each write back the
/// progress it holds, and undo the other's. Throws "the saves folder DIR is in use by another game".
folder_lock hold_saves_folder(const std::filesystem::path& folder);

}  // namespace mirefall
