/*
 * Plays the sounds of one tick's contacts. PlayContactSounds takes the untaken contact with the
 * highest impact speed in each round, turns that speed into a loudness with ContactLoudness, and
 * drops repeats of a kind already heard. SoundOf then picks the wave by kind, and PlayContactSound
 * asks for it with the settle or shot mix. Match.ContactSounds carries a tick counter, each kind's
 * last tick and loudness, and the rotating click index from one tick to the next.
 */
#include "match/contact_sounds.h"

#include <algorithm>

#include "state/sounds.h"

const char* const kClickSounds[kClickVariants] = {"SND_CLICK1", "SND_CLICK2", "SND_CLICK3", "SND_CLICK4"};
const char* const kCushionSound = "SND_CUSHION";
const char* const kRimSound = "SND_RIM";
// Zones 0 and 1 have brass studs, then granite pillars, snow boulders, sandstone pillars and
// obsidian domes.
const char* const kBumperSounds[kZoneCount] = {"SND_BRASS", "SND_BRASS",     "SND_GRANITE",
                                               "SND_SNOW",  "SND_SANDSTONE", "SND_OBSIDIAN"};

// Rises in a straight line up to kLoudestImpact: a speed of 1.5 gives 0.5, a speed of 4 gives 1,
// and a speed of 0.1 gives 0.
float ContactLoudness(float speed) {
  if (speed < kQuietestImpact) return 0;
  return std::min(speed / kLoudestImpact, 1.0f);
}

namespace {

// Hole is the last case SoundOf handles, and int(c.Kind) indexes the per-kind LastTick and
// LastLoudness.
static_assert(int(ContactKind::Hole) + 1 == kContactSoundKinds, "one memory per kind of contact");

const char* SoundOf(GameState& state, const TContact& c) {
  switch (c.Kind) {
    case ContactKind::Ball: {
      TContactSoundMemory& m = state.Match.ContactSounds;
      // Each ball contact that sounds takes the next of the four clicks, so clicks in a row
      // differ; index 3 wraps to 0. Only contacts that pass the repeat filter reach SoundOf, so a
      // skipped contact does not use up a click.
      const char* name = kClickSounds[m.NextClick];
      m.NextClick = (m.NextClick + 1) % kClickVariants;
      return name;
    }
    case ContactKind::Cushion:
      return kCushionSound;
    case ContactKind::Bumper:
      // The zone is the level divided by kLevelsPerZone, so every level of a zone shares one
      // bumper sound.
      return kBumperSounds[state.Match.CurLevel / kLevelsPerZone];
    case ContactKind::Hole:
      break;
  }
  // Hole contacts, and any kind not listed above, use the rim sound.
  return kRimSound;
}

}  // namespace

void PlayContactSounds(GameState& state, const TTickReport& report) {
  TContactSoundMemory& m = state.Match.ContactSounds;
  // The counter goes up even on a silent tick, so a repeat gap is measured in ticks, not in
  // sounds.
  ++m.Tick;
  bool taken[kMaxContacts] = {};
  int asked = 0;
  // Skipped contacts use up a round but do not count toward `asked`. With five contacts, all five
  // rounds may run, yet only three sounds are asked for.
  for (int round = 0; round < report.ContactCount && asked < kContactSoundsPerTick; ++round) {
    int loudest = -1;
    for (int i = 0; i < report.ContactCount; ++i) {
      if (!taken[i] && (loudest == -1 || report.Contacts[i].Speed > report.Contacts[loudest].Speed))
        loudest = i;
    }
    taken[loudest] = true;
    const TContact& c = report.Contacts[loudest];
    const float loudness = ContactLoudness(c.Speed);
    // Rounds go from fastest to slowest, so the first contact too quiet to hear ends the search.
    if (loudness == 0) break;  // every contact left is quieter still
    const int kind = int(c.Kind);
    // Within one tick each later contact is no louder than one already asked for, so a second
    // sound of a kind already asked for is always left out. Across ticks: a cushion at 0.4 in the
    // last tick makes a 0.6 hit silent (0.6 < 0.8), while a 0.9 hit plays.
    if (m.Tick - m.LastTick[kind] < kRepeatTicks && loudness < kRepeatOvershoot * m.LastLoudness[kind])
      continue;
    m.LastTick[kind] = m.Tick;
    m.LastLoudness[kind] = loudness;
    // While the balls settle, the quieter and sparser kSettleMix is used.
    PlayContactSound(state, SoundOf(state, c), loudness, state.Match.SettlePhase ? kSettleMix : kShotMix);
    ++asked;
  }
}
