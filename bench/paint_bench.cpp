// Painting the table scaled to a large window: the whole client area, surround and picture, as the
// window paints it after a resize or a change of screen; and a Draw tick's paint of only the tiles
// that changed, found by comparing the pictures. The target is a p99 under 5 ms at 1920 x 1080; each
// case reports its p50 and p99 over every paint, in milliseconds, in wall time and in the thread's
// own CPU time (which a machine busy with other work does not inflate).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "shell/table_view.h"
#include "tests/support/fixtures.h"
#include "view/view.h"

namespace {

double ThreadSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double Percentile(std::vector<double>& v, int p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, v.size() * size_t(p) / 100)];
}

// The built-in table with its level-select picture, as the game shows them.
struct Scene {
  Scene() {
    LoadBuiltinPictures(view, state.Zones);
    view.AreaImage.Assign(view.Stored.Level10Image);
    view.MenuImage.Assign(view.Stored.MenuJpgImage);
  }
  GameState state;
  testing_support::RecordingWindow view;
};

void BM_PaintScaledTable(benchmark::State& st) {
  static Scene scene;
  const int width = int(st.range(0)), height = int(st.range(1));
  scene.state.Controls.MenuImageVisible = st.range(2) != 0;
  // The window's backing store on X11 is 32-bit with alpha, premultiplied.
  QImage target(width, height, QImage::Format_ARGB32_Premultiplied);
  std::vector<double> ms, cpu_ms;
  for (auto _ : st) {
    const auto start = std::chrono::steady_clock::now();
    const double cpu_start = ThreadSeconds();
    {
      QPainter painter(&target);
      PaintTableArea(painter, width, height, scene.state, scene.view);
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    cpu_ms.push_back((ThreadSeconds() - cpu_start) * 1000);
    st.SetIterationTime(took.count());
    ms.push_back(took.count() * 1000);
  }
  st.counters["p50_ms"] = Percentile(ms, 50);
  st.counters["p99_ms"] = Percentile(ms, 99);
  st.counters["cpu_p50_ms"] = Percentile(cpu_ms, 50);
  st.counters["cpu_p99_ms"] = Percentile(cpu_ms, 99);
  st.counters["crisp"] = FitTable(width, height).Crisp;
}

// Balls moved a few pixels since the last presentation, spread over the table: finding the changed
// tiles, copying the picture as presented, and painting those tiles alone.
void BM_PaintChangedTiles(benchmark::State& st) {
  static Scene scene;
  const int width = int(st.range(0)), height = int(st.range(1)), balls = int(st.range(2));
  scene.state.Controls.MenuImageVisible = false;
  platform::Picture before, now, shown;
  before.Assign(scene.view.AreaImage);
  now.Assign(scene.view.AreaImage);
  for (int i = 0; i < balls; ++i) {
    // Rows of eight across the cloth, as a level lays them out.
    const int x = 120 + (i % 8) * 70, y = 110 + (i / 8) * 50;
    before.Ellipse(x - 8, y - 8, x + 8, y + 8, 0xe0e0e0);
    now.Ellipse(x - 5, y - 7, x + 11, y + 9, 0xe0e0e0);
  }
  scene.view.AreaImage.Assign(now);
  const TShownTable from{width, height, false, false, &before, &scene.view.StatImage};
  const TShownTable to = ShownTable(width, height, scene.state, scene.view);
  QImage target(width, height, QImage::Format_ARGB32_Premultiplied);
  std::vector<double> ms, cpu_ms;
  double share = 0;
  for (auto _ : st) {
    const auto start = std::chrono::steady_clock::now();
    const double cpu_start = ThreadSeconds();
    const QRegion region = ChangedRegion(from, to);
    {
      QPainter painter(&target);
      painter.setClipRegion(region);
      PaintTableArea(painter, width, height, scene.state, scene.view);
    }
    shown.Assign(now);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    cpu_ms.push_back((ThreadSeconds() - cpu_start) * 1000);
    st.SetIterationTime(took.count());
    ms.push_back(took.count() * 1000);
    int64_t area = 0;
    for (const QRect& r : region) area += int64_t(r.width()) * r.height();
    share = double(area) / (double(width) * height);
  }
  scene.view.AreaImage.Assign(scene.view.Stored.Level10Image);
  st.counters["p50_ms"] = Percentile(ms, 50);
  st.counters["p99_ms"] = Percentile(ms, 99);
  st.counters["cpu_p50_ms"] = Percentile(cpu_ms, 50);
  st.counters["cpu_p99_ms"] = Percentile(cpu_ms, 99);
  st.counters["painted_share"] = share;
}
// Full screen at 1920 x 1080 (crisp) and a smooth size, with one ball moving and with 48.
BENCHMARK(BM_PaintChangedTiles)
    ->Args({1920, 1080, 1})
    ->Args({1920, 1080, 48})
    ->Args({1700, 1000, 48})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A 1920 x 1080 screen: full screen, and maximized below a menu bar (both a crisp 2); a size that
// scales smoothly; a 4K screen.
BENCHMARK(BM_PaintScaledTable)
    ->Args({1920, 1080, 0})
    ->Args({1920, 1055, 0})
    ->Args({1920, 1055, 1})
    ->Args({1700, 1000, 0})
    ->Args({3840, 2160, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
