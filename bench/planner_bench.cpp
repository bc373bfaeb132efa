// The computer's planner and its reference, timed on the same tables in one run: every level
// of every zone after it settles and every plan of a game played through it, and the tables built
// to be hard on the search.
// After the benchmarks the run prints, measured plan by plan in processor time from a fresh copy of
// the state and the generator (a table's time is the median of its repetitions, which are taken in
// rounds over all the tables):
//   planner realistic p99: W ms
//   planner worst-case: X ms, reference worst-case: Y ms, speedup: Zx, identical: K/N
//   hint realistic p99: H ms, worst-case: V ms
// where H and V time the player's hint as the game makes it on the opening shot, its longest case:
// a scratch state made, then the search run for each side in turn on copies of the table.
// where X and Y are the slowest adversarial table of the planner and of the reference, and K of
// the N tables compared gave identical plans.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "opponent/hint_plan.h"
#include "opponent/plan.h"
#include "tests/reference/plain_shot_choice.h"
#include "tests/reference/planner_tables.h"

namespace {

using planner_tables::PlanTable;

// Every plan of each level's game, until the level ends: a game's crowded opening and its sparse end
// both count.
constexpr int kPlayPlansPerLevel = std::numeric_limits<int>::max();
constexpr int kPlannerRepetitions = 7;
constexpr int kReferenceRepetitions = 3;
constexpr double kRealisticPercentile = 0.99;

// The kind a table belongs to: its name up to the first comma or digit-led detail.
std::string KindOf(const PlanTable& t) {
  if (!t.Adversarial)
    return t.Name.find("settled") != std::string::npos ? "realistic settled" : "realistic play";
  return t.Name.substr(0, t.Name.find(','));
}

// The processor time of this thread: the machine is shared, and a plan runs on one thread.
double ThreadMilliseconds() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

template <typename Plan>
double PlanMilliseconds(const GameState& before, Plan plan) {
  auto s = std::make_unique<GameState>(before);
  const double start = ThreadMilliseconds();
  plan(*s);
  const double stop = ThreadMilliseconds();
  benchmark::DoNotOptimize(s->Aim.AimPoint);
  return stop - start;
}

// Each table's median time over its repetitions, or 0 for a table left out. The repetitions are
// taken in rounds over all the tables: a slow spell of the shared machine then falls on one
// repetition of many tables, which their medians pass over, rather than on every repetition of a
// few.
template <typename Plan>
std::vector<double> MedianMilliseconds(const std::vector<PlanTable>& tables, bool adversarialOnly,
                                       int repetitions, Plan plan) {
  std::vector<std::vector<double>> times(tables.size());
  for (int r = 0; r < repetitions; ++r) {
    for (size_t k = 0; k < tables.size(); ++k) {
      if (!adversarialOnly || tables[k].Adversarial)
        times[k].push_back(PlanMilliseconds(*tables[k].State, plan));
    }
  }
  std::vector<double> medians(tables.size(), 0.0);
  for (size_t k = 0; k < tables.size(); ++k) {
    if (times[k].empty()) continue;
    std::sort(times[k].begin(), times[k].end());
    medians[k] = times[k][times[k].size() / 2];
  }
  return medians;
}

void GamePlan(GameState& s) { benchmark::DoNotOptimize(PlanOnState(s)); }
// The opening shot's hint, planned for both sides from the game's state, which it leaves alone.
void HintPlan(GameState& s) {
  const auto scratch = MakeHintScratch();
  benchmark::DoNotOptimize(
      PlanOpeningHint(s.Table, s.Planner, s.PlannerSettings, s.Match.HumanTeam, s.Hint.Random, *scratch));
}
void ReferencePlan(GameState& s) { benchmark::DoNotOptimize(reference::PlanComputerShot(s)); }

// One benchmark per planner and table kind: every iteration plans once on each table of the kind,
// each from a fresh copy made outside the timing.
template <void (*Plan)(GameState&)>
void PlanKind(benchmark::State& st, const std::vector<const PlanTable*>& tables) {
  auto s = std::make_unique<GameState>();
  for (auto _ : st) {
    for (const PlanTable* t : tables) {
      st.PauseTiming();
      *s = *t->State;
      st.ResumeTiming();
      Plan(*s);
    }
  }
  st.counters["tables"] = double(tables.size());
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const std::unique_ptr<GameState> game = planner_tables::NewGame(TARNWICK_RUN_DIR);
  std::vector<PlanTable> tables = planner_tables::RealisticTables(*game, kPlayPlansPerLevel);
  for (PlanTable& t : planner_tables::AdversarialTables()) tables.push_back(std::move(t));

  std::map<std::string, std::vector<const PlanTable*>> kinds;
  std::vector<std::string> order;
  for (const PlanTable& t : tables) {
    const std::string kind = KindOf(t);
    if (!kinds.count(kind)) order.push_back(kind);
    kinds[kind].push_back(&t);
  }
  for (const std::string& kind : order) {
    const auto& list = kinds[kind];
    benchmark::RegisterBenchmark(("planner/" + kind).c_str(), [&list](benchmark::State& st) {
      PlanKind<GamePlan>(st, list);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("reference/" + kind).c_str(), [&list](benchmark::State& st) {
      PlanKind<ReferencePlan>(st, list);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("hint/" + kind).c_str(), [&list](benchmark::State& st) {
      PlanKind<HintPlan>(st, list);
    })->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  const std::vector<double> plannerTimes = MedianMilliseconds(tables, false, kPlannerRepetitions, GamePlan);
  const std::vector<double> referenceTimes =
      MedianMilliseconds(tables, true, kReferenceRepetitions, ReferencePlan);
  std::vector<double> realistic;
  double plannerWorst = 0, referenceWorst = 0;
  int identical = 0;
  for (size_t k = 0; k < tables.size(); ++k) {
    const PlanTable& t = tables[k];
    const std::string difference = planner_tables::PlanDifference(*t.State);
    if (difference.empty()) {
      ++identical;
    } else {
      std::fprintf(stderr, "differs on %s: %s\n", t.Name.c_str(), difference.c_str());
    }
    const double planner = plannerTimes[k];
    if (!t.Adversarial) {
      realistic.push_back(planner);
      continue;
    }
    const double referenceTime = referenceTimes[k];
    auto after = std::make_unique<GameState>(*t.State);
    const reference::Shot shot = reference::PlanComputerShot(*after);
    std::fprintf(stderr, "%-28s planner %9.3f ms, reference %10.3f ms (%d pots, chain depth %d, ball %d)\n",
                 t.Name.c_str(), planner, referenceTime, after->Planner.PotCount, after->Planner.ChainDepth,
                 shot.Ball);
    plannerWorst = std::max(plannerWorst, planner);
    referenceWorst = std::max(referenceWorst, referenceTime);
  }
  std::sort(realistic.begin(), realistic.end());
  std::fprintf(stderr, "realistic plans: %zu, slowest %.3f ms\n", realistic.size(), realistic.back());
  // Nearest rank: the smallest time that at least 99 in 100 plans do not exceed.
  const size_t p99 = size_t(std::ceil(kRealisticPercentile * double(realistic.size()))) - 1;
  std::printf("planner realistic p99: %.2f ms\n", realistic[p99]);
  std::printf(
      "planner worst-case: %.2f ms, reference worst-case: %.2f ms, speedup: %.1fx, identical: %d/%zu\n",
      plannerWorst, referenceWorst, referenceWorst / plannerWorst, identical, tables.size());

  const std::vector<double> hintTimes = MedianMilliseconds(tables, false, kPlannerRepetitions, HintPlan);
  std::vector<double> hintRealistic;
  double hintWorst = 0;
  for (size_t k = 0; k < tables.size(); ++k) {
    if (!tables[k].Adversarial) hintRealistic.push_back(hintTimes[k]);
    hintWorst = std::max(hintWorst, hintTimes[k]);
  }
  std::sort(hintRealistic.begin(), hintRealistic.end());
  std::printf("hint realistic p99: %.2f ms, worst-case: %.2f ms\n", hintRealistic[p99], hintWorst);
  return 0;
}
