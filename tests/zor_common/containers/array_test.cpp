/*
 * Tests zor::Array: how its capacity follows its size, how contents move when the buffer changes,
 * and who owns which buffer. Many tests walk a table of cases and compare contents, size and
 * capacity after one operation; others run a script of operations and check after each step.
 * CountingAllocator and Counted keep static counters that the ArrayTest fixture clears before each
 * test, so that leaks, double frees and needless copies show up as wrong numbers. Most expected
 * capacities come from the rule pinned in ArrayCapacity. Requests too large to satisfy are checked
 * with a caller's allocator, where they fail, and with the default one, where they end the
 * process.
 */
#include "zor_common/containers/array.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "zor_common/base/guid.h"
#include "zor_common/base/pair.h"
#include "zor_common/memory/heap.h"
#include "zor_common/text/string.h"

namespace {

using zor::Array;
using zor::ArrayBase;
using zor::bool_t;

constexpr unsigned int FIXED = ArrayBase::ALLOC_CONDITION_FIXED_SIZE;
constexpr unsigned int FOLLOW = ArrayBase::ALLOC_CONDITION_FOLLOW_SIZE;
constexpr unsigned int GROW_ONLY = ArrayBase::ALLOC_CONDITION_GROW_ONLY;
constexpr unsigned int DOUBLE = ArrayBase::ALLOC_STEP_DOUBLE;
constexpr unsigned int POWER_OF_TWO = ArrayBase::ALLOC_STEP_POWER_OF_TWO;

// Character arrays read as text keep the tables short: "abc" is [a, b, c].
Array<char> makeArray(const std::string& p_text) {
  Array<char> array;
  array.pushBackRange(p_text.data(), p_text.size());
  return array;
}

std::string contents(const Array<char>& p_array) {
  // An array without a buffer has a null data pointer, so the empty case is answered without
  // passing it to std::string.
  return p_array.getSize() == 0 ? std::string() : std::string(p_array.getData(), p_array.getSize());
}

// A caller-supplied allocator over the framework heap that counts its calls and can be told to
// refuse allocations.
struct CountingAllocator {
  static int s_allocations;
  static int s_frees;
  static uint64_t s_lastSize;
  static bool s_refuse;

  static void reset() {
    s_allocations = s_frees = 0;
    s_lastSize = 0;
    s_refuse = false;
  }
  // A refused request is counted as well, so s_allocations is the number of attempts and not of
  // blocks handed out.
  static void* allocate(uint64_t p_size) {
    ++s_allocations;
    s_lastSize = p_size;
    return s_refuse ? nullptr : zor_malloc(p_size);
  }
  // Reallocations leave the counters alone, so tests that check s_allocations see just the calls
  // to allocate.
  static void* reallocate(void* p_block, uint64_t p_size) { return zor_realloc(p_block, p_size); }
  static void release(void* p_block) {
    // Nulls are left out of the count, so s_frees is the number of blocks that really came back.
    if (p_block != nullptr) {
      ++s_frees;
    }
    zor_free(p_block);
  }
};
int CountingAllocator::s_allocations = 0;
int CountingAllocator::s_frees = 0;
uint64_t CountingAllocator::s_lastSize = 0;
bool CountingAllocator::s_refuse = false;

// Element type that counts how often it is made, copied and destroyed.
struct Counted {
  static int s_constructed;
  static int s_destroyed;
  static int s_assigned;
  static void reset() { s_constructed = s_destroyed = s_assigned = 0; }
  // Spare elements behind the size count as live too, because a buffer is constructed to its full
  // capacity. An array of 3 in a buffer of 4 therefore adds 4. Elements that exist when reset()
  // runs would later push the result below zero.
  static int live() { return s_constructed - s_destroyed; }

  Counted() : m_value(0) { ++s_constructed; }
  explicit Counted(int p_value) : m_value(p_value) { ++s_constructed; }
  // Copies count as constructions because their destructors are counted as well; without this
  // live() would drift with each temporary.
  Counted(const Counted& p_other) : m_value(p_other.m_value) { ++s_constructed; }
  Counted& operator=(const Counted& p_other) {
    ++s_assigned;
    m_value = p_other.m_value;
    return *this;
  }
  ~Counted() { ++s_destroyed; }

  int m_value;
};
int Counted::s_constructed = 0;
int Counted::s_destroyed = 0;
int Counted::s_assigned = 0;

class ArrayTest : public testing::Test {
 protected:
  void SetUp() override {
    CountingAllocator::reset();
    Counted::reset();
  }
  zor::Allocator m_counting{CountingAllocator::allocate, CountingAllocator::reallocate, CountingAllocator::release};
};

// A new array has no buffer at all. That differs from one resized to 0 under the default step,
// which holds a buffer of 1.
void expectDefaultState(const Array<char>& p_array) {
  EXPECT_EQ(p_array.getSize(), 0u);
  EXPECT_EQ(p_array.getAllocatedSize(), 0u);
  EXPECT_EQ(p_array.getData(), nullptr);
  EXPECT_EQ(p_array.getAllocCondition(), FOLLOW);
  EXPECT_EQ(p_array.getAllocStep(), POWER_OF_TWO);
  EXPECT_TRUE(p_array.isEmpty());
  EXPECT_FALSE(p_array.isFixedSizeDataBound());
}

TEST_F(ArrayTest, NewArrayIsInTheDefaultState) {
  Array<char> array;
  expectDefaultState(array);
}

TEST(ArrayCapacity, GrowthPointsOfEachStep) {
  struct Case {
    unsigned int step;
    uint64_t size;
    uint64_t capacity;
  };
  // The power-of-two step gives the smallest power above the size, never equal to it: 3 gives 4,
  // but 4 gives 8. Bits set beside a flag have no effect, as 8 gives 16 with or without the 5. A
  // plain number rounds up to its multiples, 101 in steps of 100 giving 200, while 0 and 1 give
  // the size itself.
  const Case cases[] = {
      {POWER_OF_TWO, 0, 1},         {POWER_OF_TWO, 1, 2},       {POWER_OF_TWO, 2, 4},
      {POWER_OF_TWO, 3, 4},         {POWER_OF_TWO, 4, 8},       {POWER_OF_TWO, 7, 8},
      {POWER_OF_TWO, 8, 16},        {POWER_OF_TWO, 64, 128},    {POWER_OF_TWO | 5, 8, 16},
      {DOUBLE, 0, 0},               {DOUBLE, 5, 10},            {DOUBLE | 3, 5, 10},
      {100, 0, 0},                  {100, 1, 100},              {100, 100, 100},
      {100, 101, 200},              {0, 7, 7},                  {1, 7, 7},
      {0x30000000u, 1, 0x30000000u}, {0x30000000u, 0x30000001u, 0x60000000u},
      {POWER_OF_TWO, (uint64_t(1) << 63) - 1, uint64_t(1) << 63},
  };
  for (const Case& c : cases) {
    // No row expects this starting value, so a call that reports success without writing the
    // capacity is caught.
    uint64_t capacity = 12345;
    EXPECT_TRUE(ArrayBase::computeCapacity(c.size, c.step, capacity)) << std::hex << c.step << " " << c.size;
    EXPECT_EQ(capacity, c.capacity) << std::hex << c.step << " " << c.size;
  }
}

TEST(ArrayCapacity, CapacitiesBeyondSixtyFourBitsAreRefused) {
  struct Case {
    unsigned int step;
    uint64_t size;
  };
  // Each result would pass the 64-bit range: the power above 2^63 is 2^64, twice UINT64_MAX / 2 +
  // 1 is 2^64 as well, and rounding UINT64_MAX up to a multiple of 100 goes past the end.
  const Case cases[] = {{POWER_OF_TWO, uint64_t(1) << 63}, {POWER_OF_TWO, UINT64_MAX}, {DOUBLE, UINT64_MAX / 2 + 1},
                        {100, UINT64_MAX}};
  for (const Case& c : cases) {
    uint64_t capacity = 0;
    EXPECT_FALSE(ArrayBase::computeCapacity(c.size, c.step, capacity)) << std::hex << c.step << " " << c.size;
  }
}

// One step of a scripted sequence of size changes, with the size and capacity expected after it.
struct Step {
  enum { PUSH, POP, RESIZE, REMOVE_FRONT } operation;
  // The new size for RESIZE and the number of elements for REMOVE_FRONT; pushes and pops ignore
  // it.
  size_t argument;
  size_t size;
  size_t capacity;
};

void runSteps(Array<int>& p_array, const std::vector<Step>& p_steps) {
  // Pushed values start again from 0 with each call, so a second script on the same array repeats
  // them.
  int next = 0;
  for (size_t i = 0; i < p_steps.size(); ++i) {
    const Step& step = p_steps[i];
    switch (step.operation) {
      case Step::PUSH:
        p_array.pushBack(next++);
        break;
      case Step::POP:
        p_array.popBack();
        break;
      case Step::RESIZE:
        EXPECT_TRUE(p_array.resize(step.argument)) << "step " << i;
        break;
      case Step::REMOVE_FRONT:
        EXPECT_TRUE(p_array.remove(0, step.argument, FALSE)) << "step " << i;
        break;
    }
    EXPECT_EQ(p_array.getSize(), step.size) << "step " << i;
    EXPECT_EQ(p_array.getAllocatedSize(), step.capacity) << "step " << i;
  }
}

TEST_F(ArrayTest, CapacityFollowsTheSizeUnderTheDefaultModel) {
  Array<int> array;
  // The fourth push already moves to 8, because the capacity has to stay above the size. The way
  // back mirrors this: popping to 4 keeps 8, and popping to 3 goes down to 4.
  runSteps(array, {{Step::PUSH, 0, 1, 2},
                   {Step::PUSH, 0, 2, 4},
                   {Step::PUSH, 0, 3, 4},
                   {Step::PUSH, 0, 4, 8},
                   {Step::PUSH, 0, 5, 8},
                   {Step::POP, 0, 4, 8},
                   {Step::POP, 0, 3, 4}});
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(array[i], i);
  }
  // Size 0 still calls for a capacity of 1, so this step keeps a small buffer where a rounding
  // step would release it.
  runSteps(array, {{Step::RESIZE, 0, 0, 1}, {Step::RESIZE, 9, 9, 16}, {Step::REMOVE_FRONT, 2, 7, 8}});
}

// Single pushes and pops take a short way when the buffer stays; pushBackRange and popBackRange
// of one element always go the full way through resize. Both must end in the same size, capacity
// and contents after every step, under every model and across every growth and shrink point.
TEST_F(ArrayTest, SinglePushesAndPopsEndWhereTheFullWayEnds) {
  struct Model {
    const char* name;
    unsigned int condition;
    unsigned int step;
    size_t initialCount;  // adopted through bindInitialData first, so the capacity is no power of two
    size_t overridePosition;  // SIZE_MAX for none
    // Adopted through adoptBuffer with this capacity and initialCount elements when not 0: a
    // power-of-two buffer far above what the size calls for, which a push must shrink.
    size_t adoptedCapacity = 0;
  };
  // Each row reaches a different decision about keeping or replacing the buffer. Under "doubling
  // refuses" neither way may change the size, so both arrays have to stay empty. The override row
  // ends up grow-only, because setOverridePosition changes the condition.
  const Model models[] = {
      {"default", FOLLOW, POWER_OF_TWO, 0, SIZE_MAX},
      {"power of two with low bits", FOLLOW, POWER_OF_TWO | 5, 0, SIZE_MAX},
      {"grow only", GROW_ONLY, POWER_OF_TWO, 0, SIZE_MAX},
      {"rounding", FOLLOW, 3, 0, SIZE_MAX},
      {"grow only doubling", GROW_ONLY, DOUBLE, 0, SIZE_MAX},
      {"doubling refuses", FOLLOW, DOUBLE, 0, SIZE_MAX},
      {"adopted buffer", FOLLOW, POWER_OF_TWO, 5, SIZE_MAX},
      {"override position", FOLLOW, POWER_OF_TWO, 0, 2},
      {"oversized adopted buffer", FOLLOW, POWER_OF_TWO, 3, SIZE_MAX, 64},
      {"grow only adopted buffer", GROW_ONLY, POWER_OF_TWO, 3, SIZE_MAX, 64},
  };
  for (const Model& model : models) {
    Array<int> shortWay;
    Array<int> fullWay;
    // Both arrays are prepared by the same calls, so a later difference can only come from the way
    // elements are pushed and popped.
    Array<int>* arrays[] = {&shortWay, &fullWay};
    for (Array<int>* array : arrays) {
      if (model.initialCount != 0) {
        const size_t capacity = model.adoptedCapacity != 0 ? model.adoptedCapacity : model.initialCount;
        // The block comes from the default heap because the array takes it over and frees it
        // there. Its full capacity is constructed, also where just the first initialCount elements
        // are in use.
        int* block = zor::allocNewArray<int>(nullptr, capacity);
        for (size_t i = 0; i < model.initialCount; ++i) {
          block[i] = 100 + static_cast<int>(i);
        }
        if (model.adoptedCapacity != 0) {
          ASSERT_TRUE(array->adoptBuffer(block, model.initialCount, capacity, zor::getAllocator())) << model.name;
        } else {
          array->bindInitialData(block, model.initialCount);
        }
      }
      ASSERT_TRUE(array->setAllocationModel(model.condition, model.step)) << model.name;
      if (model.overridePosition != SIZE_MAX) {
        // Size 7 gives a buffer of 8, and the override then cuts the size to 2 while the buffer
        // stays. The script starts with more room than the size calls for.
        array->resize(7);
        array->setOverridePosition(model.overridePosition);
      }
    }
    // Up past two growth points, down past the empty array, up again.
    std::vector<char> script(40, '+');
    // Starting from nothing, 40 pushes and 45 pops leave five pops on an empty array. The rows
    // that adopt five elements reach empty with the last pop.
    script.insert(script.end(), 45, '-');
    script.insert(script.end(), 9, '+');
    int next = 0;
    for (size_t i = 0; i < script.size(); ++i) {
      if (script[i] == '+') {
        shortWay.pushBack(next);
        fullWay.pushBackRange(&next, 1);
        ++next;
      } else {
        int popped = -1;
        const size_t count = fullWay.popBackRange(&popped, 1);
        const int shortPopped = shortWay.popBack();
        // A pop that finds nothing leaves -1 in popped and returns a count of 0, while popBack
        // gives the default value. Comparing with 0 in that case brings the two forms together.
        EXPECT_EQ(shortPopped, count == 1 ? popped : 0) << model.name << ", step " << i;
      }
      // The sizes are asserted first because the element loop below indexes both arrays by the
      // size of one.
      ASSERT_EQ(shortWay.getSize(), fullWay.getSize()) << model.name << ", step " << i;
      ASSERT_EQ(shortWay.getAllocatedSize(), fullWay.getAllocatedSize()) << model.name << ", step " << i;
      ASSERT_EQ(shortWay.getAllocCondition(), fullWay.getAllocCondition()) << model.name << ", step " << i;
      for (size_t k = 0; k < shortWay.getSize(); ++k) {
        ASSERT_EQ(shortWay[k], fullWay[k]) << model.name << ", step " << i << ", element " << k;
      }
    }
  }
}

TEST_F(ArrayTest, PushingAnOwnElementOnTheShortWay) {
  Array<int> array;
  for (int i = 0; i < 5; ++i) {
    array.pushBack(i * 10);
  }
  ASSERT_EQ(array.getAllocatedSize(), 8u);
  const int* buffer = array.getData();
  // The argument refers to an element inside the array's own buffer. Sizes 6 and 7 still fit in 8,
  // so these two pushes must write behind the contents without disturbing what they read.
  array.pushBack(array[4]);
  array.pushBack(array[0]);
  EXPECT_EQ(array.getData(), buffer) << "the buffer stayed";
  // The reference points into the buffer that this push replaces, so its value of 40 must be taken
  // before the old elements are gone.
  array.pushBack(array[5]);  // the eighth element needs a buffer of 16
  EXPECT_NE(array.getData(), buffer);
  const std::vector<int> expected = {0, 10, 20, 30, 40, 40, 0, 40};
  ASSERT_EQ(array.getSize(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(array[i], expected[i]) << i;
  }
}

// Large buffers of scalars are resized by the C library: every growth and shrink keeps the
// elements, also when what is pushed at a growth is an element of the array itself.
TEST_F(ArrayTest, LargeScalarBuffersKeepTheirElementsAcrossResizes) {
  // Three times the threshold in bytes, so the array grows through small buffers first and then
  // well past the size from which resizing takes the other route.
  const size_t count = 3 * zor::ArrayBase::RESIZED_IN_PLACE_BYTES / sizeof(uint32_t);
  Array<uint32_t> array;
  std::vector<uint32_t> expected;
  for (size_t i = 0; i < count; ++i) {
    // Where the next push needs a new buffer, the value pushed is one of the array's own.
    const bool grows = !array.isEmpty() && array.getSize() + 1 >= array.getAllocatedSize();
    // The capacity must stay above the size, so a push that would make them equal needs a new
    // buffer. With 3 elements in 4, 3 + 1 reaches 4 and the array grows.
    if (grows) {
      array.pushBack(array[array.getSize() / 2]);
      expected.push_back(expected[expected.size() / 2]);
    } else {
      // An odd factor maps different indices to different 32-bit values, so an element that ends
      // up in the wrong place does not pass for its neighbour.
      array.pushBack(static_cast<uint32_t>(i * 2654435761u));
      expected.push_back(static_cast<uint32_t>(i * 2654435761u));
    }
  }
  // The source is the whole buffer that has to grow to hold it. Reading through the old pointer
  // after the resize would use released memory.
  array.pushBackRange(array.getData(), array.getSize());  // the whole array after itself
  const std::vector<uint32_t> first = expected;
  expected.insert(expected.end(), first.begin(), first.end());
  ASSERT_EQ(array.getSize(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(array[i], expected[i]) << i;
  }
  ASSERT_TRUE(array.resize(count / 3));  // down past two powers of two
  // Shifting by the bit width gives the smallest power of two above a number, for example 5 has 3
  // bits and gives 8, while 8 has 4 bits and gives 16. It states the capacity rule without calling
  // computeCapacity.
  EXPECT_EQ(array.getAllocatedSize(), uint64_t(1) << std::bit_width(count / 3));
  for (size_t i = 0; i < count / 3; ++i) {
    ASSERT_EQ(array[i], expected[i]) << i;
  }
}

TEST_F(ArrayTest, ShortWayLeavesFixedSizeDataAlone) {
  int buffer[4] = {1, 2, 3, 4};
  Array<int> array;
  // Three of the four elements are bound. The last one lies just behind the bound range and would
  // show a push that wrote past the end.
  array.bindFixedSizeData(buffer, 3);
  array.pushBack(9);
  EXPECT_EQ(array.popBack(), 0);
  EXPECT_EQ(array.getSize(), 3u);
  EXPECT_EQ(buffer[3], 4);
}

TEST_F(ArrayTest, GrowOnlyModelKeepsTheBufferWhenShrinking) {
  Array<int> array;
  ASSERT_TRUE(array.setAllocationModel(GROW_ONLY, POWER_OF_TWO));
  // A grow-only buffer is kept as long as the size fits. Size 8 therefore stays in a buffer of 8,
  // where the default condition would move to 16, and the step is consulted again at size 9.
  runSteps(array, {{Step::RESIZE, 5, 5, 8},
                   {Step::REMOVE_FRONT, 2, 3, 8},
                   {Step::POP, 0, 2, 8},
                   {Step::RESIZE, 0, 0, 8},
                   {Step::RESIZE, 8, 8, 8},
                   {Step::PUSH, 0, 9, 16},
                   {Step::REMOVE_FRONT, 9, 0, 16}});
}

TEST_F(ArrayTest, DoublingStepRefusesEverySizeChangeUnderTheDefaultCondition) {
  Array<char> array = makeArray("abc");
  // The model itself is accepted; it is the later size changes that are refused. The array still
  // holds its three elements in the buffer of 4 it had before.
  ASSERT_TRUE(array.setAllocationModel(FOLLOW, DOUBLE));
  testing::internal::CaptureStdout();
  array.pushBack('d');
  char pushed[] = "xy";
  array.pushBackRange(pushed, 2);
  EXPECT_FALSE(array.resize(5));
  EXPECT_FALSE(array.resize(1));
  EXPECT_FALSE(array.insert(pushed, 1, 2, FALSE));
  EXPECT_FALSE(array.remove(0, 2, FALSE));
  char popped[3] = {};
  EXPECT_EQ(array.popBackRange(popped, 2), 0u);
  EXPECT_EQ(popped[0], 0);
  EXPECT_EQ(array.popBack(), 0);
  // Writing two elements from position 2 would need a size of 4. The whole call is refused, and
  // even the element that would have fitted is left alone.
  EXPECT_EQ(array.replace(pushed, 2, 2, FALSE), 0u);
  // No operation of the array logs.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(contents(array), "abc");
  EXPECT_EQ(array.getAllocatedSize(), 4u);
  // Positions 1 and 2 lie within the current size, so no size change is needed and the replacement
  // goes through.
  EXPECT_EQ(array.replace(pushed, 1, 2, FALSE), 2u);
  EXPECT_EQ(contents(array), "axy");
}

TEST_F(ArrayTest, DoublingStepOnANewArray) {
  Array<int> refused;
  EXPECT_TRUE(refused.setAllocationModel(FOLLOW, DOUBLE));
  refused.pushBack(1);
  EXPECT_EQ(refused.getSize(), 0u);
  EXPECT_FALSE(refused.resize(3));

  Array<int> growOnly;
  // The same step works once the buffer may only grow: size 5 gets 10, and size 11 no longer fits
  // and gets 22.
  EXPECT_TRUE(growOnly.setAllocationModel(GROW_ONLY, DOUBLE));
  EXPECT_TRUE(growOnly.resize(5, 0, 0));
  EXPECT_EQ(growOnly.getAllocatedSize(), 10u);
  EXPECT_TRUE(growOnly.resize(11, 0, 0));
  EXPECT_EQ(growOnly.getAllocatedSize(), 22u);
}

TEST_F(ArrayTest, RoundingSteps) {
  struct Case {
    unsigned int step;
    size_t size;
    size_t capacity;
  };
  // The capacity is the size rounded up to a multiple of the step, so 7 in steps of 3 gives 9. An
  // exact fit is allowed here, unlike with the power-of-two step.
  const Case cases[] = {{100, 101, 200}, {100, 7, 100}, {0, 5, 5}, {1, 5, 5}, {3, 7, 9}};
  for (const Case& c : cases) {
    Array<int> array;
    ASSERT_TRUE(array.setAllocationModel(FOLLOW, c.step));
    EXPECT_TRUE(array.resize(c.size, 0, 0));
    EXPECT_EQ(array.getAllocatedSize(), c.capacity) << c.step << " " << c.size;
    EXPECT_EQ(array.getSize(), c.size);
  }
}

TEST_F(ArrayTest, ShrinkToAZeroCapacityReleasesTheBuffer) {
  // With these steps a size of 0 gives a capacity of 0, so nothing is left to hold. At a step of
  // 100 the 97 spare elements have to be destroyed along with the three in use.
  const unsigned int steps[] = {0, 1, 100};
  for (unsigned int step : steps) {
    SCOPED_TRACE(step);
    Array<Counted> array;
    ASSERT_TRUE(array.setAllocationModel(FOLLOW, step));
    array.resize(3);
    EXPECT_TRUE(array.resize(0));
    EXPECT_EQ(array.getData(), nullptr);
    EXPECT_EQ(array.getAllocatedSize(), 0u);
    EXPECT_EQ(array.getSize(), 0u);
    EXPECT_EQ(Counted::live(), 0);
    // The array has to come back from having no buffer, and the pop that follows releases the new
    // one again.
    array.pushBack(Counted(4));
    EXPECT_EQ(array.getSize(), 1u);
    EXPECT_EQ(array[0].m_value, 4);
    array.popBack();
    EXPECT_EQ(array.getData(), nullptr);
  }
}

TEST_F(ArrayTest, SetAllocationModelMovesOnlyBetweenOwningConditions) {
  struct Case {
    unsigned int condition;
    bool_t accepted;
  };
  // FIXED is entered by binding data and cannot be chosen here; 2 and 7 are refused as well. A
  // refusal leaves both settings as they were, so the step of 100 must not slip in alone.
  const Case cases[] = {{FOLLOW, TRUE}, {GROW_ONLY, TRUE}, {FIXED, FALSE}, {2, FALSE}, {7, FALSE}};
  for (const Case& c : cases) {
    Array<int> array;
    EXPECT_EQ(array.setAllocationModel(c.condition, 100), c.accepted) << c.condition;
    EXPECT_EQ(array.getAllocCondition(), c.accepted ? c.condition : FOLLOW);
    EXPECT_EQ(array.getAllocStep(), c.accepted ? 100u : POWER_OF_TWO);
  }
  int buffer[2] = {1, 2};
  Array<int> bound;
  bound.bindFixedSizeData(buffer, 2);
  // Leaving the fixed condition this way would make the array treat the caller's memory as its
  // own, and it would later try to free it.
  EXPECT_FALSE(bound.setAllocationModel(FOLLOW, POWER_OF_TWO));
  EXPECT_TRUE(bound.isFixedSizeDataBound());
}

// Growing with kept elements: the last `keep` elements move behind a hole of `gap` elements.
// '?' marks positions whose value the test does not pin.
TEST_F(ArrayTest, ResizeOpensAHoleInFrontOfTheKeptElements) {
  struct Case {
    const char* initial;
    size_t size;
    size_t keep;
    size_t gap;
    bool_t result;
    const char* expected;
    size_t capacity;
  };
  // For "abcd" to 7 with keep 2 and gap 1, "ab" stays, one position opens, "cd" lands at 3 and 4,
  // and two new elements follow. The hole cannot exceed the growth, so a gap of 9 when growing by
  // 2 acts as 2.
  const Case cases[] = {
      {"abcd", 7, 2, 1, TRUE, "ab?cd??", 8},   // in place
      {"abc", 6, 2, 1, TRUE, "a?bc??", 8},     // into a new buffer
      {"abc", 5, 1, 0, TRUE, "ab??c", 8},      // a gap of 0 is the whole growth
      {"abc", 5, 1, 9, TRUE, "ab??c", 8},      // and so is one larger than the growth
      {"abc", 4, 3, 1, TRUE, "?abc", 8},
      {"abc", 5, 4, 1, FALSE, "abc", 4},       // more kept elements than there are
      {"abcde", 2, 4, 1, TRUE, "ab", 4},       // shrinking ignores keep and gap
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.initial << " to " << c.size << " keep " << c.keep << " gap " << c.gap);
    Array<char> array = makeArray(c.initial);
    EXPECT_EQ(array.resize(c.size, c.keep, c.gap), c.result);
    std::string actual = contents(array);
    ASSERT_EQ(actual.size(), strlen(c.expected));
    for (size_t i = 0; i < actual.size(); ++i) {
      if (c.expected[i] != '?') {
        EXPECT_EQ(actual[i], c.expected[i]) << i;
      }
    }
    // The refused row must also keep its old capacity of 4, which shows that the keep count is
    // checked before a buffer is requested.
    EXPECT_EQ(array.getAllocatedSize(), c.capacity);
  }
}

TEST_F(ArrayTest, Insert) {
  struct Case {
    size_t position;
    bool_t fromEnd;
    bool_t result;
    const char* expected;
  };
  // Counted from the end, the position is the number of elements that stay behind the inserted
  // ones: 1 gives "abxyc" and 0 appends. A position equal to the size is still valid from either
  // side, and one more is refused.
  const Case cases[] = {
      {0, FALSE, TRUE, "xyabc"}, {1, FALSE, TRUE, "axybc"}, {3, FALSE, TRUE, "abcxy"}, {4, FALSE, FALSE, "abc"},
      {1, TRUE, TRUE, "abxyc"},  {3, TRUE, TRUE, "xyabc"},  {0, TRUE, TRUE, "abcxy"},  {4, TRUE, FALSE, "abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.position << (c.fromEnd ? " from end" : ""));
    Array<char> array = makeArray("abc");
    EXPECT_EQ(array.insert("xy", c.position, 2, c.fromEnd), c.result);
    EXPECT_EQ(contents(array), c.expected);
    EXPECT_EQ(array.getAllocatedSize(), c.result ? 8u : 4u);
  }
}

TEST_F(ArrayTest, InsertWithinCapacityShiftsInPlace) {
  Array<char> array = makeArray("abcde");
  const char* buffer = array.getData();
  // Six elements fit in the buffer of 8, so the tail "cde" moves up by one where it is. The ranges
  // overlap, and the data pointer must not change.
  EXPECT_TRUE(array.insert("x", 2, 1, FALSE));
  EXPECT_EQ(contents(array), "abxcde");
  EXPECT_EQ(array.getData(), buffer);
  // An empty or missing source is reported as a failure and not as a successful insertion of
  // nothing.
  EXPECT_FALSE(array.insert("x", 2, 0, FALSE));
  EXPECT_FALSE(array.insert(nullptr, 2, 1, FALSE));
  EXPECT_EQ(contents(array), "abxcde");
}

TEST_F(ArrayTest, Remove) {
  struct Case {
    size_t position;
    size_t count;
    bool_t fromEnd;
    bool_t result;
    const char* expected;
  };
  // The whole range has to exist; it is not shortened to fit. From the end, position 1 is the last
  // element, so removing two from there is refused, while position 2 with two elements leaves
  // "ab".
  const Case cases[] = {
      {1, 2, FALSE, TRUE, "ad"},    {2, 2, TRUE, TRUE, "ab"},    {3, 2, FALSE, FALSE, "abcd"},
      {0, 4, FALSE, TRUE, ""},      {3, 1, FALSE, TRUE, "abc"},  {4, 1, FALSE, FALSE, "abcd"},
      {5, 1, FALSE, FALSE, "abcd"}, {1, 0, FALSE, FALSE, "abcd"}, {4, 4, TRUE, TRUE, ""},
      {1, 2, TRUE, FALSE, "abcd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.position << "+" << c.count << (c.fromEnd ? " from end" : ""));
    Array<char> array = makeArray("abcd");
    EXPECT_EQ(array.remove(c.position, c.count, c.fromEnd), c.result);
    EXPECT_EQ(contents(array), c.expected);
  }
}

TEST_F(ArrayTest, Replace) {
  struct Case {
    size_t position;
    size_t count;
    bool_t fromEnd;
    size_t written;
    const char* expected;
    size_t capacity;
  };
  // A replacement may run past the end and extend the array: three elements at position 2 give
  // size 5 and a buffer of 8. Position 3 appends, but position 4 would leave a gap and writes
  // nothing. From the end, position 1 means index 2.
  const Case cases[] = {
      {2, 3, FALSE, 3, "abxyz", 8}, {0, 2, FALSE, 2, "xyc", 4}, {3, 1, FALSE, 1, "abcx", 8},
      {4, 1, FALSE, 0, "abc", 4},   {1, 3, TRUE, 3, "abxyz", 8}, {3, 2, TRUE, 2, "xyc", 4},
      {0, 0, FALSE, 0, "abc", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.position << "+" << c.count << (c.fromEnd ? " from end" : ""));
    Array<char> array = makeArray("abc");
    EXPECT_EQ(array.replace("xyz", c.position, c.count, c.fromEnd), c.written);
    EXPECT_EQ(contents(array), c.expected);
    EXPECT_EQ(array.getAllocatedSize(), c.capacity);
  }
}

TEST_F(ArrayTest, PopBackRange) {
  Array<char> array = makeArray("abc");
  char destination[5] = {'-', '-', '-', '-', '-'};
  // A count above the size is cut to what is there, unlike in remove. The elements arrive in array
  // order, not last first, and the rest of the destination is untouched.
  EXPECT_EQ(array.popBackRange(destination, 5), 3u);
  EXPECT_EQ(std::string(destination, 5), "abc--");
  EXPECT_TRUE(array.isEmpty());
  EXPECT_EQ(array.getAllocatedSize(), 1u);

  Array<char> second = makeArray("abcd");
  // Without a destination the elements are dropped, and the result still tells how many went.
  EXPECT_EQ(second.popBackRange(nullptr, 3), 3u);
  EXPECT_EQ(contents(second), "a");
  EXPECT_EQ(second.popBackRange(destination, 0), 0u);
  EXPECT_EQ(second.popBackRange(destination, 1), 1u);
  EXPECT_EQ(destination[0], 'a');
  EXPECT_EQ(second.popBackRange(destination, 1), 0u);
}

TEST_F(ArrayTest, PopBackOnAnEmptyArrayGivesADefaultValue) {
  Array<zor::String> strings;
  testing::internal::CaptureStdout();
  EXPECT_EQ(strings.popBack(), zor::String());
  Array<double> numbers;
  EXPECT_EQ(numbers.popBack(), 0.0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  // Popping from nothing must not create a buffer, although a size of 0 would call for a capacity
  // of 1.
  EXPECT_EQ(strings.getData(), nullptr);
}

TEST_F(ArrayTest, PushBackRangeWithoutSourceOnlyGrows) {
  Array<Counted> array;
  // A null source adds elements that keep their default construction. The absence of assignments
  // shows that nothing was copied into them.
  array.pushBackRange(nullptr, 3);
  EXPECT_EQ(array.getSize(), 3u);
  EXPECT_EQ(array.getAllocatedSize(), 4u);
  EXPECT_EQ(Counted::s_assigned, 0);
  EXPECT_EQ(array[2].m_value, 0);
}

TEST_F(ArrayTest, SourcesInsideTheOwnBufferSurviveItsReplacement) {
  Array<zor::String> strings;
  strings.pushBack(zor::String("first"));
  strings.pushBack(zor::String("second"));
  strings.pushBack(zor::String("third"));
  strings.pushBack(zor::String("fourth"));
  // Capacity 8 now; fill it so the next push replaces the buffer that holds the pushed value.
  for (int i = 0; i < 3; ++i) {
    strings.pushBack(strings[0]);
  }
  ASSERT_EQ(strings.getAllocatedSize(), 8u);
  // Seven elements are in use here, and the eighth moves the array to a buffer of 16. The old
  // buffer that holds strings[1] must outlive the copy.
  strings.pushBack(strings[1]);
  EXPECT_EQ(strings.getAllocatedSize(), 16u);
  EXPECT_EQ(strings[7], zor::String("second"));

  Array<char> array = makeArray("abcd");
  // The source is the array itself, inserted after its first element: "a" + "abcd" + "bcd". Eight
  // elements need a buffer of 16, so the source lies in the buffer being replaced.
  EXPECT_TRUE(array.insert(array.getData(), 1, 4, FALSE));
  EXPECT_EQ(contents(array), "aabcdbcd");
  // The size stays at 8, so this is an overlapping copy within one buffer. Seven characters move
  // down by one and the last "d" remains, which doubles it at the end.
  EXPECT_EQ(array.replace(array.getData() + 1, 0, 7, FALSE), 7u);
  EXPECT_EQ(contents(array), "abcdbcdd");
  array.pushBackRange(array.getData(), 8);
  EXPECT_EQ(contents(array), "abcdbcddabcdbcdd");
}

TEST_F(ArrayTest, FixedSizeDataStaysTheCallers) {
  int buffer[4] = {1, 2, 3, 4};
  {
    Array<int> array;
    // The push gives the array a buffer of its own, which binding has to release before it points
    // at the caller's data.
    array.pushBack(9);
    array.bindFixedSizeData(buffer, 4);
    EXPECT_EQ(array.getData(), buffer);
    EXPECT_EQ(array.getSize(), 4u);
    EXPECT_EQ(array.getAllocatedSize(), 4u);
    EXPECT_TRUE(array.isFixedSizeDataBound());
    EXPECT_EQ(array.getAllocCondition(), FIXED);
    EXPECT_EQ(array.getAllocStep(), 0u);
    array.pushBack(5);
    EXPECT_FALSE(array.resize(2));
    EXPECT_FALSE(array.insert(buffer, 0, 1, FALSE));
    EXPECT_FALSE(array.remove(0, 1, FALSE));
    EXPECT_EQ(array.popBackRange(nullptr, 1), 0u);
    EXPECT_EQ(array.getSize(), 4u);
    const int written[] = {7, 8, 9};
    // On bound data a replacement is cut to the room left, so one of the three values is written.
    // An array that owns its buffer would grow instead.
    EXPECT_EQ(array.replace(written, 3, 3, FALSE), 1u);
    EXPECT_EQ(buffer[3], 7);
    EXPECT_EQ(array.replace(written, 4, 3, FALSE), 0u);
    // Two from the end is index 2, so the 7 lands there and the 8 replaces the 7 written before.
    EXPECT_EQ(array.replace(written, 2, 2, TRUE), 2u);
    EXPECT_EQ(buffer[2], 7);
    EXPECT_EQ(buffer[3], 8);
  }  // destroying the array leaves the caller's buffer alone
  EXPECT_EQ(buffer[0], 1);

  Array<int> cleared;
  cleared.bindFixedSizeData(buffer, 4);
  // Clearing drops the binding as well as the contents, and the array may own buffers again
  // afterwards.
  cleared.clear();
  EXPECT_EQ(cleared.getData(), nullptr);
  EXPECT_EQ(cleared.getAllocCondition(), FOLLOW);
  EXPECT_EQ(buffer[1], 2);
}

TEST_F(ArrayTest, FixedSizeDataKeepsTheAllocator) {
  char buffer[3] = {'a', 'b', 'c'};
  Array<char> array;
  // The allocator is set while the array has no buffer, since a block has to be freed by the
  // allocator it came from. Other tests keep to the same order.
  array.setAllocatorUnsafe(&m_counting);
  array.bindFixedSizeData(buffer, 3);
  array.pushBack('x');
  EXPECT_EQ(CountingAllocator::s_allocations, 0);
  EXPECT_EQ(contents(array), "abc");
}

TEST_F(ArrayTest, OverridePositionReusesTheWholeCapacity) {
  Array<int> array;
  for (int i = 0; i < 8; ++i) {
    array.pushBack(i);
  }
  ASSERT_TRUE(array.setAllocationModel(GROW_ONLY, POWER_OF_TWO));
  ASSERT_TRUE(array.resize(2));
  const int* buffer = array.getData();
  ASSERT_EQ(array.getAllocatedSize(), 16u);
  // Sixteen elements are constructed and two are in use. Raising the size to 10 exposes spares
  // that already exist, so nothing is allocated or constructed.
  array.setOverridePosition(10);
  EXPECT_EQ(array.getSize(), 10u);
  EXPECT_EQ(array.getData(), buffer);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(array[i], i);  // spares kept their values
  }

  // Capacity 8 and size 2 under the default condition.
  Array<int> rounded;
  ASSERT_TRUE(rounded.setAllocationModel(FOLLOW, 8));
  rounded.resize(2);
  ASSERT_EQ(rounded.getAllocatedSize(), 8u);
  // The request for 10 is cut to the capacity of 8 and does not grow the buffer. The condition
  // turns grow-only while the step stays, so that a later smaller size no longer gives the buffer
  // up.
  rounded.setOverridePosition(10);
  EXPECT_EQ(rounded.getSize(), 8u);
  EXPECT_EQ(rounded.getAllocatedSize(), 8u);
  EXPECT_EQ(rounded.getAllocCondition(), GROW_ONLY);
  EXPECT_EQ(rounded.getAllocStep(), 8u);
  rounded.setOverridePosition(3);
  EXPECT_EQ(rounded.getSize(), 3u);
}

TEST_F(ArrayTest, OverridePositionOnFixedSizeDataOnlyClampsTheSize) {
  Counted buffer[4];
  buffer[3].m_value = 3;
  // The counters start again once the buffer exists, so its four constructions do not blur the
  // check on destructions below.
  Counted::reset();
  {
    Array<Counted> array;
    array.bindFixedSizeData(buffer, 4);
    array.setOverridePosition(2);
    EXPECT_EQ(array.getSize(), 2u);
    // The full length of 4 is still known after the size was cut to 2, and it is the limit for
    // going back up.
    array.setOverridePosition(9);
    EXPECT_EQ(array.getSize(), 4u);
    EXPECT_EQ(array.getAllocCondition(), FIXED);
    EXPECT_TRUE(array.isFixedSizeDataBound());
    array.pushBack(Counted(1));
    EXPECT_EQ(array.getSize(), 4u);
  }
  EXPECT_EQ(Counted::s_destroyed, 1);  // only the pushed temporary
  EXPECT_EQ(buffer[3].m_value, 3);
}

TEST_F(ArrayTest, BoundInitialDataIsReleasedWithTheArray) {
  Counted* block = zor::allocNewArray<Counted>(nullptr, 4);
  block[3].m_value = 33;
  {
    Array<Counted> array;
    array.setAllocatorUnsafe(&m_counting);
    array.setAllocationModel(GROW_ONLY, 100);
    array.pushBack(Counted(1));
    // Binding initial data hands the block over and returns the array to the default heap and
    // default model. The block came from that heap, so the counting allocator must not see it when
    // the array is destroyed.
    array.bindInitialData(block, 4);
    EXPECT_EQ(CountingAllocator::s_frees, 1);  // the array's own buffer went back to its allocator
    EXPECT_EQ(array.getData(), block);
    EXPECT_EQ(array.getSize(), 4u);
    EXPECT_EQ(array.getAllocatedSize(), 4u);
    EXPECT_EQ(array.getAllocCondition(), FOLLOW);
    EXPECT_EQ(array.getAllocStep(), POWER_OF_TWO);
    EXPECT_EQ(array[3].m_value, 33);
  }
  EXPECT_EQ(CountingAllocator::s_frees, 1);
  EXPECT_EQ(Counted::live(), 0);
}

TEST_F(ArrayTest, UnbindDataHandsTheBufferOver) {
  Array<Counted> array;
  array.resize(3);
  array[1].m_value = 11;
  Counted* data = nullptr;
  size_t size = 0;
  // The capacity is read before the handover, because unbindData returns just the pointer and the
  // number in use. All 4 constructed elements have to be destroyed, not just 3, and the array
  // reports 0 afterwards.
  const size_t capacity = array.getAllocatedSize();
  array.unbindData(&data, &size);
  EXPECT_EQ(size, 3u);
  EXPECT_EQ(capacity, 4u);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data[1].m_value, 11);
  EXPECT_EQ(array.getData(), nullptr);
  EXPECT_EQ(array.getSize(), 0u);
  EXPECT_EQ(array.getAllocatedSize(), 0u);
  EXPECT_EQ(Counted::live(), 4);
  zor::freeNewArray(zor::getAllocator(), data, capacity);
  EXPECT_EQ(Counted::live(), 0);
}

TEST_F(ArrayTest, AdoptedBufferIsOwnedAndResizedAsTheArraysOwn) {
  {
    Array<Counted> array;
    array.setAllocatorUnsafe(&m_counting);
    array.setAllocationModel(GROW_ONLY, POWER_OF_TWO);
    array.pushBack(Counted(1));
    Counted* block = zor::allocNewArray<Counted>(&m_counting, 6);
    block[4].m_value = 44;
    // The allocator is passed so that the array can compare it with its own. Five elements are in
    // use and the sixth is a constructed spare that the next push fills.
    ASSERT_TRUE(array.adoptBuffer(block, 5, 6, &m_counting));
    EXPECT_EQ(CountingAllocator::s_frees, 1);  // the buffer held before went back
    EXPECT_EQ(array.getData(), block);
    EXPECT_EQ(array.getSize(), 5u);
    EXPECT_EQ(array.getAllocatedSize(), 6u);
    EXPECT_EQ(array.getAllocCondition(), GROW_ONLY);  // the model stays
    // Within the adopted capacity the grow-only model keeps the block.
    array.pushBack(Counted(55));
    EXPECT_EQ(array.getData(), block);
    // Past it the contents move to a buffer of the array's own, and the adopted one is freed.
    ASSERT_TRUE(array.resize(9));
    EXPECT_NE(array.getData(), block);
    EXPECT_EQ(CountingAllocator::s_frees, 2);
    EXPECT_EQ(array[4].m_value, 44);
    EXPECT_EQ(array[5].m_value, 55);
  }
  // The three frees are the buffer from the first push, the adopted block, and the buffer made by
  // resize.
  EXPECT_EQ(CountingAllocator::s_frees, 3);
  EXPECT_EQ(Counted::live(), 0);
}

TEST_F(ArrayTest, AdoptedByteBufferShrinksUnderTheDefaultModel) {
  Array<unsigned char> array;
  unsigned char* block = zor::allocNewArray<unsigned char>(zor::getAllocator(), 100);
  memset(block, 7, 100);
  // Unlike bindInitialData, adoption takes size and capacity apart and needs the allocator of the
  // block, here the default one the array already uses.
  ASSERT_TRUE(array.adoptBuffer(block, 100, 100, zor::getAllocator()));
  // 100 is no power-of-two capacity: the next size change replaces the block.
  ASSERT_TRUE(array.resize(3));
  EXPECT_EQ(array.getAllocatedSize(), 4u);
  EXPECT_EQ(array[2], 7);
  array.clear();
  EXPECT_EQ(array.getData(), nullptr);
}

TEST_F(ArrayTest, AdoptionIsRefusedWhereTheArrayCannotOwnTheBlock) {
  struct Case {
    const char* name;
    size_t size;
    size_t capacity;
    bool otherAllocator;
    bool bound;
    unsigned int step;
  };
  // Each row breaks one condition and keeps the others. The last one has a fitting block, but a
  // model that refuses size changes also refuses to take new contents.
  const Case cases[] = {
      {"size beyond the capacity", 5, 4, false, false, POWER_OF_TWO},
      {"another allocator", 4, 4, true, false, POWER_OF_TWO},
      {"bound data", 4, 4, false, true, POWER_OF_TWO},
      {"doubling step refuses size changes", 4, 4, false, false, DOUBLE},
  };
  for (const Case& testCase : cases) {
    // These elements are declared before the array because one row binds them, and bound data has
    // to outlive the array.
    Counted kept[2];
    kept[0].m_value = 9;
    Array<Counted> array;
    array.setAllocatorUnsafe(&m_counting);
    if (testCase.bound) {
      array.bindFixedSizeData(kept, 2);
    } else {
      array.pushBack(kept[0]);
      // The model is set after the push, because the doubling step under this condition would
      // refuse the push itself.
      array.setAllocationModel(FOLLOW, testCase.step);
    }
    Counted* held = array.getData();
    Counted* block = zor::allocNewArray<Counted>(&m_counting, testCase.capacity);
    // A refusal must leave ownership with the caller. If the array kept the block anyway, the
    // explicit free below would release it a second time.
    EXPECT_FALSE(array.adoptBuffer(block, testCase.size, testCase.capacity,
                                   testCase.otherAllocator ? zor::getAllocator() : &m_counting))
        << testCase.name;
    EXPECT_EQ(array.getData(), held) << testCase.name;
    EXPECT_EQ(array[0].m_value, 9) << testCase.name;
    // Still the caller's block.
    zor::freeNewArray(&m_counting, block, testCase.capacity);
  }
  EXPECT_FALSE(Array<Counted>().adoptBuffer(nullptr, 0, 4, zor::getAllocator()));
  EXPECT_EQ(Counted::live(), 0);
}

TEST_F(ArrayTest, CopyOwnsItsBufferInTheDefaultModel) {
  char buffer[3] = {'a', 'b', 'c'};
  Array<char> bound;
  bound.setAllocatorUnsafe(&m_counting);
  bound.bindFixedSizeData(buffer, 3);
  Array<char> copy;
  copy.setAllocatorUnsafe(&m_counting);
  copy.setAllocationModel(GROW_ONLY, 100);
  copy.pushBack('z');
  // A copy takes the elements and nothing else. The destination gives its own buffer back, drops
  // its allocator and model for the defaults, and sizes its new buffer by the contents, 3 giving
  // 4, even though the source was bound.
  copy.copy(&bound);
  EXPECT_EQ(contents(copy), "abc");
  EXPECT_NE(copy.getData(), buffer);
  EXPECT_EQ(copy.getAllocatedSize(), 4u);
  EXPECT_EQ(copy.getAllocCondition(), FOLLOW);
  EXPECT_EQ(copy.getAllocStep(), POWER_OF_TWO);
  copy.pushBack('d');  // the default allocator now
  // The one allocation and the one free both belong to the buffer made for "z".
  EXPECT_EQ(CountingAllocator::s_allocations, 1);
  EXPECT_EQ(CountingAllocator::s_frees, 1);

  Array<char> empty;
  copy.copy(&empty);
  expectDefaultState(copy);
}

TEST_F(ArrayTest, CopyOntoItselfChangesNothing) {
  Array<char> array = makeArray("abc");
  const char* buffer = array.getData();
  // Releasing the destination before reading the source would destroy the very elements to be
  // copied, so the same object on both sides has to be recognised. The assignment below takes the
  // same care.
  array.copy(&array);
  Array<char>& alias = array;
  array = alias;
  EXPECT_EQ(array.getData(), buffer);
  EXPECT_EQ(contents(array), "abc");
}

TEST_F(ArrayTest, CopyConstructionAndAssignmentGiveIndependentArrays) {
  Array<zor::String> source;
  source.pushBack(zor::String("one"));
  source.pushBack(zor::String("two"));
  source.pushBack(zor::String("three"));
  source.addRef();
  Array<zor::String> constructed(source);
  // The source holds one extra reference at this point, and the new array still starts at 0,
  // because references belong to the object and not to its contents.
  EXPECT_EQ(constructed.getRefCount(), 0u);
  EXPECT_EQ(constructed.getSize(), 3u);
  EXPECT_NE(constructed.getData(), source.getData());
  EXPECT_EQ(constructed[2], zor::String("three"));
  Array<zor::String> assigned;
  assigned.pushBack(zor::String("old"));
  assigned = source;
  // Changing the source after both copies exist shows that neither shares its elements.
  source[0] = zor::String("changed");
  EXPECT_EQ(assigned[0], zor::String("one"));
  EXPECT_EQ(constructed[0], zor::String("one"));
  EXPECT_EQ(assigned.getSize(), 3u);
  // This balances the addRef above. Going from 1 to 0 does not destroy the object, which matters
  // because it lives on the stack.
  source.release();
}

TEST_F(ArrayTest, SwapExchangesEverythingButTheCounters) {
  Array<char> first = makeArray("abc");
  char buffer[2] = {'x', 'y'};
  Array<char> second;
  second.setAllocatorUnsafe(&m_counting);
  second.bindFixedSizeData(buffer, 2);
  second.addRef();
  const char* firstData = first.getData();
  first.swap(second);
  EXPECT_EQ(first.getData(), buffer);
  EXPECT_TRUE(first.isFixedSizeDataBound());
  EXPECT_EQ(first.getAllocatedSize(), 2u);
  EXPECT_EQ(second.getData(), firstData);
  EXPECT_EQ(contents(second), "abc");
  EXPECT_EQ(second.getAllocatedSize(), 4u);
  EXPECT_EQ(second.getAllocCondition(), FOLLOW);
  EXPECT_EQ(second.getRefCount(), 1u);
  EXPECT_EQ(first.getRefCount(), 0u);
  // The buffer now held here came from the default heap, and its allocator has to travel with it.
  // Growing to 8 must therefore leave the counting allocator unused.
  second.pushBack('d');  // its allocator came over too
  // This array now has the bound data, so the push is ignored and must not reach the counting
  // allocator that came with it.
  first.pushBack('z');
  EXPECT_EQ(CountingAllocator::s_allocations, 0);
  first.setAllocatorUnsafe(zor::getAllocator());
  first.clear();
  second.release();
}

TEST_F(ArrayTest, ElementLifetimes) {
  {
    Array<Counted> array;
    for (int i = 0; i < 5; ++i) {
      array.pushBack(Counted(i));
    }
    // Buffers of 2, 4 and 8 constructed elements plus five temporaries; the first two buffers
    // and the temporaries are gone.
    EXPECT_EQ(Counted::s_constructed, 2 + 4 + 8 + 5);
    EXPECT_EQ(Counted::s_destroyed, 2 + 4 + 5);
    // Each push assigns its element once; each replacement copies the elements in use.
    EXPECT_EQ(Counted::s_assigned, 5 + 0 + 1 + 3);
    // The returned copy is destroyed at the end of this statement. Size 4 still calls for a
    // capacity of 8, so the same eight elements are alive afterwards.
    EXPECT_EQ(array.popBack().m_value, 4);
    EXPECT_EQ(Counted::live(), 8);
    EXPECT_TRUE(array.remove(0, 2, FALSE));  // size 2: a buffer of 4
    EXPECT_EQ(Counted::live(), 4);
    EXPECT_EQ(array[0].m_value, 2);
    EXPECT_EQ(array[1].m_value, 3);
    array.clear();
    EXPECT_EQ(Counted::live(), 0);
    array.resize(3);
    Array<Counted> copy(array);
    // Size 3 means a buffer of 4 in the array and another of 4 in its copy.
    EXPECT_EQ(Counted::live(), 8);
  }
  EXPECT_EQ(Counted::live(), 0);
}

TEST_F(ArrayTest, HeapArrayIsDestroyedByItsLastRelease) {
  Array<Counted>* array = new Array<Counted>();
  array->resize(2);
  array->addRef();
  array->release();
  // A new array starts at count 0, so addRef and one release bring it back there without
  // destroying it. The release at 0 is the one that does.
  EXPECT_EQ(Counted::live(), 4);
  array->release();
  EXPECT_EQ(Counted::live(), 0);
}

TEST_F(ArrayTest, CallerAllocatorServesEveryBuffer) {
  Array<uint32_t> array;
  array.setAllocatorUnsafe(&m_counting);
  array.pushBack(1);
  // The size asked for is the capacity times the element size with nothing added: 2, then 4, then
  // 1 element of 4 bytes as the size goes 1, 2, 0.
  EXPECT_EQ(CountingAllocator::s_lastSize, 2 * sizeof(uint32_t));
  array.pushBack(2);
  EXPECT_EQ(CountingAllocator::s_lastSize, 4 * sizeof(uint32_t));
  array.resize(0);
  EXPECT_EQ(CountingAllocator::s_lastSize, 1 * sizeof(uint32_t));
  EXPECT_EQ(CountingAllocator::s_allocations, 3);
  // Each replacement frees the buffer before it, so two of three are back and clear() returns the
  // last.
  EXPECT_EQ(CountingAllocator::s_frees, 2);
  array.clear();
  EXPECT_EQ(CountingAllocator::s_frees, 3);
}

TEST_F(ArrayTest, RefusedAllocationLeavesTheArrayUnchanged) {
  Array<char> array;
  array.setAllocatorUnsafe(&m_counting);
  array.pushBackRange("abc", 3);
  CountingAllocator::s_refuse = true;
  // The fourth element calls for a buffer of 8. A push has no result to report the refusal, so the
  // unchanged contents are the sign of it.
  array.pushBack('d');
  EXPECT_EQ(contents(array), "abc");
  EXPECT_FALSE(array.insert("xy", 1, 2, FALSE));
  // One of the three elements would fit, but an array that owns its buffer writes all or nothing.
  EXPECT_EQ(array.replace("xyz", 2, 3, FALSE), 0u);
  EXPECT_FALSE(array.resize(9));
  EXPECT_EQ(contents(array), "abc");
  EXPECT_EQ(array.getAllocatedSize(), 4u);
  // Shrinking keeps the current buffer when no smaller one can be had.
  EXPECT_TRUE(array.remove(0, 2, FALSE));
  EXPECT_EQ(contents(array), "c");
  EXPECT_EQ(array.getAllocatedSize(), 4u);
  EXPECT_EQ(array.popBackRange(nullptr, 1), 1u);
  EXPECT_TRUE(array.isEmpty());
  CountingAllocator::s_refuse = false;
  array.clear();
}

TEST_F(ArrayTest, OversizedRequestFailsThroughACallerAllocator) {
  Array<uint64_t> array;
  array.setAllocatorUnsafe(&m_counting);
  // This size calls for 2^62 elements of 8 bytes, more than 64 bits can count, so it must fail
  // before the allocator is asked. For SIZE_MAX the capacity itself cannot be computed.
  EXPECT_FALSE(array.resize(SIZE_MAX / 4));
  EXPECT_FALSE(array.resize(SIZE_MAX));
  array.pushBack(1);
  // Adding SIZE_MAX to a size of 1 wraps to 0. Without a check on the sum, this would look like a
  // valid request to shrink.
  array.pushBackRange(nullptr, SIZE_MAX);
  EXPECT_FALSE(array.insert(array.getData(), 0, SIZE_MAX, FALSE));
  // The single allocation is the one for the pushed element.
  EXPECT_EQ(CountingAllocator::s_allocations, 1);
  EXPECT_EQ(array.getSize(), 1u);
  array.clear();
}

TEST(ArrayDeathTest, OversizedRequestEndsTheProcessOnTheDefaultAllocator) {
  // The message names the capacity and not the size asked for: SIZE_MAX / 2 is 2^63 - 1, and the
  // next power of two is 9223372036854775808. Stdout is redirected because the pattern is matched
  // against stderr.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        Array<uint32_t> array;
        array.resize(SIZE_MAX / 2);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: Out of memory: 9223372036854775808 elements of 4 bytes");
}

TEST(ArrayDeathTest, IndexOutsideTheContentsIsAnAssertion) {
  // Index 3 lies inside the buffer of 4 but outside the size of 3, so the check has to use the
  // size. The parentheses are escaped because the expected text is a regular expression.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        Array<int> array;
        array.resize(3);
        array[3] = 1;
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(p_index < m_size\\)");
}

TEST_F(ArrayTest, HoldsFrameworkValues) {
  zor::GUID_t first;
  first.fromString("00112233-4455-6677-8899-aabbccddeeff");
  zor::GUID_t second;
  second.fromString("ffeeddcc-bbaa-9988-7766-554433221100");

  Array<zor::GUID_t> guids;
  guids.pushBack(first);
  guids.pushBack(second);
  EXPECT_TRUE(guids.insert(&second, 0, 1, FALSE));
  EXPECT_EQ(guids[0], second);
  EXPECT_EQ(guids[1], first);
  guids.resize(5);
  EXPECT_TRUE(guids[4].isNull());  // new elements are default-constructed

  Array<zor::Pair<zor::GUID_t, zor::String>> pairs;
  pairs.pushBack(zor::Pair<zor::GUID_t, zor::String>(first, zor::String("first")));
  pairs.pushBack(zor::Pair<zor::GUID_t, zor::String>(second, zor::String("second")));
  pairs.remove(0, 1, FALSE);
  EXPECT_EQ(pairs.getSize(), 1u);
  EXPECT_EQ(pairs[0].m_first, second);
  EXPECT_EQ(pairs[0].m_second, zor::String("second"));
  Array<zor::Pair<zor::GUID_t, zor::String>> pairsCopy(pairs);
  EXPECT_EQ(pairsCopy[0].m_second, zor::String("second"));

  int values[2] = {1, 2};
  Array<int*> pointers;
  pointers.pushBack(&values[0]);
  pointers.pushBack(&values[1]);
  pointers.clear();  // the pointees are not the array's
  EXPECT_EQ(values[1], 2);

  Array<float> floats;
  const float samples[] = {0.5f, -1.25f, 3.0f};
  floats.pushBackRange(samples, 3);
  float out[3];
  EXPECT_EQ(floats.popBackRange(out, 3), 3u);
  EXPECT_EQ(out[1], -1.25f);

  Array<zor::String> strings;
  strings.pushBack(zor::String("a"));
  // The length forces this string out of its inline buffer, so the shifts below also deal with an
  // element that keeps its text elsewhere.
  strings.pushBack(zor::String("a text that is longer than the sixty-four bytes of the inline buffer, surely"));
  // The third element fits in the buffer of 4, so the shift happens in place and moves the source
  // element from index 1 to 2 during the insertion. The value must still be the long text, and
  // removing the short one then leaves two equal strings.
  strings.insert(&strings[1], 0, 1, FALSE);
  strings.remove(1, 1, FALSE);
  EXPECT_EQ(strings.getSize(), 2u);
  EXPECT_EQ(strings[0], strings[1]);
}

}  // namespace
