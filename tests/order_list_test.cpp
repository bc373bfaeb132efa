// Tests of POrderList<HPos>, the ordered list the level setup draws its free cells from.
#include "match/order_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/error.h"
#include "state/records.h"

// Checks POrderList<HPos> through its public operations: growth by doubling, ownership of stored
// copies, reordering, insertion, bulk add, remove and assign, lookup, and the errors it raises.
// Fill builds a list. Contents reads its values in order. Addresses records where each element
// lives, so a test can tell an element that moved from one that was copied. ErrorOf turns a raised
// platform::Exception into its message. Tracked counts live instances and logs destructions to
// show when the list frees elements. The failure tests check the message and that count, contents,
// addresses and capacity all stay as they were.
void PrintTo(const HPos& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

namespace {

using List = POrderList<HPos>;

// Six distinct, unequal positions: a to d fill lists, while x and y are inserted, searched for or
// appended from another list.
const HPos a(1, 1), b(2, 2), c(3, 3), d(4, 4), x(9, 9), y(8, 8);

void Fill(List& list, std::initializer_list<HPos> values) {
  for (const HPos& v : values) list.Add(v);
}

// Values are copied out by position through At, so comparing two results checks order and value
// but not identity.
std::vector<HPos> Contents(List& list) {
  std::vector<HPos> out;
  for (int32_t i = 0; i < list.GetCount(); ++i) out.push_back(list.At(i));
  return out;
}

// The addresses of the elements, to see that operations move elements rather than copy them.
std::vector<const HPos*> Addresses(List& list) {
  std::vector<const HPos*> out;
  // &list.At(i) is the address of the stored element itself, which tests compare before and after
  // an operation.
  for (int32_t i = 0; i < list.GetCount(); ++i) out.push_back(&list.At(i));
  return out;
}

// The message of the platform error f raises, or "no error".
std::string ErrorOf(const std::function<void()>& f) {
  // Only platform::Exception is caught; any other exception escapes and fails the test on its own.
  try {
    f();
  } catch (const platform::Exception& e) {
    return e.what();
  }
  return "no error";
}

// Counts live copies and logs the ids of destroyed ones, to see what the list frees and when.
struct Tracked {
  // The static inline counters are shared by every Tracked in every test, so each ownership test
  // scopes its list and checks that live is back to 0 at the end.
  static inline int live = 0;
  // Temporaries made while filling a list also log here, so tests clear this just before the step
  // they observe.
  static inline std::vector<int> destroyed;
  int id;
  explicit Tracked(int i) : id(i) { ++live; }
  // Copies bump live as well, so every copy the list makes is counted and must later be destroyed.
  Tracked(const Tracked& o) : id(o.id) { ++live; }
  Tracked& operator=(const Tracked&) = default;
  ~Tracked() {
    --live;
    destroyed.push_back(id);
  }
  bool operator==(const Tracked& o) const { return id == o.id; }
};

// --- Construction and growth ---

TEST(OrderListGrowth, capacity_doubles_when_an_add_would_leave_no_free_slot) {
  struct Case {
    int adds;
    int32_t capacity;
  };
  // Start at capacity 100. 99 adds leave one free slot, so the capacity stays 100. The 100th add
  // would leave none, so it doubles to 200. 199 adds stay at 200, and the 200th doubles again to
  // 400.
  for (const Case& k : {Case{99, 100}, Case{100, 200}, Case{199, 200}, Case{200, 400}}) {
    List list(100);
    for (int i = 0; i < k.adds; ++i) list.Add(HPos(i, -i));
    EXPECT_EQ(list.Capacity, k.capacity) << "after " << k.adds << " adds";
    ASSERT_EQ(list.GetCount(), k.adds);
    // The values are read back after growth to show that every element survived the doubling in
    // place and in order.
    for (int i = 0; i < k.adds; ++i) ASSERT_EQ(list.At(i), HPos(i, -i)) << "element " << i << " after growth";
  }
}

TEST(OrderListGrowth, capacity_one_grows_to_two_on_the_first_add) {
  List list(1);
  // With one slot, the first add would leave no free slot, so the capacity doubles to 2 at once.
  list.Add(a);
  EXPECT_EQ(list.Capacity, 2);
  EXPECT_EQ(Contents(list), std::vector<HPos>({a}));
}

TEST(OrderListGrowth, capacity_below_one_is_taken_as_one) {
  // Both 0 and -5 become 1. Three adds then go 1 to 2 on the first add, 2 to 4 on the second, and
  // the third fits into 4.
  for (int32_t capacity : {0, -5}) {
    List list(capacity);
    EXPECT_EQ(list.Capacity, 1) << "made with " << capacity;
    Fill(list, {a, b, c});
    EXPECT_EQ(list.Capacity, 4) << "made with " << capacity;
    EXPECT_EQ(Contents(list), std::vector<HPos>({a, b, c}));
  }
}

TEST(OrderListGrowth, references_taken_before_growth_still_refer_to_the_same_elements) {
  List list(2);
  // Add returns a reference to the stored element. The 50 adds after it force several doublings
  // from capacity 2, and the checks below require that none of them relocate these two elements.
  HPos& first = list.Add(a);
  HPos& second = list.Add(b);
  for (int i = 0; i < 50; ++i) list.Add(HPos(i, i));
  ASSERT_GT(list.Capacity, 2);
  EXPECT_EQ(&list.At(0), &first);
  EXPECT_EQ(&list.At(1), &second);
  first.x = 77;  // the list hands out its own elements, not copies of them
  EXPECT_EQ(list.At(0), HPos(77, 1));
}

TEST(OrderListAdd, stores_a_copy_that_the_caller_does_not_share) {
  List list(100);
  HPos value(5, 6);
  HPos& stored = list.Add(value);
  // The stored element is a different object from the argument, so changing value afterwards
  // leaves the list's copy at (5, 6).
  EXPECT_NE(&stored, &value);
  value.x = 0;
  EXPECT_EQ(list.Last(), HPos(5, 6));
  EXPECT_EQ(&list.Last(), &stored);
}

// --- Ownership ---

TEST(OrderListOwnership, clear_frees_the_elements_from_last_to_first_and_keeps_the_slots) {
  {
    POrderList<Tracked> list(2);
    // Each Add(Tracked(i)) destroys its temporary argument after copying it, which logs ids too;
    // that is why the log is cleared below, after the fills.
    for (int i = 1; i <= 4; ++i) list.Add(Tracked(i));
    const int32_t capacity = list.Capacity;
    Tracked::destroyed.clear();
    list.Clear();
    // Clear destroys the elements from last to first, keeps its slots, and leaves the capacity as
    // it was.
    EXPECT_EQ(Tracked::destroyed, std::vector<int>({4, 3, 2, 1}));
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.Capacity, capacity);
    list.Add(Tracked(5));  // the slots are still usable
    EXPECT_EQ(list.At(0).id, 5);
  }
  // Leaving the scope destroys the list, which frees element 5, so no Tracked outlives it.
  EXPECT_EQ(Tracked::live, 0);
}

TEST(OrderListOwnership, every_element_is_freed_once_when_it_leaves_or_the_list_ends) {
  {
    POrderList<Tracked> list(2);
    POrderList<Tracked> other(2);
    for (int i = 1; i <= 6; ++i) list.Add(Tracked(i));
    other.Add(Tracked(7));
    Tracked::destroyed.clear();
    list.RemoveAt(1);
    list.DeleteLast();
    list.Remove(Tracked(3));  // the argument's own copy is freed too
    // RemoveAt(1) frees 2, DeleteLast frees 6, and Remove frees the list's own 3 before the full
    // expression ends and destroys the temporary 3 argument.
    EXPECT_EQ(Tracked::destroyed, std::vector<int>({2, 6, 3, 3}));
    list.Insert(Tracked(8), 0);
    list.AddAll(other);
    list.Assign(other);
    // After Insert and AddAll the list holds 8, 1, 4, 5, 7. Assign then frees all of them and
    // keeps one copy of other's 7, so only two Tracked remain alive.
    EXPECT_EQ(Tracked::live, 2);  // other's element and its copy in list
  }
  EXPECT_EQ(Tracked::live, 0);
}

// --- Moving elements ---

TEST(OrderListRemoveAt, removes_one_element_and_keeps_the_others_in_order) {
  struct Case {
    int32_t p;
    std::vector<HPos> after;
  };
  // Removing the first, a middle and the last position each close the gap without reordering the
  // rest.
  for (const Case& k : {Case{0, {b, c, d}}, Case{1, {a, c, d}}, Case{3, {a, b, c}}}) {
    List list(100);
    Fill(list, {a, b, c, d});
    list.RemoveAt(k.p);
    EXPECT_EQ(Contents(list), k.after) << "RemoveAt(" << k.p << ")";
  }
}

TEST(OrderListMove, takes_an_element_out_and_shifts_the_ones_between) {
  struct Case {
    int32_t from, to;
    std::vector<HPos> after;
  };
  // Move takes the element out and reinserts it at to. For neighbours, Move(1, 2) and Move(2, 1)
  // give the same order, and Move(2, 2) changes nothing.
  for (const Case& k : {Case{3, 0, {d, a, b, c}}, Case{0, 3, {b, c, d, a}}, Case{1, 2, {a, c, b, d}},
                        Case{2, 1, {a, c, b, d}}, Case{2, 2, {a, b, c, d}}}) {
    List list(100);
    Fill(list, {a, b, c, d});
    const std::vector<const HPos*> before = Addresses(list);
    list.Move(k.from, k.to);
    EXPECT_EQ(Contents(list), k.after) << "Move(" << k.from << ", " << k.to << ")";
    // The elements themselves stay put; only their order changes.
    EXPECT_EQ(&list.At(k.to), before[k.from]) << "Move(" << k.from << ", " << k.to << ")";
  }
}

TEST(OrderListMove, move_to_end_puts_the_element_last) {
  List list(100);
  Fill(list, {a, b, c, d});
  // Moving position 1 to the end shifts c and d forward by one.
  list.MoveToEnd(1);
  EXPECT_EQ(Contents(list), std::vector<HPos>({a, c, d, b}));
}

TEST(OrderListSwap, exchanges_two_elements_by_position) {
  struct Case {
    int32_t p, q;
    std::vector<HPos> after;
  };
  // Swapping a position with itself, (1, 1), leaves the list as it was.
  for (const Case& k : {Case{0, 3, {d, b, c, a}}, Case{2, 1, {a, c, b, d}}, Case{1, 1, {a, b, c, d}}}) {
    List list(100);
    Fill(list, {a, b, c, d});
    list.Swap(k.p, k.q);
    EXPECT_EQ(Contents(list), k.after) << "Swap(" << k.p << ", " << k.q << ")";
  }
}

TEST(OrderListSwap, swap_object_finds_the_element_by_identity_not_by_value) {
  List list(100);
  // The list holds two equal a's, so only a lookup by address can tell which one SwapObject means.
  Fill(list, {a, b, a, d});
  list.SwapObject(list.At(2), 1);
  const std::vector<const HPos*> after = Addresses(list);
  EXPECT_EQ(Contents(list), std::vector<HPos>({a, a, b, d}));
  // after[1] is the address of the a that came from position 2; swapping it to 0 puts that very
  // object first, ahead of the other a.
  list.SwapObject(list.At(1), 0);  // the a that came from position 2 goes first
  EXPECT_EQ(&list.At(0), after[1]);
}

TEST(OrderListSwap, swap_with_last_exchanges_with_the_last_element) {
  List list(100);
  Fill(list, {a, b, c, d});
  list.SwapWithLast(0);
  EXPECT_EQ(Contents(list), std::vector<HPos>({d, b, c, a}));
}

TEST(OrderListInsert, puts_a_copy_at_the_position_and_returns_it) {
  struct Case {
    int32_t p;
    std::vector<HPos> after;
  };
  // A position equal to the count, 2 here, is accepted and appends.
  for (const Case& k : {Case{0, {x, a, b}}, Case{1, {a, x, b}}, Case{2, {a, b, x}}}) {
    List list(100);
    Fill(list, {a, b});
    HPos& inserted = list.Insert(x, k.p);
    EXPECT_EQ(Contents(list), k.after) << "Insert(x, " << k.p << ")";
    EXPECT_EQ(&list.At(k.p), &inserted) << "Insert(x, " << k.p << ")";
  }
}

TEST(OrderListInsert, to_a_bad_position_raises_and_leaves_the_copy_at_the_end) {
  for (int32_t p : {5, 3, -1}) {
    List list(100);
    Fill(list, {a, b});
    // Insert stores its copy at the end before it checks the position, so a bad position raises
    // and leaves x appended. For a count of 2, 3 is refused even though the count is already 3 by
    // then.
    EXPECT_EQ(ErrorOf([&] { list.Insert(x, p); }), "Error position!") << "Insert(x, " << p << ")";
    EXPECT_EQ(Contents(list), std::vector<HPos>({a, b, x})) << "Insert(x, " << p << ")";
  }
}

TEST(OrderListInsert, insert_all_puts_the_other_list_in_order_at_the_position) {
  struct Case {
    int32_t p;
    std::vector<HPos> after;
  };
  // The other list's elements arrive as one block in their own order, and the other list is left
  // unchanged.
  for (const Case& k : {Case{0, {x, y, a, b}}, Case{1, {a, x, y, b}}, Case{2, {a, b, x, y}}}) {
    List list(100), other(100);
    Fill(list, {a, b});
    Fill(other, {x, y});
    list.InsertAll(other, k.p);
    EXPECT_EQ(Contents(list), k.after) << "InsertAll at " << k.p;
    EXPECT_EQ(Contents(other), std::vector<HPos>({x, y}));
  }
}

TEST(OrderListInsert, insert_all_of_the_list_into_itself_inserts_its_old_contents) {
  List list(2);
  Fill(list, {a, b, c});
  // Inserting a list into itself inserts the three elements it held before the call. With capacity
  // 2 the list also grows while doing so.
  list.InsertAll(list, 1);
  EXPECT_EQ(Contents(list), std::vector<HPos>({a, a, b, c, b, c}));
}

TEST(OrderListInsert, insert_all_to_a_bad_position_stops_at_the_first_failing_copy) {
  List list(100), other(100);
  Fill(list, {a, b});
  Fill(other, {x, y});
  // The first copy, x, is appended and then refused at position 5. The error stops the loop, so y
  // is never added.
  EXPECT_EQ(ErrorOf([&] { list.InsertAll(other, 5); }), "Error position!");
  EXPECT_EQ(Contents(list), std::vector<HPos>({a, b, x}));
}

TEST(OrderListReverse, swaps_mirrored_positions_and_leaves_a_middle_element) {
  struct Case {
    std::vector<HPos> before, after;
  };
  // The cases are an empty list and one element, both unchanged, then even and odd counts. In the
  // odd case of five, the middle element at index 2 keeps its address.
  for (const Case& k : {Case{{}, {}}, Case{{a}, {a}}, Case{{a, b, c, d}, {d, c, b, a}},
                        Case{{a, b, c, d, x}, {x, d, c, b, a}}}) {
    List list(100);
    for (const HPos& v : k.before) list.Add(v);
    const std::vector<const HPos*> before = Addresses(list);
    list.Reverse();
    EXPECT_EQ(Contents(list), k.after) << "reversing " << k.before.size() << " elements";
    if (k.before.size() == 5) {
      EXPECT_EQ(&list.At(2), before[2]) << "the middle element moved";
    }
  }
}

// --- Adding, removing and replacing whole lists ---

TEST(OrderListAddAll, appends_copies_of_the_other_list_in_its_order) {
  List list(100), other(100);
  Fill(list, {a});
  Fill(other, {b, c});
  list.AddAll(other);
  EXPECT_EQ(Contents(list), std::vector<HPos>({a, b, c}));
  EXPECT_EQ(Contents(other), std::vector<HPos>({b, c}));
  // The appended elements are copies, not the other list's own objects.
  EXPECT_NE(&list.At(1), &other.At(0));
}

TEST(OrderListAddAll, adding_a_list_to_itself_doubles_it) {
  List list(2);
  Fill(list, {a, b});
  // Adding a list to itself appends each of its two original elements once, and does not go on
  // through the ones it just appended.
  list.AddAll(list);
  EXPECT_EQ(Contents(list), std::vector<HPos>({a, b, a, b}));
}

TEST(OrderListRemove, remove_takes_out_the_first_equal_element_only) {
  List list(100);
  // Only the first a, at index 0, goes; the later equal a stays.
  Fill(list, {a, b, a, c});
  list.Remove(a);
  EXPECT_EQ(Contents(list), std::vector<HPos>({b, a, c}));
}

TEST(OrderListRemove, remove_object_takes_out_that_very_element) {
  List list(100);
  Fill(list, {a, b, a});
  // RemoveObject finds the element by address, so the a at position 2 goes and the equal a at
  // position 0 stays.
  list.RemoveObject(list.At(2));
  EXPECT_EQ(Contents(list), std::vector<HPos>({a, b}));
}

TEST(OrderListRemove, remove_all_takes_out_one_equal_element_per_element_of_the_other_list) {
  List list(100), other(100);
  Fill(list, {a, b, c, a, d});
  Fill(other, {a, x, d});
  // One equal element is removed for each element of other. a takes out the first a, x matches
  // nothing and is skipped, and d goes. The second a survives.
  list.RemoveAll(other);
  EXPECT_EQ(Contents(list), std::vector<HPos>({b, c, a}));
  EXPECT_EQ(Contents(other), std::vector<HPos>({a, x, d}));
}

TEST(OrderListRemove, remove_all_of_the_list_from_itself_empties_it) {
  List list(100);
  Fill(list, {a, b, a});
  // Removing a list from itself with {a, b, a} takes out every element and empties it.
  list.RemoveAll(list);
  EXPECT_EQ(list.GetCount(), 0);
}

TEST(OrderListRemove, removal_by_value_of_something_absent_does_nothing) {
  // outsider equals a but is a separate object, so a lookup by address cannot find it.
  const HPos outsider = a;  // equal to an element, but not one of them
  const std::vector<std::pair<std::string, std::function<void(List&)>>> cases = {
      {"Remove of a missing value", [](List& l) { l.Remove(x); }},
      {"RemoveObject of an equal copy", [&](List& l) { l.RemoveObject(outsider); }},
      {"RemoveAll of missing values", [](List& l) {
         List other(100);
         Fill(other, {x, y});
         l.RemoveAll(other);
       }}};
  for (const auto& [name, op] : cases) {
    List list(100);
    Fill(list, {a, b});
    // The binding is captured by a name of its own: clang 14 captures no structured binding.
    EXPECT_EQ(ErrorOf([&, &op = op] { op(list); }), "no error") << name;
    EXPECT_EQ(Contents(list), std::vector<HPos>({a, b})) << name;
  }
}

TEST(OrderListDeleteLast, removes_the_last_element_and_does_nothing_on_an_empty_list) {
  List list(100);
  Fill(list, {a, b});
  list.DeleteLast();
  EXPECT_EQ(Contents(list), std::vector<HPos>({a}));
  list.DeleteLast();
  list.DeleteLast();
  EXPECT_EQ(list.GetCount(), 0);
}

TEST(OrderListAssign, takes_the_other_lists_capacity_and_copies_of_its_elements) {
  struct Case {
    int32_t own_capacity, other_capacity;
    int other_count;
  };
  // The cases grow from 2 to 400 with 250 elements, shrink from 400 to 100 with 3, and take
  // capacity 1 from an empty list.
  for (const Case& k : {Case{2, 400, 250}, Case{400, 100, 3}, Case{100, 1, 0}}) {
    List list(k.own_capacity), other(k.other_capacity);
    Fill(list, {x});
    for (int i = 0; i < k.other_count; ++i) other.Add(HPos(i, 2 * i));
    const int32_t other_capacity = other.Capacity;
    // Assign returns a reference to its argument, not to the list it changed.
    const List& returned = list.Assign(other);
    EXPECT_EQ(&returned, &other);
    EXPECT_EQ(list.Capacity, other_capacity) << "from capacity " << k.other_capacity;
    EXPECT_EQ(Contents(list), Contents(other)) << "from capacity " << k.other_capacity;
    if (k.other_count > 0) {
      EXPECT_NE(&list.At(0), &other.At(0)) << "an element is shared with the other list";
    }
    list.Add(y);  // the new slot array is usable
    EXPECT_EQ(list.Last(), y);
  }
}

TEST(OrderListAssign, assigning_a_list_to_itself_keeps_it) {
  List list(100);
  Fill(list, {a, b});
  // Assigning a list to itself keeps both its elements and its capacity of 100.
  list.Assign(list);
  EXPECT_EQ(Contents(list), std::vector<HPos>({a, b}));
  EXPECT_EQ(list.Capacity, 100);
}

// --- Lookup ---

TEST(OrderListLookup, at_element_at_and_last_refer_to_the_element_at_the_position) {
  List list(100);
  Fill(list, {a, b, c});
  // At and ElementAt hand out the same stored object, and Last is the element at count minus one.
  EXPECT_EQ(&list.At(1), &list.ElementAt(1));
  EXPECT_EQ(list.At(1), b);
  EXPECT_EQ(&list.Last(), &list.At(2));
}

TEST(OrderListLookup, index_of_finds_the_first_equal_and_index_of_object_the_same_object) {
  List list(100);
  Fill(list, {a, b, a});
  EXPECT_EQ(list.IndexOf(a), 0);
  // IndexOf compares by value, so a fresh HPos(2, 2) finds b at index 1.
  EXPECT_EQ(list.IndexOf(HPos(2, 2)), 1);
  // IndexOfObject compares addresses, so it reports the second a's own position, 2, rather than 0.
  EXPECT_EQ(list.IndexOfObject(list.At(2)), 2);
}

TEST(OrderListLookup, find_stops_at_the_first_equal_element_or_at_the_end) {
  struct Case {
    std::vector<HPos> contents;
    HPos value;
    bool found;
    int32_t p;
  };
  for (const Case& k : {Case{{a, b, c, b}, b, true, 1}, Case{{a, b, c}, a, true, 0},
                        Case{{a, b, c}, x, false, 3}, Case{{}, x, false, 0}}) {
    List list(100);
    for (const HPos& v : k.contents) list.Add(v);
    int32_t p = 42;
    // Find overwrites p either with the index of the first match or with the count when nothing
    // matches: 3 for three elements, 0 for an empty list.
    EXPECT_EQ(list.Find(k.value, p), k.found) << "in " << k.contents.size() << " elements";
    EXPECT_EQ(p, k.p) << "in " << k.contents.size() << " elements";
    EXPECT_EQ(list.Contains(k.value), k.found) << "in " << k.contents.size() << " elements";
  }
}

TEST(OrderListLookup, count_of_counts_equal_elements) {
  List list(100);
  Fill(list, {a, b, a, c, a});
  EXPECT_EQ(list.CountOf(a), 3);
  EXPECT_EQ(list.CountOf(b), 1);
  EXPECT_EQ(list.CountOf(x), 0);
}

TEST(OrderListLookup, equals_compares_count_and_elements_position_by_position) {
  struct Case {
    std::vector<HPos> left, right;
    bool equal;
  };
  for (const Case& k : {Case{{}, {}, true}, Case{{a, b}, {a, b}, true}, Case{{a, b}, {b, a}, false},
                        Case{{a}, {a, b}, false}, Case{{a, b}, {a}, false}}) {
    // The two lists are built with capacities 100 and 2, so equality cannot depend on capacity.
    List left(100), right(2);  // capacity plays no part
    for (const HPos& v : k.left) left.Add(v);
    for (const HPos& v : k.right) right.Add(v);
    EXPECT_EQ(left.Equals(right), k.equal) << k.left.size() << " against " << k.right.size() << " elements";
  }
}

// --- Failures ---

TEST(OrderListFailures, a_failing_operation_raises_its_message_and_leaves_the_list_unchanged) {
  const HPos outsider = a;  // equal to an element, but not one of them
  const std::vector<std::tuple<std::string, std::function<void(List&)>, std::string>> cases = {
      {"RemoveAt(4)", [](List& l) { l.RemoveAt(4); }, "Error position!"},
      {"RemoveAt(-1)", [](List& l) { l.RemoveAt(-1); }, "Error position!"},
      {"Move(0, 4)", [](List& l) { l.Move(0, 4); }, "Error position!"},
      {"Move(4, 0)", [](List& l) { l.Move(4, 0); }, "Error position!"},
      {"Move(-1, 2)", [](List& l) { l.Move(-1, 2); }, "Error position!"},
      {"MoveToEnd(4)", [](List& l) { l.MoveToEnd(4); }, "Error position!"},
      {"Swap(0, 4)", [](List& l) { l.Swap(0, 4); }, "Error position!"},
      {"Swap(-1, 0)", [](List& l) { l.Swap(-1, 0); }, "Error position!"},
      {"SwapObject(element, 4)", [](List& l) { l.SwapObject(l.At(0), 4); }, "Error position!"},
      {"SwapObject(equal copy, 0)", [&](List& l) { l.SwapObject(outsider, 0); }, "Error element pointer!"},
      {"SwapWithLast(-1)", [](List& l) { l.SwapWithLast(-1); }, "Error position!"},
      {"SwapWithLast(4)", [](List& l) { l.SwapWithLast(4); }, "Error position!"},
      {"ElementAt(4)", [](List& l) { l.ElementAt(4); }, "Error position!"},
      {"At(-1)", [](List& l) { l.At(-1); }, "Error position!"},
      {"CheckPosition(4)", [](List& l) { l.CheckPosition(4); }, "Error position!"},
      {"IndexOf(missing)", [](List& l) { l.IndexOf(x); }, "Error element!"},
      {"IndexOfObject(equal copy)", [&](List& l) { l.IndexOfObject(outsider); }, "Error element pointer!"},
  };
  for (const auto& [name, op, message] : cases) {
    List list(100);
    // Four elements make 0 to 3 the valid positions, so 4 and -1 must be refused. Lookups by
    // address of an equal copy give "Error element pointer!", and a value lookup that misses gives
    // "Error element!".
    Fill(list, {a, b, c, d});
    const std::vector<const HPos*> before = Addresses(list);
    EXPECT_EQ(ErrorOf([&, &op = op] { op(list); }), message) << name;
    EXPECT_EQ(Contents(list), std::vector<HPos>({a, b, c, d})) << name;
    EXPECT_EQ(Addresses(list), before) << name;
    EXPECT_EQ(list.Capacity, 100) << name;
  }
}

TEST(OrderListFailures, position_operations_on_an_empty_list_raise) {
  // In an empty list even position 0 is out of range, and Last raises the same position error.
  const std::vector<std::pair<std::string, std::function<void(List&)>>> cases = {
      {"At(0)", [](List& l) { l.At(0); }},
      {"Last()", [](List& l) { l.Last(); }},
      {"RemoveAt(0)", [](List& l) { l.RemoveAt(0); }},
      {"MoveToEnd(0)", [](List& l) { l.MoveToEnd(0); }},
      {"SwapWithLast(0)", [](List& l) { l.SwapWithLast(0); }},
  };
  for (const auto& [name, op] : cases) {
    List list(100);
    EXPECT_EQ(ErrorOf([&, &op = op] { op(list); }), "Error position!") << name;
    EXPECT_EQ(list.GetCount(), 0) << name;
  }
}

}  // namespace
