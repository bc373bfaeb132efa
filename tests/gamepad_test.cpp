// A game controller through SDL's virtual joystick, as a player's would be read: plugged in and out,
// it takes a ball, aims it and shoots; the D-pad moves the level-select focus; a controller plays
// only a person's turn.
#include "platform/gamepad.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "input/aiming.h"
#include "input/key_aim.h"
#include "match/level_buttons.h"
#include "match/level_menu.h"
#include "match/pad_routing.h"
#include "match/players_option.h"
#include "match/routing.h"
#include "tests/support/fixtures.h"

namespace {

using testing_support::MakeTable;
using testing_support::TestBall;
using testing_support::TestGame;

// A virtual controller with every button and axis of the common layout; SDL gives it a mapping.
class VirtualPad {
 public:
  VirtualPad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Tarnwick test pad";
    index_ = SDL_JoystickAttachVirtualEx(&desc);
    if (index_ >= 0) joystick_ = SDL_JoystickOpen(index_);
  }
  ~VirtualPad() { Unplug(); }
  bool Plugged() const { return joystick_ != nullptr; }
  void Unplug() {
    if (!joystick_) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
  }
  void Axis(SDL_GameControllerAxis a, float v) {
    SDL_JoystickSetVirtualAxis(joystick_, a, Sint16(v * 32767));
  }
  void Button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joystick_, b, down); }

 private:
  int index_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

// The player's turn with team 0's balls in slots 0 and 2 and one of team 1 between them.
std::unique_ptr<TestGame> PlayerTurn() {
  return testing_support::UserTurn({TestBall(200, 150), TestBall(600, 400, 0, 0, 1), TestBall(300, 300)});
}

class Gamepad : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(pads_.Open()) << SDL_GetError(); }

  // Reads the controllers and hands each to the game, as the window's poll does.
  void Poll(GameState& s, float seconds = 0.016f) {
    pads_.Poll();
    for (int slot = 0; slot < platform::kPadSlots; ++slot)
      if (pads_.Connected(slot)) RoutePad(s, slot, pads_.Count(), pads_.Reading(slot), seconds);
  }
  void Tap(GameState& s, VirtualPad& pad, SDL_GameControllerButton b) {
    pad.Button(b, true);
    Poll(s);
    pad.Button(b, false);
    Poll(s);
  }

  platform::Gamepads pads_;
};

TEST_F(Gamepad, plugged_in_it_takes_a_ball_aims_and_shoots) {
  auto s = PlayerTurn();
  VirtualPad pad;
  ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
  Poll(*s);
  ASSERT_EQ(pads_.Count(), 1) << "the controller plugged in while the game runs is taken";

  // Pushed down and to the right: the first ball is taken and aimed that way.
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0.6f);
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, 0.8f);
  Poll(*s);
  ASSERT_EQ(s->Aim.SelectedBall, 0);
  EXPECT_NEAR(s->Aim.KeyAim.Dir.x, 0.6f, 1e-3);
  EXPECT_NEAR(s->Aim.KeyAim.Dir.y, 0.8f, 1e-3);
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
  Poll(*s);
  EXPECT_NEAR(s->Aim.KeyAim.Dir.y, 0.8f, 1e-3) << "the stick let go keeps the aim";

  // The right shoulder steps to the next ball; the right trigger pulls harder for half a second.
  Tap(*s, pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  ASSERT_EQ(s->Aim.SelectedBall, 2);
  pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0f);
  Poll(*s, 0.5f);
  pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
  Poll(*s);
  EXPECT_NEAR(s->Aim.KeyAim.Pull, kStartPull + kPadPullRate * 0.5f, 0.5f);
  EXPECT_EQ(s->Aim.AimPoint.x, std::round(300 - s->Aim.KeyAim.Pull * 0.6f));
  EXPECT_EQ(s->Aim.AimPoint.y, std::round(300 - s->Aim.KeyAim.Pull * 0.8f));

  // A shoots: the ball goes the way the stick pointed, at the strength of the pull.
  Tap(*s, pad, SDL_CONTROLLER_BUTTON_A);
  EXPECT_TRUE(s->Timer(GameTimer::Draw));
  EXPECT_EQ(s->Aim.SelectedBall, -1);
  const Ball& b = s->Table.Balls[2];
  EXPECT_NEAR(b.VX / b.Speed, 0.6f, 0.01f);
  EXPECT_NEAR(b.VY / b.Speed, 0.8f, 0.01f);
  EXPECT_NEAR(b.Speed, 3.0f, 1e-6) << "a pull of 150 is full strength";

  pad.Unplug();
  Poll(*s);
  EXPECT_EQ(pads_.Count(), 0) << "the controller pulled out is let go";
}

TEST_F(Gamepad, b_lets_go_and_start_stands_for_menu_and_continue) {
  auto s = PlayerTurn();
  const platform::Picture before = s->View.AreaImage;
  VirtualPad pad;
  Poll(*s);
  Tap(*s, pad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  EXPECT_EQ(s->Aim.SelectedBall, 2) << "the left shoulder steps back, round to the last ball";
  Tap(*s, pad, SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(s->Aim.SelectedBall, -1);
  EXPECT_TRUE(s->View.AreaImage == before);
  Tap(*s, pad, SDL_CONTROLLER_BUTTON_START);
  EXPECT_TRUE(s->Controls.MenuImageVisible);
  EXPECT_TRUE(s->Controls.MContinueEnabled);
  Tap(*s, pad, SDL_CONTROLLER_BUTTON_START);
  EXPECT_FALSE(s->Controls.MenuImageVisible);
  EXPECT_TRUE(s->Controls.AreaImageEnabled);
  // A ball held by the mouse is let go of before the level-select screen comes up.
  RouteMouseDown(*s, MouseButton::Left, 200, 150);
  RouteMouseMove(*s, 150, 150);
  Tap(*s, pad, SDL_CONTROLLER_BUTTON_START);
  EXPECT_TRUE(s->Controls.MenuImageVisible);
  EXPECT_EQ(s->Aim.SelectedBall, -1);
  EXPECT_TRUE(s->View.AreaImage == before);
}

TEST_F(Gamepad, the_d_pad_moves_the_level_select_focus) {
  auto s = MakeTable();
  for (int z = 0; z < kZoneCount; ++z) s->LevelSelect.ZoneAnchors[z] = kZoneAnchors[z];
  s->Settings.MaxLevel = s->Match.CurLevel = 10;
  RedrawLevelMenu(*s);
  s->Controls.MenuImageVisible = true;
  VirtualPad pad;
  Poll(*s);
  Tap(*s, pad, SDL_CONTROLLER_BUTTON_DPAD_UP);
  EXPECT_EQ(s->LevelSelect.LevelFocus.Level, 1);
  Tap(*s, pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  EXPECT_EQ(s->LevelSelect.LevelFocus.Level, 2);
  EXPECT_TRUE(s->LevelSelect.LevelFocus.Shown);
}

TEST_F(Gamepad, a_controller_plays_only_a_persons_turn) {
  auto s = PlayerTurn();
  VirtualPad first, second;
  Poll(*s);
  ASSERT_EQ(pads_.Count(), 2);
  // One player: whichever controller is used plays the player's turn.
  Tap(*s, second, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  EXPECT_EQ(s->Aim.SelectedBall, 0);
  Tap(*s, first, SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(s->Aim.SelectedBall, -1);
  // The computer's turn belongs to no controller.
  s->Match.TeamToShoot = 1;
  Tap(*s, first, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  EXPECT_EQ(s->Aim.SelectedBall, -1);
  EXPECT_FALSE(PadPlaysTurn(s->Players, s->Match, 0, 2));
  // The first controller out, the second keeps its slot and plays alone.
  first.Unplug();
  Poll(*s);
  EXPECT_FALSE(pads_.Connected(0));
  EXPECT_TRUE(pads_.Connected(1));
  s->Match.TeamToShoot = 0;
  EXPECT_TRUE(PadPlaysTurn(s->Players, s->Match, 1, 1));
}

}  // namespace
