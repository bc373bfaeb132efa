// POrderList<T>: the game's ordered list. It owns a separately allocated copy of every element,
// keeps insertion order, grows its slot array by doubling and reports a bad position or a missing
// element with a fixed message. The level setup keeps its free table cells in one (T = HPos).
//
// Growth replaces only the array of pointers; the elements never move, so a reference to an
// element stays valid until that element leaves the list.
#pragma once

#include <cstdint>

#include "platform/error.h"

template <typename T>
class POrderList {
 public:
  // A capacity below 1 is treated as 1, so the first Add finds a slot and doubling makes progress.
  explicit POrderList(int32_t capacity)
      : Items(new T*[capacity < 1 ? 1 : capacity]), Count(0), Capacity(capacity < 1 ? 1 : capacity) {}

  // Each list owns its elements; a member-wise copy would free them twice.
  POrderList(const POrderList&) = delete;
  POrderList& operator=(const POrderList&) = delete;

  // The virtual operations keep this order: it is the order of the list's table of operations.

  // Frees the elements from the last to the first; Items and Capacity stay.
  virtual void Clear() {
    while (Count > 0) {
      --Count;
      delete Items[Count];
    }
  }

  // Grows first when only one free slot is left, so after any Add at least one slot is free.
  virtual T& Add(const T& value) {
    if (Count + 1 == Capacity) Grow();
    T* item = new T(value);
    Items[Count] = item;
    ++Count;
    return *item;
  }

  virtual void AddAll(const POrderList& list) {
    const int32_t n = list.Count;  // fixed up front, so adding a list to itself ends
    for (int32_t i = 0; i < n; ++i) Add(*list.Items[i]);
  }

  // The elements after p move down by one; the rest keep their order.
  virtual void RemoveAt(int32_t p) {
    MoveToEnd(p);
    DeleteLast();
  }

  // Removing a value that is not in the list does nothing.
  virtual void Remove(const T& value) {
    try {
      RemoveAt(IndexOf(value));
    } catch (const platform::Exception&) {
    }
  }

  virtual void RemoveObject(const T& element) {
    try {
      RemoveAt(IndexOfObject(element));
    } catch (const platform::Exception&) {
    }
  }

  // Removes one equal element for each element of list; a list minus itself is empty.
  virtual void RemoveAll(const POrderList& list) {
    if (&list == this) {
      Clear();
      return;
    }
    for (int32_t i = 0; i < list.Count; ++i) Remove(*list.Items[i]);
  }

  virtual void DeleteLast() {
    if (Count == 0) return;
    --Count;
    delete Items[Count];
  }

  // Both positions are checked before anything moves; the elements in between shift by one
  // place towards from.
  virtual void Move(int32_t from, int32_t to) {
    CheckPosition(from);
    CheckPosition(to);
    T* moving = Items[from];
    const int32_t step = from < to ? 1 : -1;
    for (int32_t k = from; k != to; k += step) Items[k] = Items[k + step];
    Items[to] = moving;
  }

  virtual void MoveToEnd(int32_t p) { Move(p, Count - 1); }

  virtual void Swap(int32_t p, int32_t q) {
    CheckPosition(p);
    CheckPosition(q);
    T* held = Items[p];
    Items[p] = Items[q];
    Items[q] = held;
  }

  virtual void SwapObject(const T& element, int32_t q) { Swap(IndexOfObject(element), q); }

  virtual void SwapWithLast(int32_t p) { Swap(p, Count - 1); }

  // On a bad position the new copy has already been appended and stays at the end.
  virtual T& Insert(const T& value, int32_t p) {
    T& item = Add(value);
    Move(Count - 1, p);
    return item;
  }

  virtual void InsertAll(const POrderList& list, int32_t p) {
    if (&list == this) {
      // Inserting shifts this list's own elements; insert from a snapshot of it instead.
      POrderList snapshot(Capacity);
      snapshot.AddAll(*this);
      InsertAll(snapshot, p);
      return;
    }
    for (int32_t i = 0; i < list.Count; ++i) Insert(*list.Items[i], p + i);
  }

  virtual void Reverse() {
    for (int32_t i = 0; i < Count / 2; ++i) Swap(i, Count - 1 - i);
  }

  // Takes over the other list's capacity and a copy of each of its elements. Assigning a list to
  // itself leaves it as it is.
  virtual const POrderList& Assign(const POrderList& list) {
    if (&list == this) return list;
    T** fresh = new T*[list.Capacity];
    Clear();
    delete[] Items;
    Items = fresh;
    Capacity = list.Capacity;
    // The other list always has a free slot, so these Adds never grow.
    for (int32_t i = 0; i < list.Count; ++i) Add(*list.Items[i]);
    return list;
  }

  virtual T& At(int32_t p) { return ElementAt(p); }

  virtual T& ElementAt(int32_t p) {
    CheckPosition(p);
    return *Items[p];
  }

  virtual T& Last() { return ElementAt(Count - 1); }

  virtual int32_t GetCount() const { return Count; }

  virtual int32_t IndexOf(const T& value) const {
    for (int32_t i = 0; i < Count; ++i) {
      if (*Items[i] == value) return i;
    }
    throw platform::Exception("Error element!");
  }

  // By identity: the position of the element that is this very object.
  virtual int32_t IndexOfObject(const T& element) const {
    for (int32_t i = 0; i < Count; ++i) {
      if (Items[i] == &element) return i;
    }
    throw platform::Exception("Error element pointer!");
  }

  virtual bool Contains(const T& value) const {
    int32_t p;
    return Find(value, p);
  }

  // p ends at the first equal element, or at Count when there is none.
  virtual bool Find(const T& value, int32_t& p) const {
    p = 0;
    while (p < Count && !(*Items[p] == value)) ++p;
    return p < Count;
  }

  virtual bool Equals(const POrderList& list) const {
    if (Count != list.Count) return false;
    for (int32_t i = 0; i < Count; ++i) {
      if (!(*Items[i] == *list.Items[i])) return false;
    }
    return true;
  }

  virtual int32_t CountOf(const T& value) const {
    int32_t n = 0;
    for (int32_t i = 0; i < Count; ++i) {
      if (*Items[i] == value) ++n;
    }
    return n;
  }

  virtual void CheckPosition(int32_t p) const {
    if (p < 0 || p >= Count) throw platform::Exception("Error position!");
  }

  virtual ~POrderList() {
    Clear();
    delete[] Items;
  }

  T** Items;  // Capacity slots; the first Count point at the elements in order
  int32_t Count;
  int32_t Capacity;

 private:
  // Doubles the slot array; the elements stay where they are.
  void Grow() {
    const int32_t grown = Capacity * 2;
    T** fresh = new T*[grown];
    for (int32_t i = 0; i < Count; ++i) fresh[i] = Items[i];
    delete[] Items;
    Items = fresh;
    Capacity = grown;
  }
};
