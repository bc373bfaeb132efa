/*
 * FitTable computes the scale and corner of the table in the client area, which ClientRect then
 * uses.
 */
#include "shell/table_fit.h"

#include <algorithm>
#include <cmath>

TTableFit FitTable(double width, double height) {
  TTableFit fit;
  const double scale = std::min(width / kTableWidth, height / kTableHeight);
  const double whole = std::floor(scale);
  // For example, 1600 x 1100 gives scale min(2.025, 2.115) = 2.025, which is within 10% of 2, so
  // Scale is 2 and the picture is 1580 x 1040 at Left 10. A scale under 1 is never crisp.
  fit.Crisp = whole >= 1 && scale <= whole * (1 + kWholeScaleReach);
  fit.Scale = fit.Crisp ? whole : scale;
  fit.Width = kTableWidth * fit.Scale;
  fit.Height = kTableHeight * fit.Scale;
  // Whole client pixels for the corner, so that a crisp picture's pixels stay square and sharp.
  fit.Left = std::floor((width - fit.Width) / 2);
  fit.Top = std::floor((height - fit.Height) / 2);
  return fit;
}

IntRect TTableFit::ClientRect(const IntRect& r) const {
  auto x = [this](int t) { return Left + std::clamp(t, 0, kTableWidth) * Scale; };
  auto y = [this](int t) { return Top + std::clamp(t, 0, kTableHeight) * Scale; };
  // Edges are clamped to the table and then rounded outward, so partly covered client pixels are
  // included.
  return IntRect{int32_t(std::floor(x(r.left - kScaledReach))), int32_t(std::floor(y(r.top - kScaledReach))),
                 int32_t(std::ceil(x(r.right + kScaledReach))),
                 int32_t(std::ceil(y(r.bottom + kScaledReach)))};
}
