// One simulation tick with 100 moving balls, with and without drawing. The tick runs every 25 ms;
// the target is a whole tick with drawing under 1 ms.
#include <benchmark/benchmark.h>

#include "match/turn_flow.h"
#include "physics/tick.h"
#include "tests/support/fixtures.h"

namespace {

std::unique_ptr<testing_support::TestGame> MovingTable() {
  auto s = testing_support::MakeTable();
  for (int i = 0; i < 100; ++i) {
    testing_support::AddBall(
        *s, testing_support::TestBall(40 + float(i % 10) * 72, 40 + float(i / 10) * 46,
                                      2.5f - float(i % 7) * 0.7f, 1.5f - float(i % 4) * 0.9f, i % 2));
  }
  return s;
}

// Balls never stop in a benchmark: the table is laid out again every 100 ticks, outside the timing.
template <typename Tick>
void RunTicks(benchmark::State& st, Tick tick) {
  auto s = MovingTable();
  int n = 0;
  for (auto _ : st) {
    if (++n % 100 == 0) {
      st.PauseTiming();
      s = MovingTable();
      st.ResumeTiming();
    }
    tick(*s);
  }
}

void BM_TickWithDrawing(benchmark::State& st) {
  RunTicks(st, [](GameState& s) { DrawTimerTimer(s); });
}
BENCHMARK(BM_TickWithDrawing)->Unit(benchmark::kMicrosecond);

// The simulation alone, on a copy of the game's table: no drawing, no referee.
void BM_TickSimulationOnCopy(benchmark::State& st) {
  RunTicks(st, [](GameState& s) {
    static Table copy;
    copy = s.Table;
    TTickReport report;
    AdvanceTable(copy, report);
    benchmark::DoNotOptimize(report.Moving);
  });
}
BENCHMARK(BM_TickSimulationOnCopy)->Unit(benchmark::kMicrosecond);

void BM_TickPhysicsOnly(benchmark::State& st) {
  RunTicks(st, [](GameState& s) {
    TTickReport report;
    AdvanceTable(s.Table, report);
  });
}
BENCHMARK(BM_TickPhysicsOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
