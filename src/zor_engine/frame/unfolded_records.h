// A scene's unfolded records across frames. Emptying them at the start of a layout releases every
// set reference of every record and takes the size to 0; refilling them writes each frame's
// records over the last frame's, and a record that names the same objects in the same place keeps
// the references it holds, so an unchanged scene's warm frame touches no reference count (two
// atomic increments and two decrements a record otherwise). Either way the records' storage stays
// for the next frame, so a warm frame of a scene that does not grow allocates nothing. The scene's
// own clear (which frees the storage) is left for when the scene stops being laid out.
#pragma once

#include <cstddef>

#include "zor_common/containers/array.h"

namespace zor {

template <typename Record>
void zor_emptyUnfoldedRecords(Array<Record>& p_records) {
  for (size_t i = 0; i < p_records.getSize(); ++i) {
    p_records[i].releaseReferences();
  }
  (void)p_records.setAllocationModel(ArrayBase::ALLOC_CONDITION_GROW_ONLY, ArrayBase::ALLOC_STEP_POWER_OF_TWO);
  (void)p_records.resize(0);
}

// One reference held in p_slot, to p_object (or none): nothing is counted when it already is.
template <typename Object>
void zor_holdUnfoldedReference(Object*& p_slot, Object* p_object) {
  if (p_slot == p_object) {
    return;
  }
  if (p_object != nullptr) {
    p_object->addRef();
  }
  if (p_slot != nullptr) {
    p_slot->release();
  }
  p_slot = p_object;
}

// The records refilled by one layout: next() hands out the record at the fill position, last
// frame's until they run out, and end() releases those the layout did not reach.
template <typename Record>
class UnfoldedRecordsRefill {
 public:
  explicit UnfoldedRecordsRefill(Array<Record>& p_records) : m_records(p_records) {
    (void)m_records.setAllocationModel(ArrayBase::ALLOC_CONDITION_GROW_ONLY, ArrayBase::ALLOC_STEP_POWER_OF_TWO);
  }
  UnfoldedRecordsRefill(const UnfoldedRecordsRefill&) = delete;
  UnfoldedRecordsRefill& operator=(const UnfoldedRecordsRefill&) = delete;
  ~UnfoldedRecordsRefill() {
    for (size_t i = m_count; i < m_records.getSize(); ++i) {
      m_records[i].releaseReferences();
    }
    (void)m_records.resize(m_count);
  }

  Array<Record>& getRecords() const { return m_records; }
  // How many records the layout wrote so far.
  size_t getCount() const { return m_count; }

  Record& next() {
    if (m_count == m_records.getSize()) {
      m_records.pushBack(Record());
    }
    return m_records[m_count++];
  }

 private:
  Array<Record>& m_records;
  size_t m_count = 0;
};

}  // namespace zor
