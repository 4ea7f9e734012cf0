// The counted reference: what each way of taking, copying, moving, assigning and handing over a
// pointer does to the object's count, and that the object goes exactly when the last holder does.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "zor_common/base/ref_ptr.h"

namespace {

// Counts as framework objects do: one holder at creation, destroyed by the release of the last.
class RefCountedProbe {
 public:
  // Keeps a pointer to the caller's counter, which must outlive the probe because the destructor
  // writes to it.
  explicit RefCountedProbe(int* p_destroyed) : m_destroyed(p_destroyed) {}
  virtual ~RefCountedProbe() { ++*m_destroyed; }
  RefCountedProbe* addRef() {
    ++m_holders;
    return this;
  }
  // The count is copied to a local because the members are gone after delete this. The counter is
  // a plain integer, so a probe must stay on one thread.
  uint32_t release() {
    const uint32_t left = --m_holders;
    if (left == 0) {
      delete this;
    }
    return left;
  }
  uint32_t holders() const { return m_holders; }

 private:
  int* m_destroyed;
  // Starts at 1 for the creator. That is the reference adopt takes over, and the reason share has
  // to add another.
  uint32_t m_holders = 1;
};

class DerivedProbe : public RefCountedProbe {
 public:
  using RefCountedProbe::RefCountedProbe;
};

using ProbePtr = zor::RefPtr<RefCountedProbe>;

TEST(RefPtr, AdoptTakesTheCallersReferenceAndShareAddsItsOwn) {
  int destroyed = 0;
  RefCountedProbe* object = new RefCountedProbe(&destroyed);
  {
    ProbePtr shared = ProbePtr::share(object);
    EXPECT_EQ(object->holders(), 2u);
  }
  EXPECT_EQ(object->holders(), 1u);
  {
    // Adopting leaves the count at 1, so the end of this block destroys the object and the raw
    // pointer must not be used afterwards.
    ProbePtr adopted = ProbePtr::adopt(object);
    EXPECT_EQ(object->holders(), 1u);
    EXPECT_EQ(adopted.get(), object);
  }
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(ProbePtr::adopt(nullptr));
  EXPECT_FALSE(ProbePtr::share(nullptr));
}

TEST(RefPtr, CopiesCountAndMovesDoNot) {
  int destroyed = 0;
  RefCountedProbe* object = new RefCountedProbe(&destroyed);
  ProbePtr first = ProbePtr::adopt(object);
  ProbePtr copy = first;
  EXPECT_EQ(object->holders(), 2u);
  ProbePtr moved = std::move(copy);
  EXPECT_EQ(object->holders(), 2u);
  EXPECT_FALSE(copy);
  EXPECT_TRUE(moved == first);

  ProbePtr assigned;
  assigned = moved;
  EXPECT_EQ(object->holders(), 3u);
  // The target already holds this object. It gives up that reference and takes over the one in
  // moved, so the count falls from 3 to 2, held by first and assigned.
  assigned = std::move(moved);
  EXPECT_EQ(object->holders(), 2u);
  EXPECT_FALSE(moved);

  first.reset();
  assigned = nullptr;
  EXPECT_EQ(destroyed, 1);
}

TEST(RefPtr, AssigningTheHeldObjectAgainNeverDropsIt) {
  int destroyed = 0;
  ProbePtr only = ProbePtr::adopt(new RefCountedProbe(&destroyed));
  RefCountedProbe* object = only.get();
  // A second name for the same pointer, which makes the next line a true self-assignment.
  // Releasing the old object before taking the new reference would destroy it here.
  ProbePtr& alias = only;
  only = alias;
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(object->holders(), 1u);
  // share raises the count to 2, and replacing the old reference brings it back to 1.
  only = ProbePtr::share(object);
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(object->holders(), 1u);
}

TEST(RefPtr, AssigningAnotherObjectGivesBackTheOldReferenceOnly) {
  int destroyed = 0;
  ProbePtr held = ProbePtr::adopt(new RefCountedProbe(&destroyed));
  // Both probes add to the same counter, so 1 means that just the first is gone and 2 that both
  // are.
  RefCountedProbe* next = new RefCountedProbe(&destroyed);
  held = ProbePtr::share(next);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(next->holders(), 2u);
  next->release();
  held.reset();
  EXPECT_EQ(destroyed, 2);
}

TEST(RefPtr, DetachHandsTheReferenceToARawPointerInterface) {
  int destroyed = 0;
  ProbePtr held = ProbePtr::adopt(new RefCountedProbe(&destroyed));
  // After detach the caller owns the reference and has to release it by hand.
  RefCountedProbe* handed = held.detach();
  EXPECT_FALSE(held);
  EXPECT_EQ(handed->holders(), 1u);
  EXPECT_EQ(destroyed, 0);
  handed->release();
  EXPECT_EQ(destroyed, 1);
}

TEST(RefPtr, APointerToADerivedClassConvertsWithItsReference) {
  int destroyed = 0;
  zor::RefPtr<DerivedProbe> derived = zor::RefPtr<DerivedProbe>::adopt(new DerivedProbe(&destroyed));
  DerivedProbe* object = derived.get();
  ProbePtr copied = derived;
  EXPECT_EQ(object->holders(), 2u);
  // The converting move takes over the derived pointer's reference, so the count stays at 2 and
  // the source is left empty.
  ProbePtr moved = std::move(derived);
  EXPECT_EQ(object->holders(), 2u);
  EXPECT_FALSE(derived);
  EXPECT_TRUE(moved == object);
  copied.reset();
  moved.reset();
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
