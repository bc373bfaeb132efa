#include "hint_picture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "decoded.h"
#include "match/game_setup.h"
#include "match/hint.h"
#include "match/turn_flow.h"
#include "opponent/hint.h"
#include "table/zones.h"
#include "view/view.h"

namespace manual {
namespace {

// The view with nothing else behind it: silent, and timers that only keep their flags, fired here.
class SceneWindow : public TView {
 public:
  bool PlayWave(const char*, float) override { return true; }
  bool SetMusic(MusicChange) override { return true; }
  void PlayContactSound(const char*, float, TContactMix) override {}
  void StartTimer(GameTimer t) override { on_[int(t)] = true; }
  void StopTimer(GameTimer t) override { on_[int(t)] = false; }
  bool TimerEnabled(GameTimer t) const override { return on_[int(t)]; }
  void ProcessPendingEvents() override {}

 private:
  bool on_[kGameTimerCount] = {};
};

std::unique_ptr<platform::Picture> Held(const gen::Bytes& bytes, bool jpeg) {
  return std::make_unique<platform::Picture>(Decoded(bytes, jpeg, "hint picture"));
}

constexpr int kMaxSettleTicks = 20000;
constexpr int kNormal = 1;
// The close-up: from behind the pull to this far along the shot, with a margin, twice the size.
constexpr float kCloseReach = 260.f;
constexpr int kCloseMargin = 40;
constexpr float kCloseHoleReach = 200.f;
constexpr int kCloseScale = 2;

QImage CloseUp(const QImage& table, const Table& t, FloatPoint press, FloatPoint aim) {
  const float dx = press.x - aim.x, dy = press.y - aim.y;
  const float length = std::max(std::hypot(dx, dy), 1.f);
  const float ux = dx / length, uy = dy / length;
  const QPointF far(press.x + kCloseReach * ux, press.y + kCloseReach * uy);
  // Bounds by hand: a rectangle of no size counts for nothing in QRectF::united.
  float left = aim.x, top = aim.y, right = aim.x, bottom = aim.y;
  auto take = [&](QPointF p) {
    left = std::min(left, float(p.x())), top = std::min(top, float(p.y()));
    right = std::max(right, float(p.x())), bottom = std::max(bottom, float(p.y()));
  };
  take(QPointF(press.x, press.y));
  take(far);
  // The holes the shot runs towards: within reach of the line ahead of the ball.
  for (int k = 0; k < t.HoleCount; ++k) {
    const RoundObject& h = t.Holes[k];
    const float along = (h.X - press.x) * ux + (h.Y - press.y) * uy;
    const float across = std::fabs((h.X - press.x) * uy - (h.Y - press.y) * ux);
    if (along > 0 && along < kCloseReach + kCloseHoleReach && across < kCloseHoleReach) {
      take(QPointF(h.X - h.Radius, h.Y - h.Radius));
      take(QPointF(h.X + h.Radius, h.Y + h.Radius));
    }
  }
  const QRect area = QRectF(QPointF(left, top), QPointF(right, bottom))
                         .toAlignedRect()
                         .adjusted(-kCloseMargin, -kCloseMargin, kCloseMargin, kCloseMargin)
                         .intersected(table.rect());
  return table.copy(area).scaled(area.size() * kCloseScale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace

HintScene MakeHintScene(const gen::ZonePictures& zone0) {
  auto view = std::make_unique<SceneWindow>();
  auto state = std::make_unique<GameState>();
  state->Window = view.get();
  ::ZonePictures& pictures = view->Zones[0];
  pictures.Background = Held(zone0.table_jpeg, true);
  pictures.BallMask = Held(zone0.mask_bmp, false);
  for (int t = 0; t < 2; ++t) {
    pictures.BallPicture[t] = Held(zone0.ball_bmp[t], false);
    pictures.InHolePicture[t] = Held(zone0.in_hole_bmp[t], false);
  }
  MakeBuiltinZone(state->Zones[0]);
  NotePictures(state->Zones[0], pictures);
  InitGame(*state);
  state->Settings.Difficulty = kNormal;
  state->Random.Seed(kHintGameSeed);
  state->Hint.Random.Seed(kHintSeed);
  StartLevel(*state, kHintLevel);
  for (int tick = 0; view->TimerEnabled(GameTimer::Draw); ++tick) {
    if (tick > kMaxSettleTicks) throw std::runtime_error("manual: the hint's table never comes to rest");
    DrawTimerTimer(*state);
  }
  // The first rest: the player's opening shot, where a ball of either side may be taken.
  const auto scratch = MakeHintScratch();
  platform::Random planned;
  planned.Seed(kHintSeed);
  const THintPlan plan = PlanOpeningHint(state->Table, state->Planner, state->PlannerSettings,
                                         state->Match.HumanTeam, planned, *scratch);
  MHintClick(*state);
  if (!state->Hint.Shown) throw std::runtime_error("manual: the search finds no pot on the hint's table");
  if (state->Hint.Ball != plan.Shot.Ball) throw std::runtime_error("manual: the hint is not the one planned");
  HintScene scene;
  scene.table = ToImage(view->AreaImage);
  scene.close = CloseUp(scene.table, state->Table, state->Hint.PressPoint, state->Hint.AimPoint);
  scene.pass = plan.Shot.Pass;
  scene.straight = plan.Straight;
  return scene;
}

}  // namespace manual
