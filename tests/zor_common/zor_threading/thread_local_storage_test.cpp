#include <gtest/gtest.h>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/zor_threading/thread.h"
#include "zor_common/zor_threading/thread_local_storage.h"

namespace {

struct SlotVisit {
  zor::ThreadLocalStorage* slot;
  zor::RefCountedData* own;
};

// 1 when the visiting thread found the slot empty and then read back its own pointer.
uint32_t visitSlot(void* p_visit) {
  SlotVisit* visit = static_cast<SlotVisit*>(p_visit);
  if (visit->slot->getData() != nullptr) {
    return 0;
  }
  visit->slot->setData(visit->own);
  return visit->slot->getData() == visit->own ? 1 : 0;
}

TEST(ThreadLocalStorage, EachThreadSeesOnlyItsOwnPointer) {
  zor::ThreadLocalStorage slot;
  EXPECT_EQ(slot.getData(), nullptr);
  zor::RefCountedData mine;
  zor::RefCountedData theirs;
  slot.setData(&mine);

  SlotVisit visit = {&slot, &theirs};
  zor::Thread thread;
  thread.start(visitSlot, &visit, FALSE);
  uint32_t result = 0;
  ASSERT_TRUE(thread.join(&result));
  EXPECT_EQ(result, 1u);

  EXPECT_EQ(slot.getData(), &mine);
  // The slot holds bare pointers.
  EXPECT_EQ(mine.getRefCount(), 0u);
  EXPECT_EQ(theirs.getRefCount(), 0u);
  slot.setData(nullptr);
  EXPECT_EQ(slot.getData(), nullptr);
}

}  // namespace
