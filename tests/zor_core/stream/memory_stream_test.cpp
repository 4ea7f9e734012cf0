// The memory streams over real arrays: reading, writing and seeking with the array's growth and a
// fixed array's clamping, UTF-8 text and lines, the input, output and combined views and what they
// hold, all created through the core module's interface table.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/stream/i_input_stream_memory.h"
#include "zor_common/stream/i_io_stream_memory.h"
#include "zor_common/stream/i_memory_stream.h"
#include "zor_common/stream/i_output_stream_memory.h"
#include "zor_common/text/string.h"
#include "zor_common/support/memory_shortage.h"
#include "zor_core/stream/stream_test_support.h"

namespace zor_memory_stream_test {

using zor::AccessEnum;
using zor::Array;
using zor::IInputStreamMemory;
using zor::IIOStreamMemory;
using zor::IMemoryStream;
using zor::IOutputStreamMemory;
using zor::String;
using zor_stream_test::bytes;
using zor_stream_test::fill;
using zor_stream_test::text;

// Runs memory streams and their views over a small array and compares each call's result with
// tell() and with the array's own bytes. The streams work on the array itself and hold a reference
// to it, so writes show in the array at once and a count of 0 proves that a stream let go. A view
// passes its calls to a memory stream, either one made by its open() or one handed over, and the
// combined stream puts an input and an output view on a single position. Calls before open() or
// after a failed one are expected to be refused, not to crash.
class MemoryStreamTest : public zor_stream_test::CoreStreamTest {
 protected:
  // Replaces the array's content first, so release a stream from an earlier call before calling
  // this again: it would see its bytes change.
  IMemoryStream* openOver(const std::string& p_bytes, AccessEnum p_access) {
    fill(m_array, p_bytes);
    IMemoryStream* stream = zor_createObject<IMemoryStream>();
    EXPECT_NE(stream, nullptr);
    EXPECT_TRUE(stream->open(&m_array, p_access));
    return stream;
  }

  Array<unsigned char> m_array;
};

TEST_F(MemoryStreamTest, ReadsAndSkipsUpToTheEnd) {
  IMemoryStream* stream = openOver("abcdefgh", AccessEnum::ZOR_ACCESS_READ);
  char out[16] = {};
  EXPECT_EQ(stream->readBytes(out, 3), 3u);
  EXPECT_EQ(std::string(out, 3), "abc");
  // A null destination skips: the position goes from 3 to 5 and nothing is copied.
  EXPECT_EQ(stream->readBytes(nullptr, 2), 2u);
  EXPECT_EQ(stream->tell(), 5u);
  // A count of 0 asks for all that remains.
  EXPECT_EQ(stream->readBytes(out, 0), 3u);
  // From position 5 of 8, three bytes remain.
  EXPECT_EQ(std::string(out, 3), "fgh");
  EXPECT_EQ(stream->readBytes(out, 4), 0u);
  // Reading needs read access, writing write access; neither moves the position.
  EXPECT_EQ(stream->writeBytes("x", 1), 0u);
  EXPECT_TRUE(stream->seek(0, 0));
  // Tried at both places on purpose: at the end a write would have grown the array, at the start
  // it would have replaced the first byte.
  EXPECT_EQ(stream->writeBytes("x", 1), 0u);
  EXPECT_EQ(bytes(m_array), "abcdefgh");
  stream->release();

  stream = openOver("abc", AccessEnum::ZOR_ACCESS_WRITE);
  String nothing;
  // Three bytes lie ahead, so the 0 comes from the missing read access and not from the end of the
  // data.
  EXPECT_EQ(stream->readBytes(out, 0), 0u);
  EXPECT_FALSE(stream->readString(nothing, 0));
  EXPECT_EQ(stream->tell(), 0u);
  stream->release();
}

TEST_F(MemoryStreamTest, SeeksWithinTheArrayAndRefusesBeforeTheStart) {
  struct Case {
    uint64_t from;
    int64_t distance;
    int origin;
    bool accepted;
    uint64_t to;
  };
  // The array has 6 bytes; origin 0 counts from the start, 1 from the position, 2 from the end. A
  // target past the end is accepted and cut to 6, as with 6 + 5 = 11. A target before the start is
  // refused and the position stays, as with 6 - 7 = -1. An origin outside these, here 7, is
  // accepted but moves nothing. The two INT64 extremes check that adding the distance does not
  // wrap around.
  const std::vector<Case> cases = {
      {2, 4, 0, true, 4},   {2, 9, 0, true, 6},   {2, 3, 1, true, 5},         {2, -2, 1, true, 0},
      {0, -1, 1, false, 0}, {3, -4, 1, false, 3}, {2, -1, 2, true, 5},        {2, 5, 2, true, 6},
      {2, -7, 2, false, 2}, {2, 1, 7, true, 2},   {2, INT64_MAX, 1, true, 6}, {2, INT64_MIN, 1, false, 2},
  };
  for (const Case& c : cases) {
    IMemoryStream* stream = openOver("012345", AccessEnum::ZOR_ACCESS_READ_WRITE);
    ASSERT_TRUE(stream->seek(static_cast<int64_t>(c.from), 0));
    // seek() answers with the library's TRUE or FALSE, so the expected bool is turned into the
    // same form.
    EXPECT_EQ(stream->seek(c.distance, c.origin), c.accepted ? TRUE : FALSE) << c.distance << " from " << c.origin;
    EXPECT_EQ(stream->tell(), c.to) << c.distance << " from " << c.origin;
    stream->release();
  }
}

TEST_F(MemoryStreamTest, WritesGrowAGrowableArrayAndAreCutShortByAFixedOne) {
  IMemoryStream* stream = openOver("abcdef", AccessEnum::ZOR_ACCESS_WRITE);
  ASSERT_TRUE(stream->seek(4, 0));
  // Two bytes replace "ef" and eight are appended: 4 + 10 = 14, both the new size and the new
  // position.
  EXPECT_EQ(stream->writeBytes("0123456789", 10), 10u);
  EXPECT_EQ(bytes(m_array), "abcd0123456789");
  EXPECT_EQ(stream->tell(), 14u);
  // Null and 0 mean something else here than in readBytes, where they skip and ask for the rest; a
  // write does nothing for either.
  EXPECT_EQ(stream->writeBytes(nullptr, 3), 0u);
  EXPECT_EQ(stream->writeBytes("z", 0), 0u);
  // Writing an empty string reports failure, so a caller cannot read FALSE as an error without
  // checking the length.
  EXPECT_FALSE(stream->writeString(String("")));
  EXPECT_TRUE(stream->writeString(String("!")));
  EXPECT_EQ(bytes(m_array), "abcd0123456789!");
  stream->release();

  unsigned char fixed[4] = {'w', 'x', 'y', 'z'};
  Array<unsigned char> bound;
  // The array works directly on the caller's storage, which is why the result can be read from
  // fixed below.
  bound.bindFixedSizeData(fixed, sizeof(fixed));
  stream = zor_createObject<IMemoryStream>();
  ASSERT_TRUE(stream->open(&bound, AccessEnum::ZOR_ACCESS_READ_WRITE));
  ASSERT_TRUE(stream->seek(2, 0));
  // From position 2 only two of the five bytes fit. The count returned is the only sign that the
  // write was cut short.
  EXPECT_EQ(stream->writeBytes("12345", 5), 2u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(fixed), 4), "wx12");
  EXPECT_EQ(stream->tell(), 4u);
  EXPECT_EQ(stream->writeBytes("9", 1), 0u);
  EXPECT_EQ(bound.getSize(), 4u);
  stream->release();
}

// A write whose growth the memory left cannot give writes nothing and leaves what was written;
// the stream goes on, and with the memory back the same write goes through.
TEST_F(MemoryStreamTest, AWriteTheMemoryCannotHoldFailsAloneAndKeepsWhatWasWritten) {
  // In this style the child process starts the test binary anew and runs this test up to the exit
  // check, so the lowered limit never touches the parent.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  zor_test::NullOnExhaustion nullOnExhaustion;
  // Each step returns its own number, which becomes the exit code and tells which step failed.
  const auto writeWithoutMemory = [&]() -> int {
    const std::vector<unsigned char> first(4u << 20, 0x5a);
    // Both blocks are allocated before the limit is lowered, so the stream's growth is what meets
    // it: 64 MiB more cannot fit within 16 MiB.
    const std::vector<unsigned char> large(64u << 20, 0xa5);
    IOutputStreamMemory* output = zor_createObject<IOutputStreamMemory>();
    if (output == nullptr || !output->open(&m_array) || output->writeBytes(first.data(), first.size()) != first.size()) {
      return 1;
    }
    rlimit saved{};
    if (!zor_test::limitAddressSpace(16u << 20, &saved)) {
      return 2;
    }
    // Unlike a fixed array, which takes what fits, a failed growth writes none of the bytes. The
    // last byte of the first block shows that the old content survived.
    if (output->writeBytes(large.data(), large.size()) != 0 || output->tell() != first.size() ||
        m_array.getSize() != first.size() || m_array.getData()[first.size() - 1] != 0x5a) {
      return 3;
    }
    // Still under the limit: a small write right after the failure lands at the old end and adds
    // exactly 4 bytes.
    if (!output->writeString(String("tail")) || m_array.getSize() != first.size() + 4) {
      return 4;
    }
    // The limit is lifted before the write is repeated; the || order guarantees that.
    if (!zor_test::restoreAddressSpace(saved) || output->writeBytes(large.data(), large.size()) != large.size() ||
        m_array.getSize() != first.size() + 4 + large.size()) {
      return 5;
    }
    output->release();
    return 0;
  };
  // _exit ends the child at once with the returned code, without running exit handlers that could
  // change the outcome.
  EXPECT_EXIT(_exit(writeWithoutMemory()), testing::ExitedWithCode(0), "");
}

TEST_F(MemoryStreamTest, OpenHoldsTheArrayAndCloseGivesItBack) {
  IMemoryStream* stream = zor_createObject<IMemoryStream>();
  EXPECT_EQ(stream->getAccess(), AccessEnum::ZOR_ACCESS_READ_WRITE);
  // The refused null leaves the stream closed, so the open with a real array still works.
  EXPECT_FALSE(stream->open(nullptr, AccessEnum::ZOR_ACCESS_READ));
  EXPECT_FALSE(stream->seek(0, 0));
  ASSERT_TRUE(stream->open(&m_array, AccessEnum::ZOR_ACCESS_WRITE));
  EXPECT_EQ(m_array.getRefCount(), 1u);
  // An open stream refuses another open, even on the same array, and keeps its write access, as
  // the next write shows.
  EXPECT_FALSE(stream->open(&m_array, AccessEnum::ZOR_ACCESS_READ));
  EXPECT_EQ(stream->writeBytes("abc", 3), 3u);
  // Closing resets everything open() and writing changed: the array's reference, the access, and
  // the position, which goes from 3 to 0. The stream can then be opened again.
  stream->close();
  EXPECT_EQ(m_array.getRefCount(), 0u);
  EXPECT_EQ(stream->getAccess(), AccessEnum::ZOR_ACCESS_READ_WRITE);
  EXPECT_EQ(stream->tell(), 0u);
  EXPECT_TRUE(stream->open(&m_array, AccessEnum::ZOR_ACCESS_READ));
  EXPECT_EQ(stream->getAccess(), AccessEnum::ZOR_ACCESS_READ);
  EXPECT_EQ(text(stream->getClassName()), "MemoryStream");
  EXPECT_EQ(stream->getClassGUID(), ZOR_MEMORY_STREAM_CLASS_GUID);
  // Released while still open: the stream gives the array back without a close() call.
  stream->release();
  EXPECT_EQ(m_array.getRefCount(), 0u);
}

// Characters are taken by their lead bytes; a byte that starts no complete character is a
// character of one byte, so reading always advances.
TEST_F(MemoryStreamTest, ReadStringTakesWholeCharactersAndAlwaysAdvances) {
  struct Case {
    const char* name;
    // Some cases join two literals because a hex escape takes in every hex digit that follows:
    // "\x80ab" would be read as one oversized escape.
    std::string data;
    uint64_t count;
    std::string taken;
  };
  // The count is in characters, not bytes, and 0 takes everything: a 3-byte and a 4-byte character
  // make 7 bytes for a count of 2. In "ends inside a character", E2 needs two more bytes but only
  // 82 follows, so E2 alone counts as the second character and 82 stays unread. Likewise C3
  // followed by "a" is taken alone, and the "a" is not swallowed.
  const std::vector<Case> cases = {
      {"ascii", "hello", 3, "hel"},
      {"all", "hello", 0, "hello"},
      {"two-byte", "\xC3\xA9t\xC3\xA9", 2, "\xC3\xA9t"},
      {"three and four bytes", "\xE2\x82\xAC\xF0\x9F\x98\x80z", 2, "\xE2\x82\xAC\xF0\x9F\x98\x80"},
      {"stray continuation", std::string("\x80") + "ab", 2, std::string("\x80") + "a"},
      {"byte above F7", std::string("\xF8") + "ab", 1, "\xF8"},
      {"ends inside a character", "a\xE2\x82", 2, "a\xE2"},
      {"lead without continuation", std::string("\xC3") + "a", 1, "\xC3"},
      {"more asked than there is", "ab", 9, "ab"},
  };
  for (const Case& c : cases) {
    IMemoryStream* stream = openOver(c.data, AccessEnum::ZOR_ACCESS_READ);
    // The leading mark must survive, which shows that readString appends to the string.
    String out(">");
    EXPECT_TRUE(stream->readString(out, c.count)) << c.name;
    EXPECT_EQ(text(out), ">" + c.taken) << c.name;
    EXPECT_EQ(stream->tell(), c.taken.size()) << c.name;
    stream->release();
  }
  IMemoryStream* stream = openOver("", AccessEnum::ZOR_ACCESS_READ);
  String out;
  // With nothing left to read the answer is FALSE; that is how a reading loop learns to stop.
  EXPECT_FALSE(stream->readString(out, 1));
  stream->release();
}

TEST_F(MemoryStreamTest, ReadLineDeliversEveryLineAndTheLastWithoutANewline) {
  struct Case {
    const char* name;
    std::string data;
    std::vector<std::string> lines;
  };
  // A newline stays part of its line, so an empty line is "\n" and differs from the end of the
  // data, which delivers no line. Invalid bytes pass through unchanged, and the 5000-character
  // line must arrive whole.
  const std::vector<Case> cases = {
      {"two lines", "ab\ncd", {"ab\n", "cd"}},
      {"carriage return kept", "x\r\ny\n", {"x\r\n", "y\n"}},
      {"empty lines", "\n\nq", {"\n", "\n", "q"}},
      {"multi-byte characters",
       "\xC3\xA9\xE2\x82\xAC\n\xF0\x9F\x98\x80",
       {"\xC3\xA9\xE2\x82\xAC\n", "\xF0\x9F\x98\x80"}},
      {"invalid bytes", "\x80\xFF\n\xC3", {"\x80\xFF\n", "\xC3"}},
      {"long line", std::string(5000, 'L') + "\nend", {std::string(5000, 'L') + "\n", "end"}},
      {"nothing", "", {}},
  };
  for (const Case& c : cases) {
    IInputStreamMemory* input = zor_createObject<IInputStreamMemory>();
    fill(m_array, c.data);
    ASSERT_TRUE(input->open(&m_array));
    std::vector<std::string> lines;
    // The string is emptied after each round because readLine appends; otherwise each line would
    // carry the ones before it.
    for (String line; input->readLine(line); line = "") {
      lines.push_back(text(line));
      // Stops the test if readLine keeps answering TRUE, instead of looping forever.
      ASSERT_LE(lines.size(), c.lines.size() + 1) << c.name;
    }
    EXPECT_EQ(lines, c.lines) << c.name;
    EXPECT_EQ(input->tell(), c.data.size()) << c.name;
    input->release();
  }
  // The line is appended to, never cleared.
  IInputStreamMemory* input = zor_createObject<IInputStreamMemory>();
  fill(m_array, "cd\n");
  ASSERT_TRUE(input->open(&m_array));
  String line("ab");
  EXPECT_TRUE(input->readLine(line));
  EXPECT_EQ(text(line), "abcd\n");
  input->release();
}

TEST_F(MemoryStreamTest, ViewsReadAndWriteThroughTheirMemoryStream) {
  IOutputStreamMemory* output = zor_createObject<IOutputStreamMemory>();
  EXPECT_EQ(output->writeBytes("a", 1), 0u);
  EXPECT_FALSE(output->isSeekAvailable());
  ASSERT_TRUE(output->open(&m_array));
  EXPECT_FALSE(output->open(&m_array));
  EXPECT_TRUE(output->isSeekAvailable());
  EXPECT_TRUE(output->writeLine(String("first")));
  // An empty line is refused whole: not even its newline reaches the array.
  EXPECT_FALSE(output->writeLine(String("")));
  EXPECT_TRUE(output->writeString(String("second")));
  output->flush();
  // "first" and its newline make 6 bytes, "second" 6 more.
  EXPECT_EQ(output->tell(), 12u);
  EXPECT_EQ(bytes(m_array), "first\nsecond");
  EXPECT_EQ(text(output->getClassName()), "OutputStreamMemory");
  output->release();

  IInputStreamMemory* input = zor_createObject<IInputStreamMemory>();
  EXPECT_EQ(input->readBytes(nullptr, 0), 0u);
  EXPECT_FALSE(input->seek(0, 0));
  ASSERT_TRUE(input->open(&m_array));
  char out[8] = {};
  // Position 6 is just past the first newline, so three bytes from there give "sec" and end at 9.
  EXPECT_TRUE(input->seek(6, 0));
  EXPECT_EQ(input->readBytes(out, 3), 3u);
  EXPECT_EQ(std::string(out, 3), "sec");
  EXPECT_EQ(input->tell(), 9u);
  EXPECT_EQ(input->getClassGUID(), ZOR_INPUT_STREAM_MEMORY_CLASS_GUID);
  input->release();
  EXPECT_EQ(m_array.getRefCount(), 0u);

  // A view whose open failed keeps the memory stream it made, so it is not opened again.
  input = zor_createObject<IInputStreamMemory>();
  EXPECT_FALSE(input->open(nullptr));
  EXPECT_FALSE(input->open(&m_array));
  input->release();
}

TEST_F(MemoryStreamTest, SetMemoryStreamHoldsTheNewStreamAndGivesBackTheOld) {
  IMemoryStream* first = openOver("one", AccessEnum::ZOR_ACCESS_READ);
  Array<unsigned char> other;
  fill(other, "two");
  IMemoryStream* second = zor_createObject<IMemoryStream>();
  ASSERT_TRUE(second->open(&other, AccessEnum::ZOR_ACCESS_READ));
  // One extra reference each, from 0 to 1, keeps both streams alive whatever the view gives back,
  // so their counts can be read afterwards.
  first->addRef();
  second->addRef();

  IInputStreamMemory* input = zor_createObject<IInputStreamMemory>();
  input->setMemoryStream(first);
  EXPECT_EQ(first->getRefCount(), 2u);
  // The view drops its reference to the first stream, from 2 to 1, and takes one on the second.
  input->setMemoryStream(second);
  EXPECT_EQ(first->getRefCount(), 1u);
  EXPECT_EQ(second->getRefCount(), 2u);
  String out;
  // The text comes from the second array, so reads follow the stream set last.
  EXPECT_TRUE(input->readString(out, 0));
  EXPECT_EQ(text(out), "two");
  // Handing over the stream already held keeps it.
  input->setMemoryStream(second);
  EXPECT_EQ(second->getRefCount(), 2u);
  input->release();
  EXPECT_EQ(second->getRefCount(), 1u);
  // Two releases each: one for the added reference, which leaves 0, and one that ends the stream.
  // The second stream must end before the local array it reads goes out of scope.
  first->release();
  first->release();
  second->release();
  second->release();
}

TEST_F(MemoryStreamTest, TheCombinedStreamSharesOnePositionThatASeekMovesOnce) {
  IIOStreamMemory* io = zor_createObject<IIOStreamMemory>();
  EXPECT_FALSE(io->seek(0, 0));
  EXPECT_FALSE(io->open(nullptr));
  // A failed open keeps nothing, so the stream can be opened afterwards.
  fill(m_array, "0123456789");
  ASSERT_TRUE(io->open(&m_array));
  EXPECT_FALSE(io->open(&m_array));
  // Opening makes both views. They belong to the combined stream and are not released here;
  // releasing it alone brings the array's count back to 0.
  ASSERT_NE(io->getInputStream(), nullptr);
  ASSERT_NE(io->getOutputStream(), nullptr);
  EXPECT_EQ(text(io->getInputStream()->getClassName()), "InputStreamMemory");
  EXPECT_EQ(text(io->getOutputStream()->getClassName()), "OutputStreamMemory");

  char out[4] = {};
  EXPECT_EQ(io->readBytes(out, 2), 2u);
  // From 2 to 5. Had the seek been passed to both views, the shared position would have moved
  // twice, to 8.
  EXPECT_TRUE(io->seek(3, 1));
  EXPECT_EQ(io->tell(), 5u);
  EXPECT_EQ(io->getOutputStream()->tell(), 5u);
  // Overwrites '5' and '6' and leaves the position at 7, so the next read yields '7': writing
  // moves the reader too.
  EXPECT_EQ(io->writeBytes("ab", 2), 2u);
  EXPECT_EQ(io->readBytes(out, 1), 1u);
  EXPECT_EQ(out[0], '7');
  // The read left the position at 8, so this returns to 5; the next seek aims at 5 - 6 = -1 and is
  // refused without moving.
  EXPECT_TRUE(io->seek(-3, 1));
  EXPECT_EQ(io->tell(), 5u);
  EXPECT_FALSE(io->seek(-6, 1));
  EXPECT_EQ(io->tell(), 5u);
  // One before the end of ten bytes is 9.
  EXPECT_TRUE(io->seek(-1, 2));
  EXPECT_EQ(io->tell(), 9u);
  EXPECT_EQ(bytes(m_array), "01234ab789");
  EXPECT_TRUE(io->isSeekAvailable());
  io->release();
  EXPECT_EQ(m_array.getRefCount(), 0u);
}

}  // namespace zor_memory_stream_test
