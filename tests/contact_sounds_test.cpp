// When the referee asks for contact sounds: at the ticks of contact, as loud as the impact, the
// loudest few of a tick, repeats thinned by ticks, silenced by the "Sounds" switch. The window is
// the recording fake.
#include "match/contact_sounds.h"

#include <gtest/gtest.h>

#include <cmath>

#include "match/timer_events.h"
#include "match/turn_flow.h"
#include "platform/audio_device.h"
#include "tests/support/fixtures.h"

namespace {

using testing_support::AddBall;
using testing_support::TestBall;
using testing_support::TestGame;
using testing_support::TestRoundObject;

// Level 6 falls in the granite zone, so the bumper here sounds as SND_GRANITE, which the first
// test expects as the third sound.
constexpr int kGraniteLevel = 6;  // zone 2: granite pillars

// What a shot sounded like: each contact sound with the tick it was asked for at.
struct Heard {
  std::string name;
  float loudness;
  // Counted from 1 for the first fired tick, the same count that Turns keeps, so a sound and a
  // turn of the struck ball can be compared tick for tick.
  int tick;
};

// When the struck ball turned: from rest, then each time its direction changed.
struct Turns {
  // Ticks at which ball 1 first moved or changed direction, in order; its first three are the
  // ball, cushion and bumper contacts.
  std::vector<int> ticks;
};

// A ball of side 0 strikes a resting ball of side 1 off centre; that ball runs up to the top
// cushion, comes back down and strikes a bumper. Fires the Draw timer for `ticks` ticks.
void PlayStrikeCushionBumper(float power, int ticks, std::vector<Heard>& heard, Turns& turns) {
  auto s = testing_support::MakeTable();
  s->Match.CurLevel = kGraniteLevel;
  s->Table.Bumpers[0] = TestRoundObject(690, 200, 30);
  s->Table.BumperCount = 1;
  // The striker, side 0, heads straight up at `power` pixels per tick from 100 pixels below the
  // resting ball and 20 to its left, so it meets that ball off centre.
  AddBall(*s, TestBall(400, 400, 0, -power, 0));
  AddBall(*s, TestBall(420, 300, 0, 0, 1));
  // The loop below runs only while the Draw timer is running, so the shot must start it first.
  s->View.StartTimer(GameTimer::Draw);
  float vx = 0, vy = 0;
  for (int t = 1; t <= ticks && s->Timer(GameTimer::Draw); ++t) {
    // ContactSounds is never cleared here, so only the entries added after this size belong to
    // tick t.
    const size_t before = s->View.ContactSounds.size();
    FireTimer(*s, GameTimer::Draw);
    for (size_t i = before; i < s->View.ContactSounds.size(); ++i)
      heard.push_back({s->View.ContactSounds[i].Name, s->View.ContactSounds[i].Loudness, t});
    const Ball& b = s->Table.Balls[1];
    // The ball was at rest at the end of the last tick and moves now: its first contact, with the
    // striker.
    const bool started = vx == 0 && vy == 0 && b.Speed > 0;
    // Slowing down keeps the direction; only a contact turns it.
    const float dot = vx * b.VX + vy * b.VY;
    // Taking cosines, the velocity turned when the cosine between the old and new velocities falls
    // below 0.99 (roughly 8 degrees); requiring Speed > 0 keeps a ball coming to rest from
    // counting as a turn.
    const bool turned = !started && b.Speed > 0 && dot < 0.99f * std::hypot(vx, vy) * std::hypot(b.VX, b.VY);
    if (started || turned) turns.ticks.push_back(t);
    // Keeps this tick's velocity for the comparison at the next tick.
    vx = b.VX, vy = b.VY;
  }
}

TEST(ContactSounds, a_ball_a_cushion_and_a_bumper_sound_at_their_ticks_louder_for_a_harder_shot) {
  std::vector<Heard> soft, hard;
  Turns soft_turns, hard_turns;
  PlayStrikeCushionBumper(2.2f, 150, soft, soft_turns);
  PlayStrikeCushionBumper(3.0f, 150, hard, hard_turns);
  for (const auto* run : {&soft, &hard}) {
    const auto& heard = *run;
    const Turns& turns = run == &soft ? soft_turns : hard_turns;
    ASSERT_GE(heard.size(), 3u);
    ASSERT_GE(turns.ticks.size(), 3u);
    // Only the prefix is checked, because ball clicks alternate between SND_CLICK1 and SND_CLICK2.
    EXPECT_EQ(heard[0].name.substr(0, 9), "SND_CLICK");
    EXPECT_EQ(heard[1].name, "SND_CUSHION");
    EXPECT_EQ(heard[2].name, "SND_GRANITE") << "the granite zone's bumpers";
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(heard[i].tick, turns.ticks[i]) << heard[i].name << " at its contact";
  }
  for (int i = 0; i < 3; ++i) {
    // Each of the three contacts, compared in the same order in both runs, must be louder at 3.0
    // than at 2.2.
    EXPECT_GT(hard[i].loudness, soft[i].loudness) << hard[i].name;
    EXPECT_LE(hard[i].loudness, 1.0f);
  }
}

// A report of contacts of the given kinds and speeds.
TTickReport Report(std::initializer_list<std::pair<ContactKind, float>> contacts) {
  TTickReport r;
  // The fields run kind, striker, struck, X, Y, speed; every contact here is placed at (100, 100)
  // with striker and struck both 0, since only kind and speed matter to the sounds.
  for (const auto& [kind, speed] : contacts) NoteContact(r, {kind, 0, 0, 100, 100, speed});
  return r;
}

TEST(ContactSounds, a_tick_with_twenty_contacts_asks_for_no_more_than_the_limit_loudest_first) {
  auto s = testing_support::MakeTable();
  TTickReport r;
  const ContactKind kinds[] = {ContactKind::Ball, ContactKind::Cushion, ContactKind::Bumper,
                               ContactKind::Hole};
  // Speeds rise from 0.4 to 2.3 in steps of 0.1 while the kinds cycle, so the loudest sounds are
  // not all of one kind.
  for (int i = 0; i < 20; ++i) NoteContact(r, {kinds[i % 4], 0, 0, 50.f + i, 100, 0.4f + 0.1f * float(i)});
  PlayContactSounds(*s, r);
  const auto& asked = s->View.ContactSounds;
  ASSERT_EQ(asked.size(), size_t(kContactSoundsPerTick));
  for (size_t i = 1; i < asked.size(); ++i) EXPECT_GE(asked[i - 1].Loudness, asked[i].Loudness);
  // i = 19 gives speed 2.3, the fastest of the twenty contacts.
  EXPECT_FLOAT_EQ(asked[0].Loudness, ContactLoudness(0.4f + 0.1f * 19)) << "the hardest contact of all";
}

TEST(ContactSounds, repeats_within_a_few_ticks_are_thinned_unless_much_louder) {
  struct Tick {
    const char* name;
    TTickReport report;
    int asked;  // contact sounds asked for at this tick
  };
  // Each entry is one call on the same table, standing for one tick, so the thinning remembers
  // what the earlier ticks asked for.
  const Tick ticks[] = {
      {"a click", Report({{ContactKind::Ball, 0.6f}}), 1},
      {"another click the next tick", Report({{ContactKind::Ball, 0.6f}}), 0},
      {"a cushion and a click two ticks after the first",
       Report({{ContactKind::Cushion, 0.5f}, {ContactKind::Ball, 0.5f}}), 2},
      {"a click twice as loud as the last", Report({{ContactKind::Ball, 1.2f}}), 1},
      {"nothing", Report({}), 0},
      {"a click two ticks on", Report({{ContactKind::Ball, 0.3f}}), 1},
      {"two clicks in one tick", Report({{ContactKind::Ball, 0.9f}, {ContactKind::Ball, 0.8f}}), 1},
  };
  auto s = testing_support::MakeTable();
  for (const Tick& t : ticks) {
    // Cleared before each call so the count is only what this tick asked for.
    s->View.ContactSounds.clear();
    PlayContactSounds(*s, t.report);
    EXPECT_EQ(int(s->View.ContactSounds.size()), t.asked) << t.name;
  }
}

TEST(ContactSounds, each_kind_has_its_sound_and_the_clicks_take_turns) {
  auto s = testing_support::MakeTable();
  // Level 9 falls in the snow zone, so the bumper sound is SND_SNOW.
  s->Match.CurLevel = 9;  // zone 3: snow boulders
  PlayContactSounds(*s,
                    Report({{ContactKind::Ball, 2}, {ContactKind::Cushion, 1.5f}, {ContactKind::Bumper, 1}}));
  // An empty tick between the two, so the second ball contact lands two ticks after the first and
  // is not thinned.
  PlayContactSounds(*s, Report({}));
  PlayContactSounds(*s, Report({{ContactKind::Hole, 1}, {ContactKind::Ball, 2}}));
  std::vector<std::string> names;
  for (const auto& c : s->View.ContactSounds) names.push_back(c.Name);
  // Within each tick the sounds come loudest first (ball at 2, cushion at 1.5, bumper at 1; then
  // ball at 2 before hole at 1), and a hole is heard as SND_RIM.
  EXPECT_EQ(names,
            (std::vector<std::string>{"SND_CLICK1", "SND_CUSHION", "SND_SNOW", "SND_CLICK2", "SND_RIM"}));
}

TEST(ContactSounds, loudness_follows_the_impact_above_a_floor) {
  EXPECT_EQ(ContactLoudness(kQuietestImpact * 0.99f), 0.0f);
  EXPECT_GT(ContactLoudness(kQuietestImpact), 0.0f);
  EXPECT_LT(ContactLoudness(1), ContactLoudness(2));
  EXPECT_EQ(ContactLoudness(kLoudestImpact), 1.0f);
  // Impacts beyond kLoudestImpact stay at full loudness.
  EXPECT_EQ(ContactLoudness(6), 1.0f);
  auto s = testing_support::MakeTable();
  PlayContactSounds(*s, Report({{ContactKind::Ball, kQuietestImpact * 0.5f}}));
  // Below the floor no sound is asked for at all, not even one at zero loudness.
  EXPECT_TRUE(s->View.ContactSounds.empty()) << "a touch below the floor is silent";
}

TEST(ContactSounds, while_the_balls_settle_they_are_mixed_softer_and_sparser) {
  struct Case {
    const char* name;
    bool settling;
    TContactMix mix;
  };
  const Case cases[] = {{"the settle at a level's start", true, kSettleMix}, {"a shot", false, kShotMix}};
  for (const Case& c : cases) {
    auto s = testing_support::MakeTable();
    // SettlePhase alone picks which mix the sounds are tagged with.
    s->Match.SettlePhase = c.settling;
    PlayContactSounds(*s, Report({{ContactKind::Ball, 1.5f}, {ContactKind::Cushion, 1}}));
    ASSERT_EQ(s->View.ContactSounds.size(), 2u) << c.name;
    for (const auto& heard : s->View.ContactSounds) {
      EXPECT_EQ(heard.Mix.Level, c.mix.Level) << c.name;
      EXPECT_EQ(heard.Mix.Voices, c.mix.Voices) << c.name;
    }
    // The mix does not scale the loudness asked for; the impact alone sets it.
    EXPECT_EQ(s->View.ContactSounds[0].Loudness, ContactLoudness(1.5f))
        << "the impact's own loudness, " << c.name;
  }
  EXPECT_LT(kSettleMix.Level, kShotMix.Level);
  EXPECT_GT(kSettleMix.Voices, 0);
  // The settle mix really limits voices, but to fewer than the player's contact channels.
  EXPECT_LT(kSettleMix.Voices, platform::kContactChannels);
}

TEST(ContactSounds, the_sounds_switch_silences_them) {
  struct Case {
    const char* name;
    bool checked, visible;
    size_t asked;
  };
  // The third case clears both switches, so visibility is tested together with an unticked box.
  const Case cases[] = {{"sounds on", true, true, 1},
                        {"\"Sounds\" unticked", false, true, 0},
                        {"\"Sounds\" gone after a sound failed", false, false, 0}};
  for (const Case& c : cases) {
    auto s = testing_support::MakeTable();
    s->Controls.MSoundChecked = c.checked;
    s->Controls.MSoundVisible = c.visible;
    PlayContactSounds(*s, Report({{ContactKind::Ball, 2}}));
    EXPECT_EQ(s->View.ContactSounds.size(), c.asked) << c.name;
  }
}

TEST(ContactSounds, a_seeded_game_asks_for_the_same_sounds_on_every_run) {
  auto run = [] {
    auto s = testing_support::MakeTable();
    for (int i = 0; i < 48; ++i) {
      // 48 balls on an 8 by 6 grid spaced 90 and 75 apart, with velocities varied by i % 7 and i %
      // 4, so many contacts follow within the first ticks.
      AddBall(*s, TestBall(40 + float(i % 8) * 90, 40 + float(i / 8) * 75, 2.5f - float(i % 7) * 0.7f,
                           1.5f - float(i % 4) * 0.9f, i % 2));
    }
    s->View.StartTimer(GameTimer::Draw);
    std::vector<std::pair<std::string, int>> heard;
    for (int t = 0; t < 60; ++t) {
      FireTimer(*s, GameTimer::Draw);
      for (const auto& c : s->View.ContactSounds) heard.push_back({c.Name, t});
      // Cleared after each tick so every recorded sound carries the tick it was asked for at.
      s->View.ContactSounds.clear();
    }
    return heard;
  };
  const auto first = run();
  EXPECT_EQ(first, run());
  EXPECT_GT(first.size(), 20u) << "48 balls tumbling are heard";
  // No more than the per-tick limit in each of the 60 ticks.
  EXPECT_LE(first.size(), size_t(60 * kContactSoundsPerTick));
}

}  // namespace
