// Where the 790 x 520 table picture stands in a client area of any size: the largest size that fits
// with the picture's proportions, centred; a whole-number scale, drawn crisp, when the fit lies
// within 10% above one. Pointer positions map back to the table pixel they lie in, and a part of the
// table to the client pixels that show it.
#pragma once

#include "state/records.h"

// A fit within this share above a whole scale is drawn at that whole scale.
constexpr double kWholeScaleReach = 0.10;
// How far, in table pixels, a table pixel reaches into its neighbours' client pixels: smooth scaling
// blends each client pixel from the two table pixels nearest its centre; one more for the rounding
// of the scaler's steps.
constexpr int kScaledReach = 2;

struct TTableFit {
  double Scale = 1;          // client pixels per table pixel
  bool Crisp = true;         // a whole scale, drawn nearest-pixel; otherwise drawn smooth
  double Left = 0, Top = 0;  // the picture's top-left corner in the client area
  double Width = kTableWidth, Height = kTableHeight;  // the picture's size in the client area

  // The table pixel under a client-area position: truncated toward zero, as every float the game
  // turns into an integer.
  HPos TablePixel(double x, double y) const {
    return HPos(int32_t((x - Left) / Scale), int32_t((y - Top) / Scale));
  }

  // The whole client pixels whose colour may depend on the table pixels of `r` (right and bottom
  // exclusive): their own, grown by kScaledReach, within the picture's client pixels.
  IntRect ClientRect(const IntRect& r) const;
};

// The fit of the table picture in a client area of `width` x `height` pixels.
TTableFit FitTable(double width, double height);
