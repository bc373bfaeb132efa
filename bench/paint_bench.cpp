// Painting the table scaled to a large window: the whole client area, surround and picture, as the
// window paints it on every Draw tick. The target is a p99 under 5 ms at 1920 x 1080; each case
// reports its p50 and p99 over every paint, in milliseconds, in wall time and in the thread's own
// CPU time (which a machine busy with other work does not inflate).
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
