#include "media/sprites.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sdl/renderer.h"

namespace mirefall {
namespace {

namespace fs = std::filesystem;

bool meant_to_be_blank(const sprite_sheet* sheet, int frame) {
  return sheet == &sprite::boss && frame >= 15 && frame <= 22;  // Between the bosses and the disguise.
}

TEST(sprites, every_row_has_a_picture_with_all_its_frames) {
  const asset_folder assets = asset_folder::locate();
  for (const sprite_sheet* sheet : sprite::all) {
    std::vector<bitmap> frames;
    EXPECT_NO_THROW(frames = load_frames(assets, *sheet));
    for (int i = 0; i < std::ssize(frames); ++i) {
      EXPECT_EQ(frames[i].blank(), meant_to_be_blank(sheet, i)) << sheet->name << ", frame " << i;
    }
  }
}

TEST(sprites, every_drawing_has_a_row) {
  for (const auto& entry : fs::directory_iterator(MIREFALL_SHEET_SOURCES)) {
    const fs::path& file = entry.path();
    if (file.extension() != ".svg") continue;
    EXPECT_EQ(std::ranges::count(sprite::all, file.stem().string(), &sprite_sheet::name), 1) << file;
  }
}

}  // namespace
}  // namespace mirefall
