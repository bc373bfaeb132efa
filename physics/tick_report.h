// What one simulation tick reports: the balls that fell, the contacts in the order they happened,
// and whether anything still moves. The tick fills it; the referee and the tests read it.
#pragma once

#include "state/table.h"

// One ball that fell into a hole during a tick: a copy of it as it fell (its Team tells whose), and
// the index of the hole in Holes.
struct TCapture {
  Ball Fallen;
  int32_t Hole = 0;
};

// What a ball struck. While a level settles its holes stand among the bumpers; a ball meeting one
// of them is reported as meeting a hole.
enum class ContactKind : int32_t { Ball, Cushion, Bumper, Hole };

// The four cushions, in the order the tick tests them.
enum class Cushion : int32_t { Left, Top, Right, Bottom };

// One contact during a tick, kept as what and where rather than by slot, since a capture later in
// the same tick moves balls between slots.
struct TContact {
  ContactKind Kind = ContactKind::Ball;
  Team Striker = 0;  // the moving ball's side; of two balls, the one in the earlier slot
  // What was struck: the other ball's side, the Cushion, or the index in Bumpers (bumpers and holes
  // do not move during a tick).
  int32_t Struck = 0;
  float X = 0, Y = 0;  // the point where the two surfaces touched, in table pixels
  // Pixels per substep, always above 0: for two balls, their closing speed along the line of centres
  // before the exchange; otherwise the ball's speed into the cushion, bumper or hole.
  float Speed = 0;
};

// A tick rarely has more than a few contacts; the opening toss of 100 balls can have dozens.
constexpr int kMaxContacts = 64;

// What one tick did: the captures and the contacts in the order they happened, and whether any ball
// still moves.
struct TTickReport {
  TCapture Captures[kMaxBalls];
  int32_t CaptureCount = 0;
  TContact Contacts[kMaxContacts];
  int32_t ContactCount = 0;
  int32_t ContactsOverflow = 0;  // contacts beyond kMaxContacts: counted, not kept
  bool Moving = false;
};

// Keeps a contact in the report, or counts it when the report is full.
inline void NoteContact(TTickReport& report, const TContact& contact) {
  if (report.ContactCount < kMaxContacts) {
    report.Contacts[report.ContactCount++] = contact;
  } else {
    ++report.ContactsOverflow;
  }
}
