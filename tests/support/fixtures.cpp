/*
 * Builds small test games and inspects their pictures. MakeTable paints the patterned background
 * into BackImage, copies it into AreaImage and adds both teams' ball and in-hole sprites. UserTurn
 * starts from MakeTable, adds and draws the balls, then sets up the match and lists the selectable
 * balls. InstallTestZone fills one zone's pictures and geometry and sizes the result pictures.
 * SavePicture and DisplayCleanOutside look at a finished display.
 */
#include "tests/support/fixtures.h"

#include <QDir>
#include <QImage>

#include "input/selection.h"
#include "table/table_objects.h"

namespace testing_support {

using platform::Picture;

namespace {

// Black on the ball's disc, white where the table shows through.
Picture DiscMask() {
  Picture mask(kSpriteSize, kSpriteSize, platform::kWhite);
  for (int y = 0; y < kSpriteSize; ++y) {
    for (int x = 0; x < kSpriteSize; ++x) {
      // Distances are taken from pixel centres to (20, 20), and 400 is the radius 20 squared. For
      // example, pixel (0, 20) gives dx = -19.5 and dy = 0.5, so 380.5 <= 400 and the pixel turns
      // black.
      const float dx = x + 0.5f - 20, dy = y + 0.5f - 20;
      if (dx * dx + dy * dy <= 400) mask.SetPixel(x, y, platform::kBlack);
    }
  }
  return mask;
}

}  // namespace

platform::Color BackgroundAt(int x, int y) {
  // Red and green are the low bytes of x and y, and blue counts the 256-pixel blocks. For (300,
  // 600) that gives red 44, green 88 and blue 100 + 1 + 4 * 2 = 109. Blue is never below 100.
  return platform::RGB(uint32_t(x) & 255, uint32_t(y) & 255,
                       100 + (uint32_t(x) >> 8) + 4 * (uint32_t(y) >> 8));
}

std::unique_ptr<TestGame> MakeTable() {
  auto s = std::make_unique<TestGame>();
  s->Table.Walls = kTestWalls;
  TView& v = s->View;
  v.BackImage.SetSize(kTableWidth, kTableHeight);
  for (int y = 0; y < kTableHeight; ++y) {
    for (int x = 0; x < kTableWidth; ++x) v.BackImage.SetPixel(x, y, BackgroundAt(x, y));
  }
  // The display starts identical to the clean background, which is the state DisplayCleanOutside
  // compares against.
  v.AreaImage.Assign(v.BackImage);

  const Picture mask = DiscMask();
  for (int t = 0; t < 2; ++t) {
    v.BallImages.Add(Picture(kSpriteSize, kSpriteSize, kBallColor[t]), &mask);
    v.InHoleImages.Add(Picture(kSpriteSize, kSpriteSize, kInHoleColor[t]));
  }
  return s;
}

void InstallTestZone(TestGame& s, int z) {
  ZoneDef& zone = s.Zones[z];
  ZonePictures& pictures = s.View.Zones[z];
  auto copy = [](const Picture& p) {
    auto c = std::make_unique<Picture>();
    c->Assign(p);
    return c;
  };
  // The zone background is two rows taller than the table; only the top kTableHeight rows are
  // copied from BackImage.
  Picture back(kTableWidth, kTableHeight + 2);
  back.CopyRect(s.View.BackImage, 0, 0, kTableWidth, kTableHeight);
  pictures.Background = copy(back);
  const Picture mask = DiscMask();
  pictures.BallMask = copy(mask);
  for (int t = 0; t < 2; ++t) {
    pictures.BallPicture[t] = copy(Picture(kSpriteSize, kSpriteSize, kBallColor[t]));
    pictures.InHolePicture[t] = copy(Picture(kSpriteSize, kSpriteSize, kInHoleColor[t]));
  }
  zone.Loaded = true;
  NotePictures(zone, pictures);
  zone.TeamColor[0] = platform::RGB(96, 96, 255);
  zone.TeamColor[1] = platform::RGB(255, 0, 0);
  zone.LineColor = platform::kWhite;
  zone.ZoneHoleCount = 2;
  zone.HoleCentre[0] = HPos(144, 129);
  zone.HoleCentre[1] = HPos(641, 388);
  zone.HoleRadius[0] = zone.HoleRadius[1] = 38;
  zone.ZoneBumperCount = 0;
  zone.BallsPerTeam[0] = 6, zone.BallsPerTeam[1] = 12, zone.BallsPerTeam[2] = 24;
  TStoredPictures& stored = s.View.Stored;
  // The order here matches kResultColor: won, zone, lost, draw.
  Picture* results[4] = {&stored.WonImage, &stored.ZoneImage, &stored.LostImage, &stored.DrawImage};
  for (int i = 0; i < 4; ++i) results[i]->SetSize(350, 245, kResultColor[i]);
}

std::unique_ptr<TestGame> UserTurn(std::initializer_list<Ball> balls, bool first_shot) {
  auto s = MakeTable();
  s->Colors.LineColor = kLineColor;
  // Balls fill slots in the order of the list, and all of them are drawn only once every one is in
  // place.
  for (const Ball& b : balls) AddBall(*s, b);
  s->View.DrawBalls(s->Table);
  s->Match.HumanTeam = 0;
  s->Match.ComputerTeam = 1;
  s->Match.TeamToShoot = 0;
  s->Match.FirstShot = first_shot;
  // Runs after the teams, the turn and FirstShot are set, because it reads Match.
  ListSelectableBalls(s->Aim, s->Table, s->Players, s->Match);
  s->Controls.AreaImageEnabled = true;
  s->Controls.MMenuEnabled = true;
  return s;
}

std::string SavePicture(const Picture& p, const std::string& name) {
  const QString dir = QStringLiteral(TARNWICK_TEST_PICTURES);
  QDir().mkpath(dir);
  QImage image(p.Width(), p.Height(), QImage::Format_RGB32);
  for (int y = 0; y < p.Height(); ++y)
    std::copy_n(p.Scanline(y), p.Width(), reinterpret_cast<uint32_t*>(image.scanLine(y)));
  const QString path = dir + QLatin1Char('/') + QString::fromStdString(name) + QStringLiteral(".png");
  // The result of save is not checked; the path comes back either way.
  image.save(path);
  return path.toStdString();
}

// Rectangles are half-open, covering [left, right) by [top, bottom). With an empty list, every
// pixel of AreaImage must equal BackImage. Each pixel is tested against every rectangle.
bool DisplayCleanOutside(const TView& s, const std::vector<IntRect>& covered) {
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
