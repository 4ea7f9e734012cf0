// The stream wrappers against recording implementations registered in the core table's stream
// slots: every own operation of every stream interface keeps its dispatch slot, each wrapper
// operation reaches the implementation's operation of the same name with its arguments and hands
// back its result, and the level services run on the companion of the wrapper's own level.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "../object/minimal_object.h"
#include "zor_common/support/log_test_support.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/stream/i_file_stream.h"
#include "zor_common/stream/i_input_stream.h"
#include "zor_common/stream/i_input_stream_file.h"
#include "zor_common/stream/i_input_stream_memory.h"
#include "zor_common/stream/i_io_stream.h"
#include "zor_common/stream/i_io_stream_file.h"
#include "zor_common/stream/i_io_stream_join.h"
#include "zor_common/stream/i_io_stream_memory.h"
#include "zor_common/stream/i_memory_stream.h"
#include "zor_common/stream/i_output_stream.h"
#include "zor_common/stream/i_output_stream_file.h"
#include "zor_common/stream/i_output_stream_memory.h"
#include "zor_common/wrappers/w_file_stream.h"
#include "zor_common/wrappers/w_input_stream.h"
#include "zor_common/wrappers/w_input_stream_file.h"
#include "zor_common/wrappers/w_input_stream_memory.h"
#include "zor_common/wrappers/w_io_stream.h"
#include "zor_common/wrappers/w_io_stream_file.h"
#include "zor_common/wrappers/w_io_stream_join.h"
#include "zor_common/wrappers/w_io_stream_memory.h"
#include "zor_common/wrappers/w_memory_stream.h"
#include "zor_common/wrappers/w_output_stream.h"
#include "zor_common/wrappers/w_output_stream_file.h"
#include "zor_common/wrappers/w_output_stream_memory.h"

namespace zor_stream_wrappers_test {

using zor::AccessEnum;
using zor::bool_t;
using zor::IFileStream;
using zor::IInputStream;
using zor::IInputStreamFile;
using zor::IInputStreamMemory;
using zor::IIOStream;
using zor::IIOStreamFile;
using zor::IIOStreamJoin;
using zor::IIOStreamMemory;
using zor::IMemoryStream;
using zor::IObject;
using zor::IOutputStream;
using zor::IOutputStreamFile;
using zor::IOutputStreamMemory;
using zor::ObjectReserved;
using zor::String;

// What the recording objects received, reset by each test.
struct Journal {
  std::vector<std::string> calls;
  const void* pointer = nullptr;
  uint64_t number = 0;
  int64_t distance = 0;
  int origin = 0;
  AccessEnum access = AccessEnum::ZOR_ACCESS_READ;
  bool_t flag = FALSE;
};

Journal g_journal;

void record(const char* p_name, const void* p_pointer = nullptr, uint64_t p_number = 0) {
  g_journal.calls.push_back(p_name);
  g_journal.pointer = p_pointer;
  g_journal.number = p_number;
}

// Distinct addresses that stand for arguments and results the recording objects never touch.
char g_markers[8];
template <typename T>
T* marker(int p_index) {
  return reinterpret_cast<T*>(&g_markers[p_index]);
}

class RecordingReserved : public ObjectReserved {
 public:
  void init_This() override { record("init_This"); }
  void release_This() override { record("release_This"); }
  void copy_This(const IObject*) override { record("copy_This"); }
  bool_t readSerialized_This(zor::IDeserializer*) override { return record("readSerialized_This"), TRUE; }
  bool_t writeSerialized_This(zor::ISerializer*, bool_t, bool_t, bool_t&) override {
    return record("writeSerialized_This"), TRUE;
  }
  void destroy() override { record("destroy"); }
};

RecordingReserved g_reserved;

#define ZOR_RECORDED_RESERVED(p_getter, p_type) \
  zor::p_type* p_getter() const override {      \
    record(#p_getter);                          \
    return &g_reserved;                         \
  }

// The operations the three stream shapes share, each answering a value of its own.
#define ZOR_RECORDED_READS                                             \
  uint64_t readBytes(void* p_destination, uint64_t p_count) override { \
    return record("readBytes", p_destination, p_count), 101;           \
  }                                                                    \
  bool_t readString(String& p_text, uint64_t p_count) override { return record("readString", &p_text, p_count), 102; }
#define ZOR_RECORDED_WRITES                                              \
  uint64_t writeBytes(const void* p_source, uint64_t p_count) override { \
    return record("writeBytes", p_source, p_count), 104;                 \
  }                                                                      \
  bool_t writeString(const String& p_text) override { return record("writeString", &p_text), 105; }
#define ZOR_RECORDED_POSITION                              \
  uint64_t tell() override { return record("tell"), 107; } \
  bool_t seek(int64_t p_distance, int p_origin) override { \
    record("seek");                                        \
    g_journal.distance = p_distance;                       \
    g_journal.origin = p_origin;                           \
    return 108;                                            \
  }

template <typename I>
class RecordingInputStreamT : public zor_test::MinimalObjectT<I> {
 public:
  ZOR_RECORDED_READS
  bool_t readLine(String& p_line) override { return record("readLine", &p_line), 103; }
  ZOR_RECORDED_POSITION
  bool_t isSeekAvailable() const override { return record("isSeekAvailable"), 109; }
  ZOR_RECORDED_RESERVED(getInputStreamReserved, InputStreamReserved)
};

template <typename I>
class RecordingOutputStreamT : public zor_test::MinimalObjectT<I> {
 public:
  ZOR_RECORDED_WRITES
  bool_t writeLine(const String& p_text) override { return record("writeLine", &p_text), 106; }
  ZOR_RECORDED_POSITION
  bool_t isSeekAvailable() const override { return record("isSeekAvailable"), 109; }
  void flush() override { record("flush"); }
  ZOR_RECORDED_RESERVED(getOutputStreamReserved, OutputStreamReserved)
};

template <typename I>
class RecordingIOStreamT : public zor_test::MinimalObjectT<I> {
 public:
  ZOR_RECORDED_READS
  bool_t readLine(String& p_line) override { return record("readLine", &p_line), 103; }
  ZOR_RECORDED_WRITES
  bool_t writeLine(const String& p_text) override { return record("writeLine", &p_text), 106; }
  ZOR_RECORDED_POSITION
  bool_t isSeekAvailable() const override { return record("isSeekAvailable"), 109; }
  void flush() override { record("flush"); }
  IInputStream* getInputStream() const override { return record("getInputStream"), marker<IInputStream>(0); }
  IOutputStream* getOutputStream() const override { return record("getOutputStream"), marker<IOutputStream>(1); }
  ZOR_RECORDED_RESERVED(getIOStreamReserved, IOStreamReserved)
};

class RecordingIOStreamJoin : public RecordingIOStreamT<IIOStreamJoin> {
 public:
  bool_t setInputOutputStreams(IInputStream* p_input, IOutputStream* p_output) override {
    record("setInputOutputStreams", p_input, reinterpret_cast<uintptr_t>(p_output));
    return 110;
  }
  ZOR_RECORDED_RESERVED(getIOStreamJoinReserved, IOStreamJoinReserved)
};

class RecordingFileStream : public zor_test::MinimalObjectT<IFileStream> {
 public:
  bool_t open(const String& p_path, AccessEnum p_access, bool_t p_truncate) override {
    record("open", &p_path);
    g_journal.access = p_access;
    g_journal.flag = p_truncate;
    return 111;
  }
  ZOR_RECORDED_READS
  ZOR_RECORDED_WRITES
  ZOR_RECORDED_POSITION
  void flush() override { record("flush"); }
  void close() override { record("close"); }
  uint64_t getSize() const override { return record("getSize"), 112; }
  AccessEnum getAccess() const override { return record("getAccess"), AccessEnum::ZOR_ACCESS_WRITE; }
  ZOR_RECORDED_RESERVED(getFileStreamReserved, FileStreamReserved)
};

class RecordingMemoryStream : public zor_test::MinimalObjectT<IMemoryStream> {
 public:
  bool_t open(zor::Array<unsigned char>* p_array, AccessEnum p_access) override {
    record("open", p_array);
    g_journal.access = p_access;
    return 113;
  }
  ZOR_RECORDED_READS
  ZOR_RECORDED_WRITES
  ZOR_RECORDED_POSITION
  void close() override { record("close"); }
  AccessEnum getAccess() const override { return record("getAccess"), AccessEnum::ZOR_ACCESS_READ_WRITE; }
  ZOR_RECORDED_RESERVED(getMemoryStreamReserved, MemoryStreamReserved)
};

class RecordingInputStreamFile : public RecordingInputStreamT<IInputStreamFile> {
 public:
  bool_t open(const String& p_path) override { return record("open", &p_path), 114; }
  uint64_t getFileSize() const override { return record("getFileSize"), 115; }
  void setFileStream(IFileStream* p_stream) override { record("setFileStream", p_stream); }
  ZOR_RECORDED_RESERVED(getInputStreamFileReserved, InputStreamFileReserved)
};

class RecordingOutputStreamFile : public RecordingOutputStreamT<IOutputStreamFile> {
 public:
  bool_t open(const String& p_path) override { return record("open", &p_path), 114; }
  void setFileStream(IFileStream* p_stream) override { record("setFileStream", p_stream); }
  ZOR_RECORDED_RESERVED(getOutputStreamFileReserved, OutputStreamFileReserved)
};

class RecordingIOStreamFile : public RecordingIOStreamT<IIOStreamFile> {
 public:
  bool_t open(const String& p_path, bool_t p_truncate) override {
    g_journal.flag = p_truncate;
    return record("open", &p_path), 114;
  }
  void setFileStream(IFileStream* p_stream) override { record("setFileStream", p_stream); }
  ZOR_RECORDED_RESERVED(getIOStreamFileReserved, IOStreamFileReserved)
};

class RecordingInputStreamMemory : public RecordingInputStreamT<IInputStreamMemory> {
 public:
  bool_t open(zor::Array<unsigned char>* p_array) override { return record("open", p_array), 116; }
  void setMemoryStream(IMemoryStream* p_stream) override { record("setMemoryStream", p_stream); }
  ZOR_RECORDED_RESERVED(getInputStreamMemoryReserved, InputStreamMemoryReserved)
};

class RecordingOutputStreamMemory : public RecordingOutputStreamT<IOutputStreamMemory> {
 public:
  bool_t open(zor::Array<unsigned char>* p_array) override { return record("open", p_array), 116; }
  void setMemoryStream(IMemoryStream* p_stream) override { record("setMemoryStream", p_stream); }
  ZOR_RECORDED_RESERVED(getOutputStreamMemoryReserved, OutputStreamMemoryReserved)
};

class RecordingIOStreamMemory : public RecordingIOStreamT<IIOStreamMemory> {
 public:
  bool_t open(zor::Array<unsigned char>* p_array) override { return record("open", p_array), 116; }
  void setMemoryStream(IMemoryStream* p_stream) override { record("setMemoryStream", p_stream); }
  ZOR_RECORDED_RESERVED(getIOStreamMemoryReserved, IOStreamMemoryReserved)
};

template <typename I, typename T>
I* allocate() {
  return new T();
}

// A class of another module over each wrapper: it only creates its inner object.
template <typename W>
class Extension : public W {
 public:
  Extension() { this->initObjectInterface(); }
};

// One call through the interface the wrapper is handed out as, with the operation it must reach
// and a check of what came back and what arrived.
template <typename I>
struct ForwardCase {
  const char* name;
  std::function<void(I*)> call;
};

String g_text("text");
zor::Array<unsigned char> g_bytes;

template <typename I>
std::vector<ForwardCase<I>> inputCases() {
  return {
      {"readBytes",
       [](I* s) {
         EXPECT_EQ(s->readBytes(marker<void>(2), 7), 101u);
         EXPECT_EQ(g_journal.pointer, marker<void>(2));
         EXPECT_EQ(g_journal.number, 7u);
       }},
      {"readString",
       [](I* s) {
         EXPECT_EQ(s->readString(g_text, 9), 102);
         EXPECT_EQ(g_journal.pointer, &g_text);
         EXPECT_EQ(g_journal.number, 9u);
       }},
      {"tell", [](I* s) { EXPECT_EQ(s->tell(), 107u); }},
      {"seek",
       [](I* s) {
         EXPECT_EQ(s->seek(-5, 2), 108);
         EXPECT_EQ(g_journal.distance, -5);
         EXPECT_EQ(g_journal.origin, 2);
       }},
  };
}

template <typename I>
std::vector<ForwardCase<I>> outputCases() {
  return {
      {"writeBytes",
       [](I* s) {
         EXPECT_EQ(s->writeBytes(marker<void>(3), 11), 104u);
         EXPECT_EQ(g_journal.pointer, marker<void>(3));
         EXPECT_EQ(g_journal.number, 11u);
       }},
      {"writeString",
       [](I* s) {
         EXPECT_EQ(s->writeString(g_text), 105);
         EXPECT_EQ(g_journal.pointer, &g_text);
       }},
  };
}

template <typename I>
std::vector<ForwardCase<I>> lineCases() {
  return {
      {"readLine",
       [](I* s) {
         EXPECT_EQ(s->readLine(g_text), 103);
         EXPECT_EQ(g_journal.pointer, &g_text);
       }},
      {"isSeekAvailable", [](I* s) { EXPECT_EQ(s->isSeekAvailable(), 109); }},
  };
}

template <typename I>
std::vector<ForwardCase<I>> writeLineCases() {
  return {
      {"writeLine",
       [](I* s) {
         EXPECT_EQ(s->writeLine(g_text), 106);
         EXPECT_EQ(g_journal.pointer, &g_text);
       }},
      {"flush", [](I* s) { s->flush(); }},
  };
}

template <typename I>
std::vector<ForwardCase<I>> join(std::vector<std::vector<ForwardCase<I>>> p_parts) {
  std::vector<ForwardCase<I>> all;
  for (const auto& part : p_parts) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

template <typename I, typename M>
ForwardCase<I> reservedCase(const char* p_name, M p_getter) {
  return {p_name, [p_getter](I* s) { EXPECT_EQ((s->*p_getter)(), &g_reserved); }};
}

class StreamWrappersTest : public zor_test::InstalledLogFixture {
 protected:
  void SetUp() override {
    zor_test::InstalledLogFixture::SetUp();
    zor::ApplicationData* appData = m_applicationData;
    zor_setInterfaceAllocator<IInputStream>(appData, &allocate<IInputStream, RecordingInputStreamT<IInputStream>>);
    zor_setInterfaceAllocator<IOutputStream>(appData, &allocate<IOutputStream, RecordingOutputStreamT<IOutputStream>>);
    zor_setInterfaceAllocator<IIOStream>(appData, &allocate<IIOStream, RecordingIOStreamT<IIOStream>>);
    zor_setInterfaceAllocator<IIOStreamJoin>(appData, &allocate<IIOStreamJoin, RecordingIOStreamJoin>);
    zor_setInterfaceAllocator<IFileStream>(appData, &allocate<IFileStream, RecordingFileStream>);
    zor_setInterfaceAllocator<IInputStreamFile>(appData, &allocate<IInputStreamFile, RecordingInputStreamFile>);
    zor_setInterfaceAllocator<IOutputStreamFile>(appData, &allocate<IOutputStreamFile, RecordingOutputStreamFile>);
    zor_setInterfaceAllocator<IIOStreamFile>(appData, &allocate<IIOStreamFile, RecordingIOStreamFile>);
    zor_setInterfaceAllocator<IMemoryStream>(appData, &allocate<IMemoryStream, RecordingMemoryStream>);
    zor_setInterfaceAllocator<IInputStreamMemory>(appData, &allocate<IInputStreamMemory, RecordingInputStreamMemory>);
    zor_setInterfaceAllocator<IOutputStreamMemory>(appData,
                                                   &allocate<IOutputStreamMemory, RecordingOutputStreamMemory>);
    zor_setInterfaceAllocator<IIOStreamMemory>(appData, &allocate<IIOStreamMemory, RecordingIOStreamMemory>);
    g_journal = Journal();
  }

  // Runs every case through a new extension of wrapper W, handed out as I.
  template <typename W, typename I>
  void expectForwarding(const std::vector<ForwardCase<I>>& p_cases) {
    const int liveBefore = zor_test::g_liveMinimalObjects;
    Extension<W>* extension = new Extension<W>();
    I* stream = extension;
    for (const ForwardCase<I>& c : p_cases) {
      g_journal = Journal();
      c.call(stream);
      EXPECT_EQ(g_journal.calls, std::vector<std::string>{c.name}) << c.name;
    }
    stream->release();
    EXPECT_EQ(zor_test::g_liveMinimalObjects, liveBefore);
  }

  // The wrapper's level services reach the companion of its own level, found by p_getter.
  template <typename W>
  void expectLevelServices(const char* p_getter) {
    Extension<W>* extension = new Extension<W>();
    g_journal = Journal();
    extension->init_This();
    extension->release_This();
    EXPECT_EQ(g_journal.calls, (std::vector<std::string>{p_getter, "init_This", p_getter, "release_This"}));
    extension->release();
  }
};

TEST_F(StreamWrappersTest, BaseStreamWrappersForwardEveryOperation) {
  expectForwarding<zor::WInputStream, IInputStream>(join<IInputStream>(
      {inputCases<IInputStream>(),
       lineCases<IInputStream>(),
       {reservedCase<IInputStream>("getInputStreamReserved", &IInputStream::getInputStreamReserved)}}));
  expectForwarding<zor::WOutputStream, IOutputStream>(join<IOutputStream>(
      {outputCases<IOutputStream>(),
       writeLineCases<IOutputStream>(),
       {{"tell", [](IOutputStream* s) { EXPECT_EQ(s->tell(), 107u); }},
        {"seek", [](IOutputStream* s) { EXPECT_EQ(s->seek(3, 1), 108); }},
        {"isSeekAvailable", [](IOutputStream* s) { EXPECT_EQ(s->isSeekAvailable(), 109); }},
        reservedCase<IOutputStream>("getOutputStreamReserved", &IOutputStream::getOutputStreamReserved)}}));
  const std::vector<ForwardCase<IIOStreamJoin>> ioCases = join<IIOStreamJoin>(
      {inputCases<IIOStreamJoin>(),
       lineCases<IIOStreamJoin>(),
       outputCases<IIOStreamJoin>(),
       writeLineCases<IIOStreamJoin>(),
       {{"getInputStream", [](IIOStreamJoin* s) { EXPECT_EQ(s->getInputStream(), marker<IInputStream>(0)); }},
        {"getOutputStream", [](IIOStreamJoin* s) { EXPECT_EQ(s->getOutputStream(), marker<IOutputStream>(1)); }},
        reservedCase<IIOStreamJoin>("getIOStreamReserved", &IIOStreamJoin::getIOStreamReserved),
        {"setInputOutputStreams",
         [](IIOStreamJoin* s) {
           EXPECT_EQ(s->setInputOutputStreams(marker<IInputStream>(4), marker<IOutputStream>(5)), 110);
           EXPECT_EQ(g_journal.pointer, marker<IInputStream>(4));
           EXPECT_EQ(g_journal.number, reinterpret_cast<uintptr_t>(marker<IOutputStream>(5)));
         }},
        reservedCase<IIOStreamJoin>("getIOStreamJoinReserved", &IIOStreamJoin::getIOStreamJoinReserved)}});
  expectForwarding<zor::WIOStreamJoin, IIOStreamJoin>(ioCases);
  expectLevelServices<zor::WIOStream>("getIOStreamReserved");
}

TEST_F(StreamWrappersTest, CarrierWrappersForwardEveryOperation) {
  expectForwarding<zor::WFileStream, IFileStream>(join<IFileStream>(
      {inputCases<IFileStream>(),
       outputCases<IFileStream>(),
       {{"open",
         [](IFileStream* s) {
           EXPECT_EQ(s->open(g_text, AccessEnum::ZOR_ACCESS_READ_WRITE, TRUE), 111);
           EXPECT_EQ(g_journal.pointer, &g_text);
           EXPECT_EQ(g_journal.access, AccessEnum::ZOR_ACCESS_READ_WRITE);
           EXPECT_EQ(g_journal.flag, TRUE);
         }},
        {"flush", [](IFileStream* s) { s->flush(); }},
        {"close", [](IFileStream* s) { s->close(); }},
        {"getSize", [](IFileStream* s) { EXPECT_EQ(s->getSize(), 112u); }},
        {"getAccess", [](IFileStream* s) { EXPECT_EQ(s->getAccess(), AccessEnum::ZOR_ACCESS_WRITE); }},
        reservedCase<IFileStream>("getFileStreamReserved", &IFileStream::getFileStreamReserved)}}));
  expectLevelServices<zor::WFileStream>("getFileStreamReserved");

  expectForwarding<zor::WMemoryStream, IMemoryStream>(join<IMemoryStream>(
      {inputCases<IMemoryStream>(),
       outputCases<IMemoryStream>(),
       {{"open",
         [](IMemoryStream* s) {
           EXPECT_EQ(s->open(&g_bytes, AccessEnum::ZOR_ACCESS_WRITE), 113);
           EXPECT_EQ(g_journal.pointer, &g_bytes);
           EXPECT_EQ(g_journal.access, AccessEnum::ZOR_ACCESS_WRITE);
         }},
        {"close", [](IMemoryStream* s) { s->close(); }},
        {"getAccess", [](IMemoryStream* s) { EXPECT_EQ(s->getAccess(), AccessEnum::ZOR_ACCESS_READ_WRITE); }},
        reservedCase<IMemoryStream>("getMemoryStreamReserved", &IMemoryStream::getMemoryStreamReserved)}}));
  expectLevelServices<zor::WMemoryStream>("getMemoryStreamReserved");
}

TEST_F(StreamWrappersTest, FileStreamWrappersForwardEveryOperation) {
  const auto openPath = [](auto* s) {
    EXPECT_EQ(s->open(g_text), 114);
    EXPECT_EQ(g_journal.pointer, &g_text);
  };
  const auto setFile = [](auto* s) {
    s->setFileStream(marker<IFileStream>(6));
    EXPECT_EQ(g_journal.pointer, marker<IFileStream>(6));
  };
  expectForwarding<zor::WInputStreamFile, IInputStreamFile>(join<IInputStreamFile>(
      {inputCases<IInputStreamFile>(),
       lineCases<IInputStreamFile>(),
       {{"open", openPath},
        {"getFileSize", [](IInputStreamFile* s) { EXPECT_EQ(s->getFileSize(), 115u); }},
        {"setFileStream", setFile},
        reservedCase<IInputStreamFile>("getInputStreamFileReserved", &IInputStreamFile::getInputStreamFileReserved)}}));
  expectForwarding<zor::WOutputStreamFile, IOutputStreamFile>(
      join<IOutputStreamFile>({outputCases<IOutputStreamFile>(),
                               writeLineCases<IOutputStreamFile>(),
                               {{"open", openPath},
                                {"setFileStream", setFile},
                                reservedCase<IOutputStreamFile>("getOutputStreamFileReserved",
                                                                &IOutputStreamFile::getOutputStreamFileReserved)}}));
  expectForwarding<zor::WIOStreamFile, IIOStreamFile>(join<IIOStreamFile>(
      {inputCases<IIOStreamFile>(),
       outputCases<IIOStreamFile>(),
       {{"open",
         [](IIOStreamFile* s) {
           EXPECT_EQ(s->open(g_text, TRUE), 114);
           EXPECT_EQ(g_journal.pointer, &g_text);
           EXPECT_EQ(g_journal.flag, TRUE);
         }},
        {"setFileStream", setFile},
        reservedCase<IIOStreamFile>("getIOStreamFileReserved", &IIOStreamFile::getIOStreamFileReserved)}}));
  expectLevelServices<zor::WInputStreamFile>("getInputStreamFileReserved");
  expectLevelServices<zor::WOutputStreamFile>("getOutputStreamFileReserved");
  expectLevelServices<zor::WIOStreamFile>("getIOStreamFileReserved");
}

TEST_F(StreamWrappersTest, MemoryStreamWrappersForwardEveryOperation) {
  const auto openArray = [](auto* s) {
    EXPECT_EQ(s->open(&g_bytes), 116);
    EXPECT_EQ(g_journal.pointer, &g_bytes);
  };
  const auto setMemory = [](auto* s) {
    s->setMemoryStream(marker<IMemoryStream>(7));
    EXPECT_EQ(g_journal.pointer, marker<IMemoryStream>(7));
  };
  expectForwarding<zor::WInputStreamMemory, IInputStreamMemory>(join<IInputStreamMemory>(
      {inputCases<IInputStreamMemory>(),
       {{"open", openArray},
        {"setMemoryStream", setMemory},
        reservedCase<IInputStreamMemory>("getInputStreamMemoryReserved",
                                         &IInputStreamMemory::getInputStreamMemoryReserved)}}));
  expectForwarding<zor::WOutputStreamMemory, IOutputStreamMemory>(join<IOutputStreamMemory>(
      {outputCases<IOutputStreamMemory>(),
       {{"open", openArray},
        {"setMemoryStream", setMemory},
        reservedCase<IOutputStreamMemory>("getOutputStreamMemoryReserved",
                                          &IOutputStreamMemory::getOutputStreamMemoryReserved)}}));
  expectForwarding<zor::WIOStreamMemory, IIOStreamMemory>(join<IIOStreamMemory>(
      {lineCases<IIOStreamMemory>(),
       writeLineCases<IIOStreamMemory>(),
       {{"open", openArray},
        {"setMemoryStream", setMemory},
        reservedCase<IIOStreamMemory>("getIOStreamMemoryReserved", &IIOStreamMemory::getIOStreamMemoryReserved)}}));
  expectLevelServices<zor::WInputStreamMemory>("getInputStreamMemoryReserved");
  expectLevelServices<zor::WOutputStreamMemory>("getOutputStreamMemoryReserved");
  expectLevelServices<zor::WIOStreamMemory>("getIOStreamMemoryReserved");
}

TEST_F(StreamWrappersTest, TheInnerObjectIsCreatedThroughTheWrappedInterface) {
  Extension<zor::WInputStreamFile>* extension = new Extension<zor::WInputStreamFile>();
  // The wrapper is the inner object's TLI object, so lookups that start inside reach it first.
  IInputStreamFile* stream = extension;
  EXPECT_EQ(stream->getTLIObject(), static_cast<IObject*>(stream));
  EXPECT_EQ(std::string(zor_getNameAssociatedToType<IInputStreamFile>().getData()), "InputStreamFile");
  EXPECT_EQ(std::string(zor_getNameAssociatedToType<IIOStreamJoin>().getData()), "IOStreamJoin");
  EXPECT_EQ(std::string(zor_getNameAssociatedToType<IMemoryStream>().getData()), "MemoryStream");
  stream->release();
}

#if defined(__x86_64__) || defined(__aarch64__)
// The dispatch-table index of a virtual operation, read from the pointer to member as the
// Itanium C++ ABI of these targets lays it out: one more than the byte offset in the table.
template <typename M>
size_t slotOf(M p_member) {
  static_assert(sizeof(M) == 2 * sizeof(uintptr_t), "an Itanium pointer to member function");
  uintptr_t words[2];
  memcpy(words, &p_member, sizeof(words));
  EXPECT_EQ(words[0] & 1u, 1u) << "not a virtual operation";
  return (words[0] - 1) / sizeof(void*);
}

// Each interface's own operations follow IObject's 43 slots (those of a stream over a file or
// memory follow its base stream's companion getter), in their declared order.
TEST(StreamInterfaceLayoutTest, OwnOperationsKeepTheirSlots) {
  const std::vector<std::pair<size_t, size_t>> slots = {
      {slotOf(&IInputStream::readBytes), 43},
      {slotOf(&IInputStream::readString), 44},
      {slotOf(&IInputStream::readLine), 45},
      {slotOf(&IInputStream::tell), 46},
      {slotOf(&IInputStream::seek), 47},
      {slotOf(&IInputStream::isSeekAvailable), 48},
      {slotOf(&IInputStream::getInputStreamReserved), 49},
      {slotOf(&IInputStreamFile::open), 50},
      {slotOf(&IInputStreamFile::getFileSize), 51},
      {slotOf(&IInputStreamFile::setFileStream), 52},
      {slotOf(&IInputStreamFile::getInputStreamFileReserved), 53},
      {slotOf(&IInputStreamMemory::open), 50},
      {slotOf(&IInputStreamMemory::setMemoryStream), 51},
      {slotOf(&IInputStreamMemory::getInputStreamMemoryReserved), 52},
      {slotOf(&IOutputStream::writeBytes), 43},
      {slotOf(&IOutputStream::writeString), 44},
      {slotOf(&IOutputStream::writeLine), 45},
      {slotOf(&IOutputStream::tell), 46},
      {slotOf(&IOutputStream::seek), 47},
      {slotOf(&IOutputStream::isSeekAvailable), 48},
      {slotOf(&IOutputStream::flush), 49},
      {slotOf(&IOutputStream::getOutputStreamReserved), 50},
      {slotOf(&IOutputStreamFile::open), 51},
      {slotOf(&IOutputStreamFile::setFileStream), 52},
      {slotOf(&IOutputStreamFile::getOutputStreamFileReserved), 53},
      {slotOf(&IOutputStreamMemory::open), 51},
      {slotOf(&IOutputStreamMemory::setMemoryStream), 52},
      {slotOf(&IOutputStreamMemory::getOutputStreamMemoryReserved), 53},
      {slotOf(&IIOStream::readBytes), 43},
      {slotOf(&IIOStream::readLine), 45},
      {slotOf(&IIOStream::writeBytes), 46},
      {slotOf(&IIOStream::writeLine), 48},
      {slotOf(&IIOStream::tell), 49},
      {slotOf(&IIOStream::seek), 50},
      {slotOf(&IIOStream::isSeekAvailable), 51},
      {slotOf(&IIOStream::flush), 52},
      {slotOf(&IIOStream::getInputStream), 53},
      {slotOf(&IIOStream::getOutputStream), 54},
      {slotOf(&IIOStream::getIOStreamReserved), 55},
      {slotOf(&IIOStreamJoin::setInputOutputStreams), 56},
      {slotOf(&IIOStreamJoin::getIOStreamJoinReserved), 57},
      {slotOf(&IIOStreamFile::open), 56},
      {slotOf(&IIOStreamFile::setFileStream), 57},
      {slotOf(&IIOStreamFile::getIOStreamFileReserved), 58},
      {slotOf(&IIOStreamMemory::open), 56},
      {slotOf(&IIOStreamMemory::setMemoryStream), 57},
      {slotOf(&IIOStreamMemory::getIOStreamMemoryReserved), 58},
      {slotOf(&IFileStream::open), 43},
      {slotOf(&IFileStream::readBytes), 44},
      {slotOf(&IFileStream::writeString), 47},
      {slotOf(&IFileStream::flush), 50},
      {slotOf(&IFileStream::close), 51},
      {slotOf(&IFileStream::getSize), 52},
      {slotOf(&IFileStream::getAccess), 53},
      {slotOf(&IFileStream::getFileStreamReserved), 54},
      {slotOf(&IMemoryStream::open), 43},
      {slotOf(&IMemoryStream::seek), 49},
      {slotOf(&IMemoryStream::close), 50},
      {slotOf(&IMemoryStream::getAccess), 51},
      {slotOf(&IMemoryStream::getMemoryStreamReserved), 52},
  };
  for (size_t i = 0; i < slots.size(); ++i) {
    EXPECT_EQ(slots[i].first, slots[i].second) << "row " << i;
  }
  // The carriers are no streams: each stands on IObject alone.
  static_assert(!std::is_base_of_v<IInputStream, IFileStream> && !std::is_base_of_v<IOutputStream, IFileStream>);
  static_assert(!std::is_base_of_v<IInputStream, IMemoryStream> && !std::is_base_of_v<IOutputStream, IMemoryStream>);
}
#endif

}  // namespace zor_stream_wrappers_test
