// The control mirror: what the window's controls show, switched by the game's rules (match/, input/)
// and copied onto the real controls by the window (shell/) after every event it routes.
#pragma once

enum class Cursor { Default, HandPoint };

// Kept in the state so that game operations can switch the controls headless.
struct TControls {
  bool AreaImageEnabled = false;
  Cursor AreaImageCursor = Cursor::Default;
  bool MenuImageVisible = false;
  Cursor MenuImageCursor = Cursor::Default;
  bool StatImageVisible = false;
  bool StatImageEnabled = false;
  bool MMenuEnabled = false;
  bool MContinueEnabled = false;
  bool MSoundChecked = true;
  bool MSoundVisible = true;
  bool MenuMediaEnabled = true;
};
