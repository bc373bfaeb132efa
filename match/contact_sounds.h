// The sounds of a tick's contacts: the referee picks the loudest few, thins out repeats and asks the
// window for each with a loudness that follows the impact speed.
#pragma once

#include "physics/tick.h"
#include "state/game_state.h"

// At most this many contact sounds a tick, the loudest first.
constexpr int kContactSoundsPerTick = 3;
// A sound of the same kind as one asked for fewer than this many ticks before is left out, unless
// it is at least kRepeatOvershoot times as loud: a hard hit is never swallowed by a soft one.
constexpr int kRepeatTicks = 2;
constexpr float kRepeatOvershoot = 2.0f;
// Impact speeds in pixels per substep: below the quietest nothing plays; a full-strength shot (3)
// plays at full loudness.
constexpr float kQuietestImpact = 0.15f;
constexpr float kLoudestImpact = 3.0f;

// While the balls settle at a level's start, dozens of contacts come in a rush: they are mixed at
// half the loudness and sparser, at most two sounding at once (a new one that finds two sounding is
// left out). A shot's contacts are mixed as they come.
constexpr TContactMix kSettleMix{0.5f, 2};
constexpr TContactMix kShotMix{};

constexpr int kClickVariants = 4;
// The built-in contact sounds by name.
extern const char* const kClickSounds[kClickVariants];
extern const char* const kCushionSound;
extern const char* const kRimSound;
// Each zone's bumpers sound like what its pictures show them made of.
extern const char* const kBumperSounds[kZoneCount];

// The loudness, 0 to 1, of an impact at `speed`; 0 below kQuietestImpact.
float ContactLoudness(float speed);

// Asks the window for the sounds of one tick's contacts; counts the tick.
void PlayContactSounds(GameState& state, const TTickReport& report);
