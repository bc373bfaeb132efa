#include "tests/support/fixtures.h"

#include <QDir>
#include <QImage>

#include "table/table_objects.h"

namespace testing_support {

using platform::Picture;

namespace {

// Black on the ball's disc, white where the table shows through.
Picture DiscMask() {
  Picture mask(kSpriteSize, kSpriteSize, platform::kWhite);
  for (int y = 0; y < kSpriteSize; ++y) {
    for (int x = 0; x < kSpriteSize; ++x) {
      const float dx = x + 0.5f - 20, dy = y + 0.5f - 20;
      if (dx * dx + dy * dy <= 400) mask.SetPixel(x, y, platform::kBlack);
    }
  }
  return mask;
}

}  // namespace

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

  const Picture mask = DiscMask();
  for (int t = 0; t < 2; ++t) {
    s->BallImages.Add(Picture(kSpriteSize, kSpriteSize, kBallColor[t]), &mask);
    s->InHoleImages.Add(Picture(kSpriteSize, kSpriteSize, kInHoleColor[t]));
  }
  return s;
}

void InstallTestZone(GameState& s, int z) {
  ZoneDef& zone = s.Zones[z];
  auto copy = [](const Picture& p) {
    auto c = std::make_unique<Picture>();
    c->Assign(p);
    return c;
  };
  Picture back(kTableWidth, kTableHeight + 2);
  back.CopyRect(s.BackImage, 0, 0, kTableWidth, kTableHeight);
  zone.Background = copy(back);
  const Picture mask = DiscMask();
  zone.BallMask = copy(mask);
  for (int t = 0; t < 2; ++t) {
    zone.BallPicture[t] = copy(Picture(kSpriteSize, kSpriteSize, kBallColor[t]));
    zone.InHolePicture[t] = copy(Picture(kSpriteSize, kSpriteSize, kInHoleColor[t]));
  }
  zone.TeamColor[0] = platform::RGB(96, 96, 255);
  zone.TeamColor[1] = platform::RGB(255, 0, 0);
  zone.LineColor = platform::kWhite;
  zone.ZoneHoleCount = 2;
  zone.HoleCentre[0] = HPos(144, 129);
  zone.HoleCentre[1] = HPos(641, 388);
  zone.HoleRadius[0] = zone.HoleRadius[1] = 38;
  zone.ZoneBumperCount = 0;
  zone.BallsPerTeam[0] = 6, zone.BallsPerTeam[1] = 12, zone.BallsPerTeam[2] = 24;
  Picture* results[4] = {&s.Stored.WonImage, &s.Stored.ZoneImage, &s.Stored.LostImage, &s.Stored.DrawImage};
  for (int i = 0; i < 4; ++i) results[i]->SetSize(350, 245, kResultColor[i]);
}

std::string SavePicture(const Picture& p, const std::string& name) {
  const QString dir = QStringLiteral(TARNWICK_TEST_PICTURES);
  QDir().mkpath(dir);
  QImage image(p.Width(), p.Height(), QImage::Format_RGB32);
  for (int y = 0; y < p.Height(); ++y)
    std::copy_n(p.Scanline(y), p.Width(), reinterpret_cast<uint32_t*>(image.scanLine(y)));
  const QString path = dir + QLatin1Char('/') + QString::fromStdString(name) + QStringLiteral(".png");
  image.save(path);
  return path.toStdString();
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
