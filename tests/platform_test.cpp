// The platform layer: pictures and their loaders, image lists, timers and the random generator.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QThread>
#include <algorithm>
#include <cstring>

#include "platform/image_list.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/timer.h"

namespace {

using platform::Color;
using platform::Picture;
using platform::RGB;

// Serializes image in the given Qt format into memory and returns the bytes; quality goes to
// QImage::save, where -1 means the format's default.
std::vector<uint8_t> Encode(const QImage& image, const char* format, int quality = -1) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format, quality);
  return {bytes.begin(), bytes.end()};
}

// Red rises with x and green with y, while blue stays 90; for w = 64, column 60 has red 60 * 255 /
// 64 = 239, the value the JPEG test checks within a tolerance.
QImage Gradient(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, 90));
  }
  return image;
}

TEST(Picture, colour_values_keep_red_in_the_lowest_byte) {
  Picture p(2, 1);
  p.SetPixel(0, 0, RGB(1, 2, 3));
  // Pixel gives red in the low byte (0x00BBGGRR), so RGB(1, 2, 3) reads as 0x030201, while the
  // scanline holds the opaque 0xAARRGGBB form.
  EXPECT_EQ(p.Pixel(0, 0), 0x030201u);
  EXPECT_EQ(p.Scanline(0)[0], 0xff010203u) << "stored in display order";
}

TEST(Picture, pixels_and_rectangles_outside_are_clipped) {
  Picture p(10, 10, platform::kWhite);
  p.SetPixel(-1, 0, platform::kBlack);
  p.SetPixel(10, 5, platform::kBlack);
  p.SetPixel(3, -7, platform::kBlack);
  EXPECT_EQ(p.Pixel(-1, 0), platform::kBlack) << "reads outside give black without touching memory";
  Picture src(20, 20, RGB(9, 9, 9));
  // CopyRect takes left, top, right and bottom, with right and bottom exclusive: (-5, -5, 3, 3)
  // copies rows and columns 0..2, which is 9 pixels; (8, 8, 100, 100) copies 8..9 both ways, which
  // is 4; (50, 50, 60, 60) lies wholly outside. That makes the 9 + 4 counted below.
  p.CopyRect(src, -5, -5, 3, 3);
  p.CopyRect(src, 8, 8, 100, 100);
  p.CopyRect(src, 50, 50, 60, 60);
  int copied = 0;
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) copied += p.Pixel(x, y) == RGB(9, 9, 9);
  }
  EXPECT_EQ(copied, 9 + 4);
  Picture smaller(4, 4, RGB(7, 7, 7));
  p.CopyRect(smaller, 0, 0, 10, 10);  // limited by the source as well
  // The source is 4 x 4, so only 0..3 are copied and (4, 4) keeps the white fill.
  EXPECT_EQ(p.Pixel(3, 3), RGB(7, 7, 7));
  EXPECT_EQ(p.Pixel(4, 4), platform::kWhite);
}

TEST(Picture, ellipse_is_filled_with_the_brush_inside_a_black_outline) {
  Picture p(20, 20, platform::kWhite);
  p.Ellipse(5, 5, 15, 15, RGB(200, 100, 0));
  EXPECT_EQ(p.Pixel(10, 10), RGB(200, 100, 0));
  EXPECT_EQ(p.Pixel(5, 10), platform::kBlack) << "outline on the box's left column";
  EXPECT_EQ(p.Pixel(14, 10), platform::kBlack);
  EXPECT_EQ(p.Pixel(15, 10), platform::kWhite) << "right edge exclusive";
  EXPECT_EQ(p.Pixel(5, 5), platform::kWhite) << "corners stay untouched";
  Picture edge(6, 6, platform::kWhite);
  // Only the lower-right quarter of this box lands in the 6 x 6 picture, and (0, 0), at the
  // ellipse's centre, takes the brush.
  edge.Ellipse(-5, -5, 5, 5, RGB(1, 1, 1));  // clipped, no crash
  EXPECT_EQ(edge.Pixel(0, 0), RGB(1, 1, 1));
}

TEST(Picture, text_draws_glyphs_on_an_opaque_box) {
  Picture p(200, 40, RGB(0, 128, 0));
  p.TextOut(5, 5, "Strikes - 12", platform::Font{platform::kSilver, true, 10}, RGB(16, 16, 0));
  // silverish counts glyph pixels only, because the green background and the box colour RGB(16,
  // 16, 0) both have red or green at most 150; box counts the opaque box behind the text.
  int silverish = 0, box = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 200; ++x) {
      const Color c = p.Pixel(x, y);
      if (platform::Red(c) > 150 && platform::Green(c) > 150) ++silverish;
      if (c == RGB(16, 16, 0)) ++box;
    }
  }
  EXPECT_GT(silverish, 40) << "no font drew the text";
  EXPECT_GT(box, 200);
  // Column 4 is one left of the text origin at x = 5, so the box must not spread left of it.
  EXPECT_EQ(p.Pixel(4, 10), RGB(0, 128, 0)) << "nothing left of the text's corner";
  // 10 points at 96 dpi is a 13-pixel font: the box is about that tall, never taller than 20.
  EXPECT_EQ(p.Pixel(6, 25), RGB(0, 128, 0));
}

TEST(Picture, assign_is_a_deep_copy) {
  Picture a(3, 2, RGB(1, 2, 3));
  Picture b;
  b.Assign(a);
  // Changing a after Assign must not show through b, so b holds pixels of its own.
  a.SetPixel(0, 0, RGB(9, 9, 9));
  EXPECT_EQ(b.Width(), 3);
  EXPECT_EQ(b.Pixel(0, 0), RGB(1, 2, 3));
}

TEST(PictureLoad, jpeg_and_bmp_decode_to_their_size_and_colours) {
  Picture jpeg;
  std::string error;
  // Quality 95 keeps the loss small, and the colour checks below allow 8 per channel.
  ASSERT_TRUE(jpeg.LoadJpeg(Encode(Gradient(64, 48), "JPEG", 95), &error)) << error;
  EXPECT_EQ(jpeg.Width(), 64);
  EXPECT_EQ(jpeg.Height(), 48);
  EXPECT_NEAR(int(platform::Red(jpeg.Pixel(60, 10))), 60 * 255 / 64, 8);
  EXPECT_NEAR(int(platform::Blue(jpeg.Pixel(60, 10))), 90, 8);

  // An 8-bit palette version, saved as a palette BMP; only its decoded width is checked.
  QImage indexed = Gradient(40, 40).convertToFormat(QImage::Format_Indexed8);
  Picture bmp;
  ASSERT_TRUE(bmp.LoadBmp(Encode(Gradient(40, 40), "BMP"), &error)) << error;
  // BMP is lossless, so the exact gradient comes back: red 39 * 255 / 40 = 248, green 0 in row 0,
  // blue 90.
  EXPECT_EQ(bmp.Pixel(39, 0), RGB(39 * 255 / 40, 0, 90));
  Picture bmp8;
  ASSERT_TRUE(bmp8.LoadBmp(Encode(indexed, "BMP"), &error)) << error;
  EXPECT_EQ(bmp8.Width(), 40);

  // The same bitmap stored top row first, as its negative height says.
  std::vector<uint8_t> top_down = Encode(Gradient(40, 40), "BMP");
  // Bytes 10 and 11 are the low half of the little-endian pixel-data offset in the BMP file
  // header; the stride takes the rest of the file as 40 equal rows.
  const size_t offset = top_down[10] | size_t(top_down[11]) << 8;
  const size_t stride = (top_down.size() - offset) / 40;
  // Swapping row y with row 39 - y for y below 20 reverses all 40 rows.
  for (size_t y = 0; y < 20; ++y) {
    std::swap_ranges(top_down.begin() + long(offset + y * stride),
                     top_down.begin() + long(offset + (y + 1) * stride),
                     top_down.begin() + long(offset + (39 - y) * stride));
  }
  const int32_t negative_height = -40;
  // Writes -40 into the height field at offset 22 of the info header; Height() must still report
  // 40 and every pixel must match the bottom-up decode.
  std::memcpy(&top_down[22], &negative_height, 4);
  Picture flipped;
  ASSERT_TRUE(flipped.LoadBmp(top_down, &error)) << error;
  EXPECT_EQ(flipped.Height(), 40);
  EXPECT_EQ(flipped, bmp);
}

TEST(PictureLoad, damaged_data_is_refused_and_leaves_the_picture_as_it_was) {
  const std::vector<uint8_t> jpeg = Encode(Gradient(64, 48), "JPEG", 90);
  const std::vector<uint8_t> bmp = Encode(Gradient(40, 40), "BMP");

  // A JPEG header claiming 65000 x 65000: refused before any allocation.
  std::vector<uint8_t> huge = jpeg;
  // Looks for a baseline (0xC0) or progressive (0xC2) start-of-frame marker, which is followed by
  // 2 length bytes, 1 precision byte, then the big-endian height at i + 5..6 and width at i +
  // 7..8, each set to 0xFDE8 = 65000. The bound i + 8 < size keeps these writes inside the data.
  for (size_t i = 0; i + 8 < huge.size(); ++i) {
    if (huge[i] == 0xFF && (huge[i + 1] == 0xC0 || huge[i + 1] == 0xC2)) {
      huge[i + 5] = 0xFD, huge[i + 6] = 0xE8, huge[i + 7] = 0xFD, huge[i + 8] = 0xE8;
      break;
    }
  }
  std::vector<uint8_t> huge_bmp = bmp;
  // Offsets 18 and 22 are the width and height fields of the info header. Their upper bytes are
  // already zero for 40, so writing the two low bytes little-endian makes each 0xFDE8 = 65000.
  huge_bmp[18] = 0xE8, huge_bmp[19] = 0xFD, huge_bmp[22] = 0xE8, huge_bmp[23] = 0xFD;

  struct Case {
    const char* name;
    std::vector<uint8_t> data;
    bool is_jpeg;
  };
  const Case cases[] = {
      {"empty jpeg", {}, true},
      {"jpeg cut in half", {jpeg.begin(), jpeg.begin() + long(jpeg.size() / 2)}, true},
      {"jpeg of 65000 square", huge, true},
      {"bmp bytes as jpeg", bmp, true},
      {"empty bmp", {}, false},
      {"bmp header only", {bmp.begin(), bmp.begin() + 30}, false},
      {"bmp of 65000 square", huge_bmp, false},
      {"jpeg bytes as bmp", jpeg, false},
  };
  for (const Case& c : cases) {
    // Starting from a picture that is not the default lets the checks see that a refused load
    // changes neither its size nor its pixels.
    Picture p(5, 5, RGB(4, 4, 4));
    std::string error;
    const bool ok = c.is_jpeg ? p.LoadJpeg(c.data, &error) : p.LoadBmp(c.data, &error);
    EXPECT_FALSE(ok) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
    EXPECT_EQ(p.Width(), 5) << c.name;
    EXPECT_EQ(p.Pixel(2, 2), RGB(4, 4, 4)) << c.name;
  }
}

TEST(ImageList, mask_white_is_transparent_and_anything_else_drawn) {
  platform::ImageList list(4, 4);
  Picture image(4, 4, RGB(50, 60, 70));
  Picture mask(4, 4, platform::kWhite);
  mask.SetPixel(1, 1, platform::kBlack);
  mask.SetPixel(2, 1, RGB(254, 255, 255));  // almost white still draws
  list.Add(image, &mask);
  list.Add(image);
  EXPECT_EQ(list.Count(), 2);
  Picture target(6, 6, RGB(1, 1, 1));
  // Drawn at (1, 1), mask pixel (x, y) decides target pixel (x + 1, y + 1): black (1, 1) and
  // almost-white (2, 1) draw at (2, 2) and (3, 2), while white (0, 0) leaves (1, 1) as it was.
  list.Draw(target, 0, 1, 1);
  EXPECT_EQ(target.Pixel(2, 2), RGB(50, 60, 70));
  EXPECT_EQ(target.Pixel(3, 2), RGB(50, 60, 70));
  EXPECT_EQ(target.Pixel(1, 1), RGB(1, 1, 1));
  list.Draw(target, 1, 4, 4);  // clipped at the edges
  // Only the entry's top-left 2 x 2 fits at (4, 4), so (5, 5) takes image pixel (1, 1).
  EXPECT_EQ(target.Pixel(5, 5), RGB(50, 60, 70));
  list.Draw(target, 7, 0, 0);  // no such entry
  // As pixels with transparency: the same entry, the table's places fully transparent.
  const std::vector<uint32_t> argb = list.Argb(0);
  ASSERT_EQ(argb.size(), 16u);
  // 0xff323c46 is opaque alpha followed by 50, 60 and 70 in red, green, blue order, unlike Pixel's
  // red-low layout; masked-out places are zero, alpha included.
  EXPECT_EQ(argb[1 * 4 + 1], 0xff323c46u);
  EXPECT_EQ(argb[1 * 4 + 2], 0xff323c46u);
  EXPECT_EQ(argb[0], 0u);
  EXPECT_EQ(argb[3 * 4 + 3], 0u);
  // An index past the end gives an empty vector.
  EXPECT_TRUE(list.Argb(7).empty());
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(Random, draws_lie_in_range_repeat_with_the_seed_and_follow_a_script) {
  platform::Random a, b;
  a.Seed(42);
  b.Seed(42);
  // Two generators seeded alike must give the same 1000 draws, each of them non-negative.
  for (int i = 0; i < 1000; ++i) {
    const int32_t r = a.Next();
    ASSERT_GE(r, 0);
    ASSERT_EQ(r, b.Next());
  }
  // The scripted values come out first. Because a then matches b again, they do not advance the
  // generator's own sequence.
  a.Script({865, 3});
  EXPECT_EQ(a.Next(), 865);
  EXPECT_EQ(a.Next(), 3);
  EXPECT_EQ(a.Next(), b.Next()) << "after the script the generator goes on where it was";
}

TEST(Timer, handler_never_runs_inside_itself) {
  platform::Timer t(25);
  int calls = 0;
  t.SetHandler([&] {
    ++calls;
    t.Fire();  // a handler that lets pending events run cannot start a second tick
  });
  // The outer Fire runs the handler once and the nested Fire is ignored, so calls stays at 1
  // instead of recursing.
  t.Fire();
  EXPECT_EQ(calls, 1);
}

TEST(Timer, restart_begins_a_full_interval) {
  platform::Timer t(200);
  QElapsedTimer clock;
  qint64 fired_at = -1;
  t.SetHandler([&] {
    fired_at = clock.elapsed();
    // Switching itself off keeps the timer to one firing, which Enabled() confirms at the end.
    t.SetEnabled(false);
  });
  clock.start();
  t.SetEnabled(true);
  while (clock.elapsed() < 120) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  // With a 200 ms interval, a first start that still counted would fire about 80 ms after this
  // restart; the check below allows 10 ms of slack under a full interval.
  const qint64 restarted_at = clock.elapsed();
  t.SetEnabled(false);
  t.SetEnabled(true);
  while (fired_at < 0 && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  ASSERT_GE(fired_at, 0);
  EXPECT_GE(fired_at, restarted_at + 190) << "the first start's interval was not cancelled";
  EXPECT_FALSE(t.Enabled());
}

}  // namespace
