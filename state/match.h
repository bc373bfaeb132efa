// The match: the level being played, whose turn it is, the balls each side has left and the counts
// for the result screen. Its rules live in match/ (turn flow and scoring, level setup).
#pragma once

#include <cstdint>

#include "state/records.h"

// The kinds of contact sound: two balls, a cushion, a bumper, a hole's rim.
constexpr int kContactSoundKinds = 4;

// What the referee remembers of the contact sounds it asked for, so that repeats close together are
// thinned out. It counts Draw ticks, not time, so that a seeded game sounds alike on every run.
struct TContactSoundMemory {
  static constexpr int32_t kNever = -1000000;
  int32_t Tick = 0;  // Draw ticks so far
  int32_t LastTick[kContactSoundKinds] = {kNever, kNever, kNever, kNever};
  float LastLoudness[kContactSoundKinds] = {};
  int32_t NextClick = 0;  // the variant of the ball-on-ball click that plays next
};

struct TMatch {
  int32_t CurLevel = 0;
  bool DuelNext = false;
  bool SettlePhase = false;
  Team TeamToShoot = 0;
  Team HumanTeam = 0;
  Team ComputerTeam = 0;
  bool FirstShot = false;
  int32_t BallsLeft[2] = {};
  int32_t ShotCaptures[2] = {};
  TMatchStats MatchStats;
  TContactSoundMemory ContactSounds;
};
