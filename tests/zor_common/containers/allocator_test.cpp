/*
 * Tests the allocation layer from raw blocks up to arrays of constructed elements.
 * RecordingAllocator stands in for a caller's allocator and Tracked for an element with a
 * lifetime; both keep their records in static members, which the fixtures clear before each test.
 * A test makes a call through the layer and then reads those records to see what reached the
 * allocator and which elements were built, assigned or destroyed. Failure is covered both ways: a
 * caller's allocator leads to a null result, the framework heap ends the process.
 */
#include "zor_common/containers/allocator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/containers/typed_buffer.h"
#include "zor_common/memory/heap.h"
#include "zor_common/text/string.h"

namespace {

// A caller-supplied allocator over the framework heap that records every call; it can be told
// to refuse allocations.
struct RecordingAllocator {
  // The counters are static because the allocator record holds plain function pointers, which
  // carry no object to count in. Tests therefore share them and depend on reset().
  static int s_allocations;
  static int s_reallocations;
  static int s_frees;
  static int s_nullFrees;
  static uint64_t s_lastSize;
  static bool s_refuse;

  static void reset() {
    s_allocations = s_reallocations = s_frees = s_nullFrees = 0;
    s_lastSize = 0;
    s_refuse = false;
  }
  // The call and its size are recorded before the refusal is decided, so a refused request still
  // counts.
  static void* allocate(uint64_t p_size) {
    ++s_allocations;
    s_lastSize = p_size;
    return s_refuse ? nullptr : zor_malloc(p_size);
  }
  static void* reallocate(void* p_block, uint64_t p_size) {
    ++s_reallocations;
    s_lastSize = p_size;
    return zor_realloc(p_block, p_size);
  }
  // A null block raises both counters, which lets a test tell that a null was passed on to the
  // allocator and not dropped on the way.
  static void release(void* p_block) {
    ++s_frees;
    if (p_block == nullptr) {
      ++s_nullFrees;
    }
    zor_free(p_block);
  }
};
int RecordingAllocator::s_allocations = 0;
int RecordingAllocator::s_reallocations = 0;
int RecordingAllocator::s_frees = 0;
int RecordingAllocator::s_nullFrees = 0;
uint64_t RecordingAllocator::s_lastSize = 0;
bool RecordingAllocator::s_refuse = false;

class AllocatorLayer : public testing::Test {
 protected:
  void SetUp() override { RecordingAllocator::reset(); }
  zor::Allocator m_recording{RecordingAllocator::allocate, RecordingAllocator::reallocate,
                             RecordingAllocator::release};
};

TEST_F(AllocatorLayer, DefaultRecordIsOneSharedRecordOfTheHeapFunctions) {
  zor::Allocator* first = zor::getAllocator();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->m_allocate, &zor_malloc);
  EXPECT_EQ(first->m_reallocate, &zor_realloc);
  EXPECT_EQ(first->m_free, &zor_free);
  EXPECT_EQ(zor::getAllocator(), first);

  // Each thread writes its own slot of a vector that no longer changes size, so no lock is needed;
  // the joins come before the slots are read.
  std::vector<zor::Allocator*> seen(8, nullptr);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < seen.size(); ++i) {
    threads.emplace_back([&seen, i] { seen[i] = zor::getAllocator(); });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  for (zor::Allocator* pointer : seen) {
    EXPECT_EQ(pointer, first);
  }
}

TEST_F(AllocatorLayer, NullAllocatorIsTheFrameworkHeap) {
  void* viaNull = zor::allocArray(nullptr, 24);
  ASSERT_NE(viaNull, nullptr);
  EXPECT_EQ(zor_getBlockSize(viaNull), 24u);
  zor::freeArray(nullptr, viaNull);

  // The block is obtained through the null pointer and given back through the default record, the
  // reverse of the reallocation case that follows.
  void* viaDefault = zor::allocArray(nullptr, 24);
  zor::freeArray(zor::getAllocator(), viaDefault);

  // Blocks are interchangeable between the null pointer and the default record.
  void* block = zor::allocArray(zor::getAllocator(), 5);
  memcpy(block, "abcde", 5);
  block = zor::reallocArray(nullptr, block, 40);
  EXPECT_EQ(memcmp(block, "abcde", 5), 0);
  EXPECT_EQ(zor_getBlockSize(block), 40u);
  zor::freeArray(nullptr, block);

  zor::freeArray(nullptr, nullptr);
}

TEST_F(AllocatorLayer, ZeroByteRequestIsValid) {
  void* block = zor::allocArray(nullptr, 0);
  EXPECT_NE(block, nullptr);
  zor::freeArray(nullptr, block);
}

TEST_F(AllocatorLayer, CallerAllocatorGetsEveryCallWithUnchangedCounts) {
  void* block = zor::allocArray(&m_recording, 13);
  EXPECT_EQ(RecordingAllocator::s_allocations, 1);
  EXPECT_EQ(RecordingAllocator::s_lastSize, 13u);
  block = zor::reallocArray(&m_recording, block, 77);
  EXPECT_EQ(RecordingAllocator::s_reallocations, 1);
  EXPECT_EQ(RecordingAllocator::s_lastSize, 77u);
  zor::freeArray(&m_recording, block);
  // Freeing null is forwarded to a caller's allocator like any other call: two frees are recorded,
  // one of them null.
  zor::freeArray(&m_recording, nullptr);
  EXPECT_EQ(RecordingAllocator::s_frees, 2);
  EXPECT_EQ(RecordingAllocator::s_nullFrees, 1);
  EXPECT_EQ(RecordingAllocator::s_allocations, 1);
}

// The helpers are tried on int and on std::string, since a class type has to be assigned element
// by element while ints can be copied as bytes.
TEST(ItemHelpers, CountOfZeroCopiesNothing) {
  int destination[2] = {7, 8};
  const int source[2] = {1, 2};
  zor::copyItems(destination, source, 0);
  zor::moveItems(destination, source, 0);
  std::string strings[1] = {"kept"};
  const std::string other[1] = {"other"};
  zor::copyItems(strings, other, 0);
  zor::moveItems(strings, other, 0);
  EXPECT_EQ(destination[0], 7);
  EXPECT_EQ(destination[1], 8);
  EXPECT_EQ(strings[0], "kept");
}

// Runs of 9 elements inside a buffer of 10 that overlap by all but one element.
TEST(ItemHelpers, MoveOfOverlappingIntRunsKeepsTheSourceValues) {
  struct Case {
    const char* name;
    size_t destination;
    size_t source;
  };
  // The two directions need opposite copy orders. Moving up from 0 to 1 first to last would spread
  // 100 over the whole run, and moving down from 1 to 0 last to first would spread 109.
  const Case cases[] = {{"up", 1, 0}, {"down", 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int buffer[10];
    for (int i = 0; i < 10; ++i) {
      buffer[i] = 100 + i;
    }
    // The source run is saved before the move, because the move overwrites all but one of its
    // elements.
    int expected[9];
    memcpy(expected, buffer + c.source, sizeof(expected));
    zor::moveItems(buffer + c.destination, buffer + c.source, 9);
    for (size_t i = 0; i < 9; ++i) {
      EXPECT_EQ(buffer[c.destination + i], expected[i]) << i;
    }
  }
}

TEST(ItemHelpers, MoveOfStringsOnePositionUp) {
  zor::String buffer[5] = {zor::String("s0"), zor::String("s1"), zor::String("s2"), zor::String("s3"),
                           zor::String("")};
  // The first move turns s0 s1 s2 s3 into s0 s0 s1 s2 s3. The second brings the four back down, so
  // the buffer starts with s0 to s3 again.
  zor::moveItems(buffer + 1, buffer, 4);
  EXPECT_EQ(buffer[0], zor::String("s0"));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(buffer[i + 1], zor::String(("s" + std::to_string(i)).c_str())) << i;
  }
  zor::moveItems(buffer, buffer + 1, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(buffer[i], zor::String(("s" + std::to_string(i)).c_str())) << i;
  }
}

// Element type that records how it is made, assigned and destroyed.
struct Tracked {
  static int s_constructed;
  static int s_destroyed;
  static int s_assigned;
  static int s_throwAt;  // the construction with this number throws; 0 never
  static std::vector<int> s_destroyedValues;

  static void reset() {
    s_constructed = s_destroyed = s_assigned = s_throwAt = 0;
    s_destroyedValues.clear();
  }

  Tracked() {
    // The check runs before the counter goes up, so a construction that throws is not counted. No
    // destructor runs for it either, which keeps the two counters comparable.
    if (s_throwAt != 0 && s_constructed + 1 == s_throwAt) {
      throw std::runtime_error("construction refused");
    }
    // The value is the element's number in order of construction, starting at 1, so
    // s_destroyedValues shows the order of destruction.
    m_value = ++s_constructed;
  }
  // Without a copy constructor the buffer functions can fill a new block with this type only by
  // default construction followed by assignment.
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked& p_other) {
    ++s_assigned;
    m_value = p_other.m_value;
    return *this;
  }
  ~Tracked() {
    ++s_destroyed;
    s_destroyedValues.push_back(m_value);
  }

  int m_value;
};
int Tracked::s_constructed = 0;
int Tracked::s_destroyed = 0;
int Tracked::s_assigned = 0;
int Tracked::s_throwAt = 0;
std::vector<int> Tracked::s_destroyedValues;

class TypedBuffers : public AllocatorLayer {
 protected:
  void SetUp() override {
    // The override replaces the base version, so the allocator's counters are cleared only if it
    // is called here.
    AllocatorLayer::SetUp();
    Tracked::reset();
  }
};

TEST_F(TypedBuffers, ElementsAreConstructedThenDestroyedFirstToLast) {
  Tracked* block = zor::allocNewArray<Tracked>(&m_recording, 3);
  ASSERT_NE(block, nullptr);
  // The request is exactly three elements with no room for a count, which is why freeNewArray has
  // to be told the count again.
  EXPECT_EQ(RecordingAllocator::s_lastSize, 3 * sizeof(Tracked));
  EXPECT_EQ(Tracked::s_constructed, 3);
  EXPECT_EQ(block[2].m_value, 3);
  zor::freeNewArray(&m_recording, block, 3);
  EXPECT_EQ(Tracked::s_destroyedValues, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(RecordingAllocator::s_frees, 1);
}

TEST_F(TypedBuffers, ReallocationCopiesTheKeptElementsAndReleasesTheOldBlock) {
  struct Case {
    uint64_t oldCount;
    uint64_t newCount;
    int kept;
  };
  // The new block is built in full and then receives the smaller of the two counts. For 2 to 5
  // that is 2 + 5 = 7 constructions, 2 assignments and 2 destructions.
  const Case cases[] = {{2, 5, 2}, {5, 2, 2}, {3, 3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.oldCount << " -> " << c.newCount);
    Tracked::reset();
    Tracked* old = zor::allocNewArray<Tracked>(nullptr, c.oldCount);
    Tracked* fresh = zor::reallocNewArray<Tracked>(nullptr, old, c.oldCount, c.newCount);
    EXPECT_EQ(Tracked::s_constructed, static_cast<int>(c.oldCount + c.newCount));
    EXPECT_EQ(Tracked::s_assigned, c.kept);
    EXPECT_EQ(Tracked::s_destroyed, static_cast<int>(c.oldCount));
    for (int i = 0; i < c.kept; ++i) {
      // New elements are numbered after the old ones, so for 2 to 5 they start as 3 to 7; finding
      // 1 and 2 in front proves the values were copied over.
      EXPECT_EQ(fresh[i].m_value, i + 1);
    }
    zor::freeNewArray<Tracked>(nullptr, fresh, c.newCount);
  }
}

TEST_F(TypedBuffers, ReallocationFromNullOnlyAllocates) {
  int* block = zor::reallocNewArray<int>(nullptr, nullptr, 0, 4);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(zor_getBlockSize(block), 16u);
  zor::freeNewArray<int>(nullptr, block, 4);
}

TEST_F(TypedBuffers, RefusedAllocationLeavesTheOldBlock) {
  Tracked* old = zor::allocNewArray<Tracked>(&m_recording, 2);
  // Refusal is switched on after the first block exists, so just the request for the larger block
  // fails. The old block stays the caller's to free.
  RecordingAllocator::s_refuse = true;
  EXPECT_EQ(zor::reallocNewArray<Tracked>(&m_recording, old, 2, 4), nullptr);
  EXPECT_EQ(Tracked::s_destroyed, 0);
  EXPECT_EQ(old[1].m_value, 2);
  zor::freeNewArray<Tracked>(&m_recording, old, 2);
}

TEST_F(TypedBuffers, ThrowingConstructorUndoesTheBlock) {
  // The third construction throws after two elements exist. They are destroyed last to first,
  // unlike in freeNewArray, and the block goes back to the allocator before the exception reaches
  // the caller.
  Tracked::s_throwAt = 3;
  EXPECT_THROW(zor::allocNewArray<Tracked>(&m_recording, 5), std::runtime_error);
  EXPECT_EQ(Tracked::s_destroyedValues, (std::vector<int>{2, 1}));
  EXPECT_EQ(RecordingAllocator::s_allocations, 1);
  EXPECT_EQ(RecordingAllocator::s_frees, 1);
}

TEST_F(TypedBuffers, OversizedCountNeverReachesACallerAllocator) {
  EXPECT_EQ(zor::allocNewArray<uint64_t>(&m_recording, UINT64_MAX / 4), nullptr);
  // With 4-byte elements this count is 2^62, whose size in bytes wraps to 0 in 64 bits. Unless the
  // count is checked before the multiplication, the allocator would be asked for an empty block.
  EXPECT_EQ(zor::allocNewArray<Tracked>(&m_recording, UINT64_MAX / sizeof(Tracked) + 1), nullptr);
  EXPECT_EQ(RecordingAllocator::s_allocations, 0);
  EXPECT_EQ(Tracked::s_constructed, 0);
}

TEST(TypedBuffersDeathTest, OversizedCountEndsTheProcessOnTheFrameworkHeap) {
  zor::Allocator* const allocators[] = {nullptr, zor::getAllocator()};
  for (zor::Allocator* allocator : allocators) {
    // The death test matches its pattern against stderr, so the child first points stdout there.
    // The count in the message is UINT64_MAX / 2, the number of elements asked for.
    EXPECT_EXIT(
        {
          dup2(STDERR_FILENO, STDOUT_FILENO);
          zor::allocNewArray<uint32_t>(allocator, UINT64_MAX / 2);
        },
        testing::KilledBySignal(SIGABRT),
        "ERROR: Out of memory: 9223372036854775807 elements of 4 bytes exceed the address space");
  }
}

}  // namespace
