// cut-sheet SHEET.png FOLDER
// A step of the asset build: cuts a rendered sheet into FOLDER/0.png, 1.png and so on, by its row in the
// table of sprites, so that the game never decodes a frame that it does not show.
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "media/sprites.h"
#include "platform/sdl/sdl.h"

namespace mirefall {
namespace {

namespace fs = std::filesystem;

const sprite_sheet& row_for(const fs::path& file) {
  const auto* const found = std::ranges::find(sprite::all, file.stem().string(), &sprite_sheet::name);
  if (found == sprite::all.end()) throw std::runtime_error(file.string() + " has no row in the sprite table");
  return **found;
}

void cut(const fs::path& file, const fs::path& folder) {
  const sprite_sheet& sheet = row_for(file);
  const surface_ptr image(checked(IMG_Load(file.c_str()), "load " + file.string()));
  // A sheet drawn on another grid than its row's would still cut, into slices across its frames.
  if (image->w % sheet.width != 0 || image->h % sheet.height != 0) {
    throw std::runtime_error(file.string() + " is not a grid of " + std::to_string(sheet.width) + " x " +
                             std::to_string(sheet.height) + " frames");
  }
  const int columns = image->w / sheet.width;
  const int rows = image->h / sheet.height;
  if (columns * rows < sheet.frames) throw std::runtime_error(file.string() + " lacks frames");
  if (columns * (rows - 1) >= sheet.frames) {
    throw std::runtime_error(file.string() + " has more rows than its " + std::to_string(sheet.frames) +
                             " frames");
  }

  const surface_ptr frame(
      checked(SDL_CreateRGBSurfaceWithFormat(0, sheet.width, sheet.height, 32, SDL_PIXELFORMAT_RGBA32),
              "make a frame"));
  SDL_SetSurfaceBlendMode(image.get(), SDL_BLENDMODE_NONE);
  fs::create_directories(folder);
  // The build knows the folder by its first frame, so that one is written last.
  for (int i = sheet.frames - 1; i >= 0; --i) {
    const SDL_Rect area{i % columns * sheet.width, i / columns * sheet.height, sheet.width, sheet.height};
    const fs::path piece = folder / (std::to_string(i) + ".png");
    if (SDL_BlitSurface(image.get(), &area, frame.get(), nullptr) != 0 ||
        IMG_SavePNG(frame.get(), piece.c_str()) != 0) {
      sdl_failed("write " + piece.string());
    }
  }
}

}  // namespace
}  // namespace mirefall

int main(int argc, char* argv[]) try {
  if (argc != 3) throw std::runtime_error("usage: cut-sheet SHEET.png FOLDER");
  mirefall::cut(argv[1], argv[2]);
  return 0;
} catch (const std::exception& fault) {
  std::cerr << fault.what() << '\n';
  return 1;
}
