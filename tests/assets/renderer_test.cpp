/*
 * Draws small lists with the software renderer and reads the picture back pixel by pixel. The
 * rendering tests use a tiny sheet that the fixture writes to a folder named after the process, so
 * that each expected pixel can be worked out by hand. The typesetting tests use the real fonts
 * instead, and hold the measured lines and bounds against what is laid out and drawn.
 */
#include "platform/sdl/renderer.h"

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <limits>

#include "media/fonts.h"
#include "platform/random.h"
#include "platform/sdl/sdl.h"

namespace mirefall {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Field;

constexpr sprite_sheet flag{"flag", 2, 3, 2, {1, 1}};
// Reads the same files as `flag` but is another sheet, so its frames are kept separately.
constexpr sprite_sheet twin{"flag", 2, 3, 2, {1, 1}};
constexpr sprite_sheet absent{"absent", 1, 1, 1};

/// Draws from a sheet of its own, whose second frame is "rgb" over "w..".
class rendering : public testing::Test {
 protected:
  const fs::path root = fs::temp_directory_path() / ("mirefall-rendering-" + std::to_string(getpid()));
  // Made before the constructor's body creates the folder, so nothing may be read from it until
  // the first render.
  renderer painter{asset_folder(root), 0};

  rendering() {
    fs::create_directories(root / "sprites/flag");
    save("0.png", {0x80ffffff, 0, 0, 0, 0, 0});
    save("1.png", {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffffff, 0, 0});
  }
  ~rendering() override { fs::remove_all(root); }

  void save(const char* name, std::array<pixel, 6> frame) const {
    // The surface borrows the pixels instead of copying them, so `frame` must live until the file
    // is saved. A row is 3 pixels of 4 bytes, hence 12.
    const surface_ptr image(
        SDL_CreateRGBSurfaceWithFormatFrom(frame.data(), 3, 2, 32, 12, SDL_PIXELFORMAT_ARGB8888));
    IMG_SavePNG(image.get(), (root / "sprites/flag" / name).c_str());
  }

  /// The view's top-left 4 x 4 pixels, with '?' for a mixed colour.
  std::string corner(const sprite_command& sprite) {
    painter.render({sprite});
    std::string letters;
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) {
        constexpr std::array known{ink::red, ink::lime, ink::blue, ink::white, ink::black};
        // A colour that is not among the five gives index 5, the question mark.
        letters += "rgbw.?"[std::ranges::find(known, painter.picture().at(x, y)) - known.begin()];
      }
      letters += y < 3 ? " " : "";
    }
    return letters;
  }
};

TEST_F(rendering, a_sprite_lands_crisply_about_its_origin) {
  // (2.4, 1.6) rounds to (2, 2), and the origin (1, 1) puts the top-left pixel at (1, 1).
  EXPECT_EQ(corner({&flag, 1, {2.4, 1.6}}), ".... .rgb .w.. ....");
  EXPECT_EQ(corner({&flag, 1, {0, 1}}), "gb.. .... .... ....");
  EXPECT_EQ(corner({&flag, 1, {2, 2}, {.scale = {-1, 1}}}), ".... bgr. ..w. ....");
  EXPECT_EQ(corner({&flag, 1, {2, 2}, {.angle = 90}}), ".b.. .g.. .rw. ....");
  EXPECT_EQ(corner({&flag, 1, {2, 2}, {.scale = {1, 2}}}), ".rgb .??? .??? .w..");
  // A part is placed by its own corner, not by the sheet's origin: the green pixel lands on (1, 2)
  // itself.
  EXPECT_EQ(corner({&flag, 1, {1, 2}, {}, rect{1, 0, 2, 2}}), ".... .... .g.. ....");
}

TEST_F(rendering, paint_covers_and_light_adds_up) {
  const auto over_grey = [&](int frame, const sprite_style& style) {
    painter.render(
        {fill_command{{0, 0, 9, 9}, {100, 100, 100}}, sprite_command{&flag, frame, {1, 1}, style}});
    return painter.picture().at(0, 0);
  };
  // Half-covering white over 100 gives about 100 * 127/255 + 255 * 128/255 = 178. The red tint
  // takes the white's green away and leaves 50; a quarter of opaque red leaves 75. Added light
  // stops at 255.
  EXPECT_NEAR(over_grey(0, {}).green, 178, 1);
  EXPECT_NEAR(over_grey(0, {.tint = ink::red}).green, 50, 1);
  EXPECT_NEAR(over_grey(1, {.alpha = 0.25}).green, 75, 1);
  EXPECT_EQ(over_grey(1, {.additive = true}), (colour{255, 100, 100}));
}

TEST_F(rendering, no_placement_reaches_outside_its_pixels) {
  constexpr double infinite = std::numeric_limits<double>::infinity();
  random_source random(1);
  const auto wild = [&] {
    return random.pick(
        {0.0, 1.0, -1.0, 0.5, 1e-9, 1e-3, 0.3, 7.0, 90.0, 479.5, 1e12, infinite, std::nan("")});
  };
  draw_list list;
  for (int i = 0; i < 1500; ++i) {
    list.emplace_back(
        sprite_command{&flag, 1, {wild(), wild()}, {.scale = {wild(), wild()}, .angle = wild()}});
  }
  // Covers what the wild sprites have drawn, so navy in the far corner shows that the renderer got
  // through the whole list and cut this fill to the view.
  list.emplace_back(fill_command{{-infinite, -1e12, infinite, 1e12}, ink::navy});
  painter.render(list);
  EXPECT_EQ(painter.picture().at(view_width - 1, view_height - 1), ink::navy);
}

TEST_F(rendering, an_unchanged_list_is_skipped_and_unused_frames_are_dropped) {
  const draw_list both{sprite_command{&flag}, sprite_command{&twin}};
  EXPECT_TRUE(painter.render(both));
  EXPECT_FALSE(painter.render(both));
  const std::size_t two_frames = painter.frame_bytes();
  EXPECT_TRUE(painter.render({sprite_command{&twin}}));
  // Each sheet had one frame loaded. Drawing the twin alone drops the flag's frame, which halves
  // the bytes.
  EXPECT_EQ(2 * painter.frame_bytes(), two_frames);
}

TEST_F(rendering, a_missing_sheet_is_named) {
  EXPECT_THAT([&] { painter.render({sprite_command{&absent}}); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("absent/0.png")));
}

TEST(typesetting, lines_break_at_marks_and_at_the_last_space_that_fits) {
  typesetter type(asset_folder::locate());
  const auto line = [](const char* text) { return Field(&text_line::text, text); };
  // Exactly as wide as the first line, which must still fit. The spaces at a wrap vanish, a space
  // after a mark stays, and a word wider than the limit gets a line to itself unbroken.
  const text_style style{.font = &font::font1, .wrap_width = type.width("Меч и щит", font::font1)};
  EXPECT_THAT(type.lay_out("Меч и щит  и лук## Непроизносимейшее a", style),
              ElementsAre(line("Меч и щит"), line("и лук"), line(""), line(" Непроизносимейшее"), line("a")));
}

TEST(typesetting, letters_are_drawn_where_they_are_measured) {
  typesetter type(asset_folder::locate());
  renderer painter(asset_folder::locate());
  for (const font_face* face : font::all) {
    const text_command text{
        "HH#ЖЖЖ", {240, 100}, {.font = face, .alignment = align::centre, .line_pitch = 70}};
    painter.render({text});
    // Starts inside out, so the first inked pixel sets all four sides. The right and bottom sides
    // lie one past the last pixel, hence the + 1.
    rect inked{view_width, view_height, 0, 0};
    for (int y = 0; y < 300; ++y) {
      for (int x = 100; x < 380; ++x) {
        if (painter.picture().at(x, y) == ink::black) continue;
        inked = {std::min<double>(inked.left, x), std::min<double>(inked.top, y),
                 std::max<double>(inked.right, x + 1), y + 1.0};
      }
    }
    const rect measured = type.bounds(text);
    EXPECT_NEAR(measured.centre().x, 240, 1) << face->name;
    EXPECT_NEAR(inked.left, measured.left, 2) << face->name;
    EXPECT_NEAR(inked.right, measured.right, 2) << face->name;
    EXPECT_NEAR(inked.centre().y, measured.centre().y, face->size / 8.0) << face->name;
  }
}

}  // namespace
}  // namespace mirefall
