#include "tests/support/fixtures.h"

#include "table/table_objects.h"

namespace testing_support {

using platform::Picture;

platform::Color BackgroundAt(int x, int y) {
  return platform::RGB(uint32_t(x) & 255, uint32_t(y) & 255,
                       100 + (uint32_t(x) >> 8) + 4 * (uint32_t(y) >> 8));
}

std::unique_ptr<GameState> MakeTable() {
  auto s = std::make_unique<GameState>();
  s->Walls = {20.0f, 20.0f, float(kTableWidth - 20), float(kTableHeight - 20)};
  TableBounds = s->Walls;
  s->BackImage.SetSize(kTableWidth, kTableHeight);
  for (int y = 0; y < kTableHeight; ++y) {
    for (int x = 0; x < kTableWidth; ++x) s->BackImage.SetPixel(x, y, BackgroundAt(x, y));
  }
  s->AreaImage.Assign(s->BackImage);

  Picture mask(kSpriteSize, kSpriteSize, platform::kWhite);
  for (int y = 0; y < kSpriteSize; ++y) {
    for (int x = 0; x < kSpriteSize; ++x) {
      const float dx = x + 0.5f - 20, dy = y + 0.5f - 20;
      if (dx * dx + dy * dy <= 400) mask.SetPixel(x, y, platform::kBlack);
    }
  }
  for (int t = 0; t < 2; ++t) {
    s->BallImages.Add(Picture(kSpriteSize, kSpriteSize, kBallColor[t]), &mask);
    s->InHoleImages.Add(Picture(kSpriteSize, kSpriteSize, kInHoleColor[t]));
  }
  return s;
}

Ball TestBall(float x, float y, float vx, float vy, int32_t team) {
  return MakeBall(x, y, vx, vy, kBallMass, kBallRadius, team);
}

void AddBall(GameState& s, const Ball& b) { s.Balls[s.BallCount++] = b; }

bool DisplayCleanOutside(const GameState& s, const std::vector<IntRect>& covered) {
  for (int y = 0; y < s.AreaImage.Height(); ++y) {
    for (int x = 0; x < s.AreaImage.Width(); ++x) {
      bool inside = false;
      for (const IntRect& r : covered) {
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) inside = true;
      }
      if (!inside && s.AreaImage.Pixel(x, y) != s.BackImage.Pixel(x, y)) return false;
    }
  }
  return true;
}

}  // namespace testing_support
