// Times the game's planner against the plain one on the same tables and checks that they agree.
// Not a test: run it by hand (planner_timing [tables per kind] [runs per plan] [kind name part]).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "opponent/plan.h"
#include "tests/planner_oracle/compare.h"
#include "tests/planner_oracle/oracle.h"
#include "tests/planner_oracle/tables.h"

using namespace planner_tables;

namespace {

// Converts a steady_clock span to fractional microseconds, so sub-microsecond runs are not rounded
// to zero.
double Micros(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

// Holds one best-of-runs time per plan for each planner, in the same order for both, so index i in
// plain and in game belongs to the same plan.
struct TTimes {
  std::vector<double> plain, game;
};

// Sorts each vector in place before reading percentiles, so the order that pairs plain[i] with
// game[i] is lost after this call.
void Report(const char* kind, TTimes& t) {
  auto stats = [](std::vector<double>& v, const char* who) {
    std::sort(v.begin(), v.end());
    double sum = 0;
    for (double x : v) sum += x;
    // Percentile indexes come from integer division: with 60 plans, p50 is v[30] and p99 is
    // v[min(59, 59)], which is the maximum.
    std::printf("  %-6s mean %9.1f us  p50 %9.1f  p99 %9.1f  max %9.1f\n", who, sum / double(v.size()),
                v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 99 / 100)], v.back());
    return sum;
  };
  std::printf("%s (%zu plans)\n", kind, t.plain.size());
  const double p = stats(t.plain, "plain"), g = stats(t.game, "game");
  // Speed-up is the ratio of the summed best times, so slow plans weigh more than fast ones.
  std::printf("  total speed-up %.1fx\n", p / g);
}

}  // namespace

// Arguments are tables per kind (default 20), timed runs per plan (default 3), and a substring
// that selects kinds by name.
int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 20;
  const int repeats = argc > 2 ? std::atoi(argv[2]) : 3;
  const char* only = argc > 3 ? argv[3] : "";
  struct TKind {
    const char* name;
    std::function<void(GameState&, std::mt19937&)> make;
  };
  const TKind kinds[] = {
      {"level 2 (zone 0, 24 a side)", [](GameState& s, std::mt19937& r) { LevelTable(s, r, 2); }},
      {"level 5 (zone 1, 26 a side)", [](GameState& s, std::mt19937& r) { LevelTable(s, r, 5); }},
      {"level 8 (zone 2, 30 a side)", [](GameState& s, std::mt19937& r) { LevelTable(s, r, 8); }},
      {"level 11 (zone 3, 34 a side)", [](GameState& s, std::mt19937& r) { LevelTable(s, r, 11); }},
      {"level 14 (zone 4, 40 a side)", [](GameState& s, std::mt19937& r) { LevelTable(s, r, 14); }},
      {"level 15 (zone 5, 16 a side)", [](GameState& s, std::mt19937& r) { LevelTable(s, r, 15); }},
      {"level 16 (zone 5, 30 a side)", [](GameState& s, std::mt19937& r) { LevelTable(s, r, 16); }},
      {"level 17 (zone 5, 50 a side)", [](GameState& s, std::mt19937& r) { LevelTable(s, r, 17); }},
      {"random 12 a side, 4 holes, 2 bumpers",
       [](GameState& s, std::mt19937& r) {
         RandomTable(s, r, {12, 12, 4, 2});
       }},
      {"random 24 a side, 8 holes, 8 bumpers",
       [](GameState& s, std::mt19937& r) {
         RandomTable(s, r, {24, 24, 8, 8});
       }},
      {"random 50 a side, 8 holes, 8 bumpers",
       [](GameState& s, std::mt19937& r) {
         RandomTable(s, r, {50, 50, 8, 8});
       }},
      {"fenced, 24 a side", [](GameState& s, std::mt19937& r) { FencedTable(s, r, 24); }},
      {"fenced, 34 a side", [](GameState& s, std::mt19937& r) { FencedTable(s, r, 34); }},
      {"fenced far right, 24 a side",
       [](GameState& s, std::mt19937& r) {
         FencedTable(s, r, 24, std::uniform_int_distribution<int>(450, 560)(r));
       }},
      {"fenced middle, 24 a side",
       [](GameState& s, std::mt19937& r) {
         FencedTable(s, r, 24, std::uniform_int_distribution<int>(300, 420)(r));
       }},
  };
  int failures = 0;
  for (const TKind& kind : kinds) {
    // An empty filter matches every kind, because find("") returns 0.
    if (std::string(kind.name).find(only) == std::string::npos) continue;
    TTimes times;
    for (int n = 0; n < count; ++n) {
      // Seeds the layout generator with 1000+n and the game generator with 77+n, so table n of a
      // kind is the same on every run.
      std::mt19937 rng(1000 + n);
      auto plain = EmptyTable(77 + n);
      // Aim error cycles through 15, 7 and 0 as n goes 0, 1, 2, 3, ...
      plain->AimError = float(n % 3 == 0 ? 15 : n % 3 == 1 ? 7 : 0);
      kind.make(*plain, rng);
      // The copy is taken after the layout is built, so both planners start from an identical
      // table and generator position.
      auto game = std::make_unique<GameState>(*plain);
      for (int plan = 0; plan < 3; ++plan) {
        // The best of a few runs on copies of the same state: the machine is shared.
        double bestPlain = 1e30, bestGame = 1e30;
        TPlannedShot e, a;
        // Timing runs work on this scratch state, reset from plain or game before each call, so
        // the timed calls never advance the states that are compared.
        auto scratch = std::make_unique<GameState>(*plain);
        for (int run = 0; run < repeats; ++run) {
          *scratch = *plain;
          auto t0 = std::chrono::steady_clock::now();
          oracle::PlanComputerShot(*scratch);
          bestPlain = std::min(bestPlain, Micros(std::chrono::steady_clock::now() - t0));
          *scratch = *game;
          t0 = std::chrono::steady_clock::now();
          PlanComputerShot(*scratch);
          bestGame = std::min(bestGame, Micros(std::chrono::steady_clock::now() - t0));
        }
        // These untimed calls change plain and game in place, so each of the three plans starts
        // from the state the previous plan left behind, and any divergence carries forward.
        e = oracle::PlanComputerShot(*plain);
        a = PlanComputerShot(*game);
        times.plain.push_back(bestPlain);
        times.game.push_back(bestGame);
        // Compares the states after planning, so a difference in shuffled records or generator
        // position counts as a failure even when the chosen shot matches.
        const std::string diff = PlanDifference(*plain, e, *game, a);
        if (!diff.empty()) {
          ++failures;
          std::printf("DIFFERENT %s table %d plan %d: %s\n", kind.name, n, plan, diff.c_str());
        }
      }
    }
    Report(kind.name, times);
  }
  std::printf("%d differences\n", failures);
  // The exit status is 1 when any plan differed, whatever the timings show.
  return failures == 0 ? 0 : 1;
}
