// Game controllers through SDL's game controller support: plugged in and out while the game runs,
// each read as a plain record of its buttons, sticks and triggers. A controller keeps the slot it
// was given while it stays plugged in; a new one takes the lowest free slot.
#pragma once

#include <cstdint>
#include <memory>

namespace platform {

// Buttons, as bits of PadReading's masks, named as on the common controller layout.
enum PadButton : uint32_t {
  kPadA = 1u << 0,
  kPadB = 1u << 1,
  kPadX = 1u << 2,
  kPadY = 1u << 3,
  kPadBack = 1u << 4,
  kPadStart = 1u << 5,
  kPadLeftShoulder = 1u << 6,
  kPadRightShoulder = 1u << 7,
  kPadUp = 1u << 8,
  kPadDown = 1u << 9,
  kPadLeft = 1u << 10,
  kPadRight = 1u << 11,
};

// One controller as it stands, and what was pressed since it was last read.
struct PadReading {
  uint32_t Held = 0;     // buttons down now
  uint32_t Pressed = 0;  // buttons that went down since the last reading, however short the press
  // Sticks from -1 to 1, x to the right and y downwards; triggers from 0 to 1.
  float LeftX = 0, LeftY = 0;
  float RightX = 0, RightY = 0;
  float TriggerLeft = 0, TriggerRight = 0;
};

constexpr int kPadSlots = 4;

class Gamepads {
 public:
  Gamepads();
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Starts SDL's controller support (with SDL's signal handlers off, as for the sound). False when
  // it cannot start: the game then plays without controllers.
  bool Open();
  bool IsOpen() const;

  // Takes the controllers plugged in and out since the last poll and reads every one.
  void Poll();

  int Count() const;               // controllers plugged in
  bool Connected(int slot) const;  // slot 0 to kPadSlots - 1
  const PadReading& Reading(int slot) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
