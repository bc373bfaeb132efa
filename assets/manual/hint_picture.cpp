#include "hint_picture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "decoded.h"
#include "match/game_setup.h"
#include "match/hint_offer.h"
#include "match/turn_flow.h"
#include "opponent/hint_plan.h"
#include "state/quiet_window.h"
#include "table/table_objects.h"
#include "table/zones.h"
#include "view/view.h"

namespace manual {
namespace {

// The view with nothing else behind it: silent, and timers that only keep their flags, fired here.
using SceneWindow = TQuietWindow<TView>;

std::unique_ptr<platform::Picture> Held(const gen::Bytes& bytes, bool jpeg) {
  return std::make_unique<platform::Picture>(Decoded(bytes, jpeg, "hint picture"));
}

constexpr int kMaxSettleTicks = 20000;
constexpr int kNormal = 1;
// The close-up: every way of the plan, the struck ball's ring and the marked hole, with a margin,
// twice the size.
constexpr float kCloseRing = 28.f;  // the struck ball's ring and its dark edge
constexpr float kCloseHoleRing = 9.f;
constexpr int kCloseMargin = 24;
constexpr int kCloseScale = 2;

QImage CloseUp(const QImage& table, const THint& h) {
  // Bounds by hand: a rectangle of no size counts for nothing in QRectF::united.
  float left = h.HoleCentre.x, top = h.HoleCentre.y, right = left, bottom = top;
  auto take = [&](FloatPoint p, float r) {
    left = std::min(left, p.x - r), top = std::min(top, p.y - r);
    right = std::max(right, p.x + r), bottom = std::max(bottom, p.y + r);
  };
  take(h.HoleCentre, h.HoleRadius + kCloseHoleRing);
  take(h.Paths[0].From, kCloseRing);
  for (int k = 0; k < h.PathCount; ++k) {
    const THintPath& path = h.Paths[k];
    take(path.From, kBallRadius);
    if (path.Banked) take(path.Bank, 0);
    take(path.To, kBallRadius);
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
  scene.close = CloseUp(scene.table, state->Hint);
  scene.pass = plan.Shot.Pass;
  scene.straight = plan.Straight;
  return scene;
}

}  // namespace manual
