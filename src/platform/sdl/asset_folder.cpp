/*
 * Turns the names in resource descriptions into paths under one root, which locate finds by
 * probing two places, and throws when the folder or a required file is missing.
 */
#include "platform/sdl/asset_folder.h"

#include "platform/sdl/sdl.h"

namespace mirefall {

namespace fs = std::filesystem;

asset_folder asset_folder::locate() {
  const sdl_ptr<char, SDL_free> base(checked(SDL_GetBasePath(), "find the program's folder"));
  const fs::path beside = fs::path(base.get()) / "assets";
  const fs::path installed = (fs::path(base.get()) / MIREFALL_BIN_TO_ASSETS).lexically_normal();
  // The folder beside the program wins when both exist.
  for (const fs::path& root : {beside, installed}) {
    if (fs::is_directory(root)) return asset_folder(root);
  }
  throw std::runtime_error("cannot find the assets in " + beside.string() + " or " + installed.string());
}

fs::path asset_folder::file_of(const sprite_sheet& sheet, int frame) const {
  // += extends the last name, where / would start another path element: frame 3 ends in 3.png.
  return (root_ / "sprites" / sheet.name / std::to_string(frame)) += ".png";
}

fs::path asset_folder::file_of(const font_face& font) const { return root_ / "fonts" / font.file; }

fs::path asset_folder::file_of(const sound_clip& clip) const {
  return clip.is_track ? (root_ / "music" / clip.name) += ".ogg" : (root_ / "sounds" / clip.name) += ".wav";
}

void asset_folder::require_file(const fs::path& file) {
  if (!fs::is_regular_file(file)) throw std::runtime_error("missing asset " + file.string());
}

}  // namespace mirefall
