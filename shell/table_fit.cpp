#include "shell/table_fit.h"

#include <algorithm>
#include <cmath>

TTableFit FitTable(double width, double height) {
  TTableFit fit;
  const double scale = std::min(width / kTableWidth, height / kTableHeight);
  const double whole = std::floor(scale);
  fit.Crisp = whole >= 1 && scale <= whole * (1 + kWholeScaleReach);
  fit.Scale = fit.Crisp ? whole : scale;
  fit.Width = kTableWidth * fit.Scale;
  fit.Height = kTableHeight * fit.Scale;
  // Whole client pixels for the corner, so that a crisp picture's pixels stay square and sharp.
  fit.Left = std::floor((width - fit.Width) / 2);
  fit.Top = std::floor((height - fit.Height) / 2);
  return fit;
}
