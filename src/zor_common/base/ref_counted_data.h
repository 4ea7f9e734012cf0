// Root of every reference-counted framework record that is not an object-model class: strings,
// containers, task payloads and value records. The count is the number of holders minus one, so
// a new object (count 0) has one holder, its creator; the release that takes it below zero
// destroys the object.
#pragma once

#include "zor_common/base/atomic.h"
#include "zor_common/base/types.h"

namespace zor {

class RefCountedData {
 public:
  RefCountedData() {}
  // A copy starts again with a count of its own: holders are never copied.
  RefCountedData(const RefCountedData&) {}
  RefCountedData& operator=(const RefCountedData&) { return *this; }
  virtual ~RefCountedData() {}

  // A new bare record with a count of 0; nothing of this object is copied.
  virtual RefCountedData* clone() const { return new RefCountedData(); }
  virtual RefCountedData* addRef() {
    m_referenceCount.increment();
    return this;
  }
  virtual void release() {
    // Decided on the value the decrement itself returns, never on a second read.
    if (m_referenceCount.decrement() == 0xFFFFFFFFu) {
      delete this;
    }
  }

  // The count of extra holders (0 for one holder).
  unsigned int getRefCount() const { return m_referenceCount.get(); }

 private:
  Atomic<unsigned int> m_referenceCount;
};

}  // namespace zor
