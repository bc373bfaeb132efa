// Game controllers through SDL2's game controller support.
#include "platform/gamepad.h"

#include <SDL.h>

#include "platform/sdl_start.h"

namespace platform {

namespace {

// Pairs each SDL button with its PadReading bit; Poll walks the table for Held, and BitOf searches
// it for Pressed.
struct ButtonBit {
  SDL_GameControllerButton button;
  uint32_t bit;
};
constexpr ButtonBit kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, kPadA},
    {SDL_CONTROLLER_BUTTON_B, kPadB},
    {SDL_CONTROLLER_BUTTON_X, kPadX},
    {SDL_CONTROLLER_BUTTON_Y, kPadY},
    {SDL_CONTROLLER_BUTTON_BACK, kPadBack},
    {SDL_CONTROLLER_BUTTON_START, kPadStart},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, kPadLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, kPadRightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, kPadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kPadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kPadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kPadRight},
};

uint32_t BitOf(int button) {
  for (const ButtonBit& b : kButtons)
    if (b.button == button) return b.bit;
  // Buttons outside the table, such as the guide button, give 0 and so set no bit.
  return 0;
}

// SDL's axes run from -32768 to 32767; triggers from 0 to 32767.
float Axis(SDL_GameController* c, SDL_GameControllerAxis axis) {
  const float v = float(SDL_GameControllerGetAxis(c, axis)) / 32767.0f;
  // Only the bottom end overshoots: -32768 / 32767 is just below -1, so it is clamped, while 32767
  // gives exactly 1.
  return v < -1.0f ? -1.0f : v;
}

}  // namespace

// A slot is in use exactly while controller[s] is non-null; id and reading belong to that slot,
// and SlotOf reads id only for slots in use.
struct Gamepads::Impl {
  bool open = false;
  SDL_GameController* controller[kPadSlots] = {};
  SDL_JoystickID id[kPadSlots] = {};
  PadReading reading[kPadSlots];

  int SlotOf(SDL_JoystickID which) const {
    for (int s = 0; s < kPadSlots; ++s)
      if (controller[s] && id[s] == which) return s;
    return -1;
  }
  void Add(int device_index) {
    const SDL_JoystickID which = SDL_JoystickGetDeviceInstanceID(device_index);
    if (SlotOf(which) != -1) return;  // told twice: at the start SDL announces those already there
    for (int s = 0; s < kPadSlots; ++s) {
      if (controller[s]) continue;
      controller[s] = SDL_GameControllerOpen(device_index);
      // If SDL cannot open the controller, the slot stays free and the device is ignored.
      if (!controller[s]) return;
      id[s] = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller[s]));
      // Clears what the slot's previous controller left, so nothing carries over to the new one.
      reading[s] = PadReading{};
      return;
    }
  }
  void Remove(SDL_JoystickID which) {
    const int s = SlotOf(which);
    // Removing a device that never got a slot does nothing.
    if (s == -1) return;
    SDL_GameControllerClose(controller[s]);
    controller[s] = nullptr;
    reading[s] = PadReading{};
  }
};

Gamepads::Gamepads() : impl_(std::make_unique<Impl>()) {}

// Only an opened instance quits the subsystem, balancing the start that Open made.
Gamepads::~Gamepads() {
  if (!impl_->open) return;
  for (SDL_GameController*& c : impl_->controller) {
    if (c) SDL_GameControllerClose(c);
    c = nullptr;
  }
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepads::Open() {
  if (impl_->open) return true;
  if (!InitSdlSubSystem(SDL_INIT_GAMECONTROLLER)) return false;
  impl_->open = true;
  return true;
}

bool Gamepads::IsOpen() const { return impl_->open; }

void Gamepads::Poll() {
  Impl& m = *impl_;
  if (!m.open) return;
  for (PadReading& r : m.reading) r.Pressed = 0;
  // Only the controllers' events are taken, and the raw joystick events they come from are dropped;
  // whatever else SDL queues (the sound devices) stays.
  SDL_PumpEvents();
  SDL_Event e;
  // The range from axis motion to sensor update takes only the controller events; added, removed
  // and button-down change state, and the rest are discarded.
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERSENSORUPDATE) > 0) {
    switch (e.type) {
      case SDL_CONTROLLERDEVICEADDED:
        m.Add(e.cdevice.which);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        m.Remove(e.cdevice.which);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
        // Pressed gathers button-downs from the queue, so a press released before this poll still
        // shows, while Held below sees only the current state.
        if (const int s = m.SlotOf(e.cbutton.which); s != -1) m.reading[s].Pressed |= BitOf(e.cbutton.button);
        break;
      default:
        break;
    }
  }
  // Drops the raw joystick events behind the controller ones, so they do not pile up in SDL's
  // queue.
  SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_JOYBATTERYUPDATED);
  for (int s = 0; s < kPadSlots; ++s) {
    SDL_GameController* c = m.controller[s];
    // Empty slots keep the zeroed reading that Remove left.
    if (!c) continue;
    PadReading& r = m.reading[s];
    r.Held = 0;
    for (const ButtonBit& b : kButtons)
      if (SDL_GameControllerGetButton(c, b.button)) r.Held |= b.bit;
    r.LeftX = Axis(c, SDL_CONTROLLER_AXIS_LEFTX);
    r.LeftY = Axis(c, SDL_CONTROLLER_AXIS_LEFTY);
    r.RightX = Axis(c, SDL_CONTROLLER_AXIS_RIGHTX);
    r.RightY = Axis(c, SDL_CONTROLLER_AXIS_RIGHTY);
    r.TriggerLeft = Axis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    r.TriggerRight = Axis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
  }
}

int Gamepads::Count() const {
  int n = 0;
  for (SDL_GameController* c : impl_->controller) n += c != nullptr;
  return n;
}

bool Gamepads::Connected(int slot) const {
  return slot >= 0 && slot < kPadSlots && impl_->controller[slot] != nullptr;
}

// There is no range check here: slot must lie from 0 to kPadSlots - 1.
const PadReading& Gamepads::Reading(int slot) const { return impl_->reading[slot]; }

}  // namespace platform
