/*
 * Checks the interlocked functions and the zor::Atomic wrapper for return value, stored value and
 * wrap-around. The plain forms return the new value and the Exchange forms return the previous
 * one, so most checks look at both the result and what is left in the variable. The steps inside a
 * test build on each other, each starting from the value the last one left. The final test has
 * four threads increment one counter to show that no update is lost.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "zor_common/base/atomic.h"
#include "zor_common/zor_threading/thread.h"

namespace {

TEST(Interlocked, UInt32WrapsAtBothEnds) {
  volatile uint32_t value = 0;
  EXPECT_EQ(zor_interlockedDecrementUInt32(&value), 4294967295u);
  EXPECT_EQ(value, 4294967295u);
  EXPECT_EQ(zor_interlockedIncrementUInt32(&value), 0u);
  EXPECT_EQ(value, 0u);
  // The Exchange form returns the old 0 and leaves 0 - 2 = 4294967294. Adding 3 then passes the
  // top of the range and returns the new value, 1.
  EXPECT_EQ(zor_interlockedExchangeSubtractUInt32(&value, 2), 0u);
  EXPECT_EQ(value, 4294967294u);
  EXPECT_EQ(zor_interlockedAddUInt32(&value, 3), 1u);
}

// returned is the call's result and left is the value in memory afterwards. They are equal for the
// plain forms and differ for the Exchange forms.
struct UInt32Case {
  const char* name;
  uint32_t (*operation)(volatile uint32_t*, uint32_t);
  uint32_t start;
  uint32_t operand;
  uint32_t returned;
  uint32_t left;
};

TEST(Interlocked, UInt32OperationsReturnNewOrPreviousValue) {
  const UInt32Case cases[] = {
      {"Add", zor_interlockedAddUInt32, 5, 3, 8, 8},
      {"ExchangeAdd", zor_interlockedExchangeAddUInt32, 5, 3, 5, 8},
      {"Subtract", zor_interlockedSubtractUInt32, 5, 3, 2, 2},
      {"ExchangeSubtract", zor_interlockedExchangeSubtractUInt32, 5, 3, 5, 2},
      {"Exchange", zor_interlockedExchangeUInt32, 5, 3, 5, 3},
      {"Subtract past zero", zor_interlockedSubtractUInt32, 1, 3, 4294967294u, 4294967294u},
  };
  for (const UInt32Case& c : cases) {
    volatile uint32_t value = c.start;
    EXPECT_EQ(c.operation(&value, c.operand), c.returned) << c.name;
    EXPECT_EQ(value, c.left) << c.name;
  }
}

TEST(Interlocked, SignedAnd64BitFamilies) {
  volatile int32_t signed32 = 0;
  EXPECT_EQ(zor_interlockedDecrementInt32(&signed32), -1);
  EXPECT_EQ(zor_interlockedExchangeAddInt32(&signed32, -4), -1);
  EXPECT_EQ(signed32, -5);
  EXPECT_EQ(zor_interlockedExchangeInt32(&signed32, 7), -5);

  volatile uint64_t unsigned64 = 0;
  EXPECT_EQ(zor_interlockedDecrementUInt64(&unsigned64), std::numeric_limits<uint64_t>::max());
  // The sum wraps past 64 bits to 0x100000000. Its low half is zero, so an operation cut to 32
  // bits would give 0 and be caught.
  EXPECT_EQ(zor_interlockedAddUInt64(&unsigned64, 0x100000001ull), 0x100000000ull);

  volatile int64_t signed64 = 5;
  EXPECT_EQ(zor_interlockedSubtractInt64(&signed64, 0x200000000ll), 5 - 0x200000000ll);
  EXPECT_EQ(zor_interlockedExchangeSubtractInt64(&signed64, 1), 5 - 0x200000000ll);
  EXPECT_EQ(zor_interlockedIncrementInt64(&signed64), 5 - 0x200000000ll);
}

TEST(AtomicValue, StartsAtZeroOrGivenValueAndAppliesOperations) {
  zor::Atomic<unsigned int> counter;
  EXPECT_EQ(counter.get(), 0u);
  EXPECT_EQ(counter.decrement(), 4294967295u);
  EXPECT_EQ(counter.increment(), 0u);
  EXPECT_EQ(counter.exchange(1), 0u);
  EXPECT_EQ(counter.get(), 1u);

  zor::Atomic<unsigned long> wide(5);
  // exchangeAdd returns 5 but stores 8, which is why the next sum ends in 8.
  EXPECT_EQ(wide.exchangeAdd(3), 5ul);
  EXPECT_EQ(wide.add(0x100000000ul), 0x100000008ul);

  zor::Atomic<long> signedWide(-1);
  EXPECT_EQ(signedWide.exchangeSubtract(1), -1);
  EXPECT_EQ(signedWide.subtract(2), -4);
  EXPECT_EQ(signedWide.get(), -4);
}

constexpr uint32_t INCREMENTS_PER_THREAD = 20000;

uint32_t incrementMany(void* p_counter) {
  zor::Atomic<unsigned int>* counter = static_cast<zor::Atomic<unsigned int>*>(p_counter);
  for (uint32_t i = 0; i < INCREMENTS_PER_THREAD; ++i) {
    counter->increment();
  }
  return 0;
}

TEST(AtomicValue, ConcurrentIncrementsLoseNothing) {
  // Declared before the threads, so it is destroyed after them. It is read once every join has
  // succeeded, when 4 * 20000 = 80000 increments must have arrived.
  zor::Atomic<unsigned int> counter;
  zor::Thread threads[4];
  for (zor::Thread& thread : threads) {
    thread.start(incrementMany, &counter, FALSE);
  }
  for (zor::Thread& thread : threads) {
    ASSERT_TRUE(thread.join(nullptr));
  }
  EXPECT_EQ(counter.get(), 4 * INCREMENTS_PER_THREAD);
}

}  // namespace
