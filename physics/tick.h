// The simulation tick: 7 fixed substeps of motion, holes, bumpers, walls, slowing down and ball
// collisions on a Table. It only moves balls: it reports what fell, what struck what and whether
// anything still moves, and the caller draws, counts and plays sounds from that report.
#pragma once

#include "state/table.h"

constexpr int kSubsteps = 7;
constexpr float kStopSpeed = 0.02f;  // at or below this a ball stops dead
constexpr float kContact = 40.0f;    // distance of two touching ball centres
constexpr float kContact2 = 1600.0f;
constexpr float kOverlapShare = 0.5f;  // each ball of a pair moves back by half the overlap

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

// Runs the substeps of one tick and fills the report.
void AdvanceTable(Table& table, TTickReport& report);

// One substep over every ball in slot order; captures are added to the report.
void RunSubstep(Table& table, TTickReport& report);

// The elastic pair step for two overlapping balls, applied in place; A is the earlier slot. Returns
// their closing speed along the line of centres before the exchange, or 0 when they do not touch or
// do not close.
float CollideBalls(Ball& a, Ball& b);
