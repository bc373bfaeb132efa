// Table drawing: balls are sprites on the display picture, removed by copying the same square back
// from the clean background. Outside the squares covered by sprites, the display picture always
// equals the clean background.
#include "table/table_objects.h"
#include "view/view.h"

TView::TView() { AreaImage.SetSize(kTableWidth, kTableHeight); }

void TView::EraseBall(const Ball& ball) {
  const IntRect r = BallRect(ball);
  AreaImage.CopyRect(BackImage, r.left, r.top, r.right, r.bottom);
}

void TView::DrawBall(const Ball& ball) {
  BallImages.Draw(AreaImage, ball.Team, int32_t(ball.X - ball.Radius), int32_t(ball.Y - ball.Radius));
}

void TView::EraseBalls(const Table& table) {
  for (int i = 0; i < table.BallCount; ++i) EraseBall(table.Balls[i]);
}

// Slot 0 first: a later slot is drawn over an earlier one.
void TView::DrawBalls(const Table& table) {
  for (int i = 0; i < table.BallCount; ++i) DrawBall(table.Balls[i]);
}

void TView::ShowCapture(const Ball& fallen, const RoundObject& hole) {
  EraseBall(fallen);
  InHoleImages.Draw(AreaImage, fallen.Team, int32_t(hole.X - 20), int32_t(hole.Y - 20));
}

void TView::ShowCleanTable() { AreaImage.Assign(BackImage); }

void TView::InstallZone(int z) {
  const ZonePictures& zone = Zones[z];
  BackImage.Assign(*zone.Background);
  BallImages.Clear();
  BallImages.Add(*zone.BallPicture[0], zone.BallMask.get());
  BallImages.Add(*zone.BallPicture[1], zone.BallMask.get());
  InHoleImages.Clear();
  InHoleImages.Add(*zone.InHolePicture[0]);
  InHoleImages.Add(*zone.InHolePicture[1]);
}

void TView::RemoveInHolePictures(const Table& t) {
  for (int k = 0; k < t.HoleCount; ++k) {
    const IntRect& r = t.Holes[k].SpriteRect;
    AreaImage.CopyRect(BackImage, r.left, r.top, r.right, r.bottom);
  }
  DrawBalls(t);
}
