// The base streams and the join: the bases hold no data and refuse, a combined stream forwards to
// the streams it holds and seeks the output only after the input accepted, and a join takes its
// two streams once, only when both can seek or neither can.
#include <gtest/gtest.h>

#include <string>

#include "zor_common/containers/array.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/stream/i_input_stream.h"
#include "zor_common/stream/i_input_stream_memory.h"
#include "zor_common/stream/i_io_stream.h"
#include "zor_common/stream/i_io_stream_join.h"
#include "zor_common/stream/i_output_stream.h"
#include "zor_common/stream/i_output_stream_memory.h"
#include "zor_common/text/string.h"
#include "zor_core/stream/stream_test_support.h"

namespace zor_io_stream_test {

using zor::Array;
using zor::IInputStream;
using zor::IInputStreamMemory;
using zor::IIOStream;
using zor::IIOStreamJoin;
using zor::IOutputStream;
using zor::IOutputStreamMemory;
using zor::String;
using zor_stream_test::bytes;
using zor_stream_test::fill;
using zor_stream_test::text;

// Builds streams on two fixture arrays and checks what a join does through three things: returned
// values, positions and reference counts. reader() and writer() each open a memory stream on their
// array, and a test hands the pair to a join. Counts start at 0 for the creator, so one release()
// ends a stream nobody else holds, while a join adds one to each stream it accepts. Streams also
// count a reference on their array, so a test releases its streams before the fixture's arrays go.
class IOStreamTest : public zor_stream_test::CoreStreamTest {
 protected:
  // Refills the one input array, so a second call also changes the bytes under a stream returned
  // earlier.
  IInputStreamMemory* reader(const std::string& p_bytes) {
    fill(m_inputBytes, p_bytes);
    IInputStreamMemory* input = zor_createObject<IInputStreamMemory>();
    EXPECT_TRUE(input->open(&m_inputBytes));
    return input;
  }
  // Does not clear the array: a second writer shares the bytes already written but has its own
  // position.
  IOutputStreamMemory* writer() {
    IOutputStreamMemory* output = zor_createObject<IOutputStreamMemory>();
    EXPECT_TRUE(output->open(&m_outputBytes));
    return output;
  }

  Array<unsigned char> m_inputBytes;
  Array<unsigned char> m_outputBytes;
};

TEST_F(IOStreamTest, BaseStreamsHoldNoDataAndAnswerAsObject) {
  IInputStream* input = zor_createObject<IInputStream>();
  IOutputStream* output = zor_createObject<IOutputStream>();
  IIOStream* io = zor_createObject<IIOStream>();
  IIOStreamJoin* joined = zor_createObject<IIOStreamJoin>();
  ASSERT_TRUE(input != nullptr && output != nullptr && io != nullptr && joined != nullptr);
  String out;
  char buffer[4];
  EXPECT_EQ(input->readBytes(buffer, 4), 0u);
  EXPECT_FALSE(input->readString(out, 1));
  EXPECT_FALSE(input->readLine(out));
  EXPECT_FALSE(input->seek(0, 0));
  EXPECT_FALSE(input->isSeekAvailable());
  EXPECT_EQ(output->writeBytes("a", 1), 0u);
  EXPECT_FALSE(output->writeLine(String("a")));
  EXPECT_FALSE(output->seek(0, 0));
  EXPECT_EQ(io->readBytes(buffer, 4), 0u);
  EXPECT_FALSE(io->writeString(String("a")));
  EXPECT_FALSE(io->seek(0, 0));
  EXPECT_EQ(io->tell(), 0u);
  EXPECT_EQ(io->getInputStream(), nullptr);
  EXPECT_EQ(io->getOutputStream(), nullptr);
  // The casts give the four stream types one element type, so a single list can hold them.
  for (zor::IObject* object : {static_cast<zor::IObject*>(input), static_cast<zor::IObject*>(output),
                               static_cast<zor::IObject*>(io), static_cast<zor::IObject*>(joined)}) {
    EXPECT_EQ(text(object->getClassName()), "Object");
    EXPECT_EQ(object->getClassGUID(), ZOR_OBJECT_CLASS_GUID);
    EXPECT_TRUE(object->findClassGUID(ZOR_OBJECT_CLASS_GUID));
    EXPECT_EQ(object->findInterfaceObjectByClassGUID(ZOR_OBJECT_CLASS_GUID), object);
    EXPECT_EQ(object->findInterfaceObjectByClassGUID(ZOR_MEMORY_STREAM_CLASS_GUID), nullptr);
    // The loop also ends each object, so none of the four pointers may be used after it.
    object->release();
  }
  // Creating the base classes by name gives Object, whose keys they share.
  zor::IObject* byName = zor_createObjectFromName(String("Object"));
  ASSERT_NE(byName, nullptr);
  // The class name alone does not lead back to a stream: the factory returns a plain object for
  // it, so the cast yields null.
  EXPECT_EQ(dynamic_cast<IInputStream*>(byName), nullptr);
  byName->release();
}

TEST_F(IOStreamTest, AJoinForwardsToItsTwoStreams) {
  IIOStreamJoin* joined = zor_createObject<IIOStreamJoin>();
  IInputStreamMemory* input = reader("line one\nrest");
  IOutputStreamMemory* output = writer();
  ASSERT_TRUE(joined->setInputOutputStreams(input, output));
  // The count goes from 0 to 1: the join took its own reference, and the test still owes one
  // release.
  EXPECT_EQ(input->getRefCount(), 1u);
  EXPECT_EQ(joined->getInputStream(), input);
  EXPECT_EQ(joined->getOutputStream(), output);

  String line;
  EXPECT_TRUE(joined->readLine(line));
  EXPECT_EQ(text(line), "line one\n");
  EXPECT_TRUE(joined->writeLine(String("out")));
  EXPECT_EQ(joined->writeBytes("xy", 2), 2u);
  joined->flush();
  // writeLine adds the newline itself, so 4 bytes come from the line and 2 from writeBytes, which
  // puts the output at 6.
  EXPECT_EQ(bytes(m_outputBytes), "out\nxy");
  // The input's position, and a seek that moves each stream from its own position.
  EXPECT_EQ(joined->tell(), 9u);
  // The input goes from 9 to 7 and the output from 6 to 4.
  EXPECT_TRUE(joined->seek(-2, 1));
  EXPECT_EQ(input->tell(), 7u);
  EXPECT_EQ(output->tell(), 4u);
  // The output is left alone when the input refuses.
  EXPECT_FALSE(joined->seek(-8, 1));
  EXPECT_EQ(input->tell(), 7u);
  EXPECT_EQ(output->tell(), 4u);
  EXPECT_TRUE(joined->isSeekAvailable());

  // Streams are set once.
  IInputStreamMemory* otherInput = reader("other");
  IOutputStreamMemory* otherOutput = writer();
  // Both new streams are valid and can seek, so the refusal comes only from the join being set
  // already.
  EXPECT_FALSE(joined->setInputOutputStreams(otherInput, otherOutput));
  EXPECT_EQ(joined->getInputStream(), input);
  EXPECT_EQ(otherInput->getRefCount(), 0u);
  otherInput->release();
  otherOutput->release();

  // With the join still holding both streams, these two releases only bring their counts back to
  // 0; releasing the join then ends them, which returns the arrays' counts to 0.
  input->release();
  output->release();
  joined->release();
  EXPECT_EQ(m_inputBytes.getRefCount(), 0u);
  EXPECT_EQ(m_outputBytes.getRefCount(), 0u);
}

TEST_F(IOStreamTest, AJoinRefusesMissingStreamsAndMixedSeeking) {
  IInputStreamMemory* seekable = reader("abc");
  IOutputStream* unseekable = zor_createObject<IOutputStream>();
  IOutputStreamMemory* output = writer();
  IIOStreamJoin* joined = zor_createObject<IIOStreamJoin>();
  // A memory stream can seek and the base output cannot, which is the mixed pair.
  EXPECT_FALSE(joined->setInputOutputStreams(seekable, unseekable));
  EXPECT_FALSE(joined->setInputOutputStreams(seekable, nullptr));
  EXPECT_FALSE(joined->setInputOutputStreams(nullptr, output));
  // A refused call stores neither stream, even when one of them was usable, so the join can still
  // accept a pair below.
  EXPECT_EQ(joined->getInputStream(), nullptr);
  EXPECT_EQ(joined->getOutputStream(), nullptr);
  EXPECT_EQ(seekable->getRefCount(), 0u);
  EXPECT_EQ(unseekable->getRefCount(), 0u);
  // Two streams that cannot seek make a join that cannot either.
  IInputStream* unseekableInput = zor_createObject<IInputStream>();
  EXPECT_TRUE(joined->setInputOutputStreams(unseekableInput, unseekable));
  EXPECT_FALSE(joined->isSeekAvailable());
  EXPECT_FALSE(joined->seek(0, 0));
  // Here the join goes first and gives back its references, so one release each is left for the
  // streams.
  joined->release();
  unseekableInput->release();
  unseekable->release();
  seekable->release();
  output->release();
}

}  // namespace zor_io_stream_test
