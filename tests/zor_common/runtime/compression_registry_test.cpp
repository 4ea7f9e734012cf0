/*
 * Exercises the lookup of compression codecs by name, from registration through dispatch to the
 * codec's result. Callbacks sit in two maps of the application data, one for compressing and one
 * for decompressing, where a name leads to a list whose front entry is called. Real codecs prove
 * the bytes and the round trip, while fake ones reveal through return values and a shared record
 * which callback ran and with what arguments. The fixture needs the application data initialised
 * before a test and the global pointer cleared after it, because the last test expects none.
 */
#include "zor_common/runtime/compression_registry.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "zor_common/compression/compression.h"
#include "zor_common/application/application_data.h"
#include "zor_common/runtime/common_module.h"

namespace {

using Bytes = std::vector<unsigned char>;
using zor::ApplicationData;
using zor::String;

std::string text(const String& p_string) { return std::string(p_string.getData(), p_string.getLength()); }

// The size is passed separately because an output array may be longer than the compressed data in
// it. It must not exceed the array's own size.
Bytes toBytes(const zor::Array<unsigned char>& p_array, size_t p_size) {
  return Bytes(p_array.getData(), p_array.getData() + p_size);
}

// Repetitive enough that both codecs shrink it well below their worst-case bound.
Bytes sampleBytes() {
  Bytes bytes;
  for (int i = 0; i < 2000; ++i) {
    // The literal has 31 characters before its terminator, so the index runs from 0 to 30 and
    // never picks up the zero byte. 2000 bytes are 64 full repeats plus the first 16 characters.
    bytes.push_back(static_cast<unsigned char>("compress me, compress me again "[i % 31]));
  }
  return bytes;
}

// Keys come back in the map's iteration order, unsorted. The tests compare them as ordered lists
// and so also pin that names stay in the order they were first registered.
template <typename F>
std::vector<std::string> keysOf(zor::HashMap<String, zor::List<F>*>& p_callbacks) {
  std::vector<std::string> keys;
  for (auto it = p_callbacks.begin(); it != p_callbacks.end(); ++it) {
    keys.push_back(text(it->m_first));
  }
  return keys;
}

// A missing name and a name with an empty list both count as 0.
template <typename F>
size_t callbackCount(zor::HashMap<String, zor::List<F>*>& p_callbacks, const char* p_name) {
  auto it = p_callbacks.find(p_name);
  return it == p_callbacks.end() ? 0 : static_cast<size_t>(it->m_second->getSize());
}

// Fake codecs that say which of them ran through their result.
size_t compressFirst(const void*, size_t, zor::Array<unsigned char>&, zor::bool_t) { return 101; }
size_t compressSecond(const void*, size_t, zor::Array<unsigned char>&, zor::bool_t) { return 102; }
size_t decompressFirst(const void*, size_t, void*, size_t) { return 201; }
size_t decompressSecond(const void*, size_t, void*, size_t) { return 202; }

// Records what a dispatched callback received and whether the callbacks lock was free meanwhile.
struct Received {
  // The null and zero defaults double as the sign that no recording callback has run.
  const void* m_source = nullptr;
  size_t m_sourceSize = 0;
  zor::Array<unsigned char>* m_output = nullptr;
  zor::bool_t m_flag = FALSE;
  void* m_destination = nullptr;
  size_t m_destinationSize = 0;
  bool m_lockWasFree = false;
};
// The callbacks are plain function pointers without a context argument, so what they record has to
// go into a global. It must be reset before a new call is judged.
Received g_received;

// A write lock is exclusive, so the attempt fails while the lock is held for reading as well as
// for writing. A successful attempt is released at once, otherwise later registry calls would find
// the lock taken.
bool callbacksLockIsFree() {
  ApplicationData* appData = zor_getApplicationData();
  if (!appData->m_callbacksLock.tryWriteLock()) {
    return false;
  }
  appData->m_callbacksLock.unlock();
  return true;
}

size_t compressRecording(const void* p_source, size_t p_sourceSize, zor::Array<unsigned char>& p_output,
                         zor::bool_t p_flag) {
  g_received.m_source = p_source;
  g_received.m_sourceSize = p_sourceSize;
  g_received.m_output = &p_output;
  g_received.m_flag = p_flag;
  g_received.m_lockWasFree = callbacksLockIsFree();
  // An arbitrary marker: seeing 7 at the caller shows that the dispatcher passes the callback's
  // result through.
  return 7;
}

size_t decompressRecording(const void* p_source, size_t p_sourceSize, void* p_destination, size_t p_destinationSize) {
  g_received.m_source = p_source;
  g_received.m_sourceSize = p_sourceSize;
  g_received.m_destination = p_destination;
  g_received.m_destinationSize = p_destinationSize;
  g_received.m_lockWasFree = callbacksLockIsFree();
  return 9;
}

// A fresh application data with the common module initialised; its log lines go to standard
// output in their full form, where the tests capture them. Destroyed after every test.
class CompressionRegistry : public testing::Test {
 protected:
  void SetUp() override {
    g_received = Received();
    m_appData = new ApplicationData(TRUE, FALSE);
    m_appData->m_logStream = stdout;
    m_appData->m_logFileOpened = TRUE;
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
    // half-initialised module.
    ASSERT_EQ(m_appData->commonInitialize(), TRUE);
  }
  void TearDown() override {
    m_appData->deinitialize();
    zor_setApplicationData(nullptr);
  }

  ApplicationData* m_appData = nullptr;
};

TEST_F(CompressionRegistry, CommonInitializeRegistersOneLz4AndOneZipCallbackEach) {
  EXPECT_EQ(keysOf(m_appData->m_compressCallbacks), (std::vector<std::string>{"lz4", "zip"}));
  EXPECT_EQ(keysOf(m_appData->m_decompressCallbacks), (std::vector<std::string>{"lz4", "zip"}));
  for (const char* name : {"lz4", "zip"}) {
    EXPECT_EQ(callbackCount(m_appData->m_compressCallbacks, name), 1u) << name;
    EXPECT_EQ(callbackCount(m_appData->m_decompressCallbacks, name), 1u) << name;
  }
}

struct CodecCase {
  const char* m_name;
  size_t (*m_compress)(const void*, size_t, zor::Array<unsigned char>&, zor::bool_t);
};

TEST_F(CompressionRegistry, TheRegisteredCodecsProduceTheCoreBytesAndRoundTrip) {
  const CodecCase cases[] = {{"lz4", &zor_compressLZ4}, {"zip", &zor_compressZIP}};
  const Bytes source = sampleBytes();
  for (const CodecCase& codec : cases) {
    SCOPED_TRACE(codec.m_name);
    zor::Array<unsigned char> expected;
    // Calling the codec function directly gives the reference result that the lookup by name must
    // reproduce byte for byte.
    const size_t expectedSize = codec.m_compress(source.data(), source.size(), expected, TRUE);
    ASSERT_GT(expectedSize, 0u);
    ASSERT_LT(expectedSize, source.size());

    zor::Array<unsigned char> compressed;
    const size_t compressedSize = zor_compressData(codec.m_name, source.data(), source.size(), compressed, TRUE);
    ASSERT_EQ(compressedSize, expectedSize);
    // With the flag TRUE the array is cut down to the compressed size, so both numbers agree.
    EXPECT_EQ(compressed.getSize(), compressedSize);
    EXPECT_EQ(toBytes(compressed, compressedSize), toBytes(expected, expectedSize));

    // The flag reaches the codec unchanged: without it the output keeps the codec's bound.
    zor::Array<unsigned char> unshrunk;
    EXPECT_EQ(zor_compressData(codec.m_name, source.data(), source.size(), unshrunk, FALSE), expectedSize);
    EXPECT_GT(unshrunk.getSize(), expectedSize);

    // The 16 spare bytes separate the two sizes: the call must report the 2000 bytes it restored,
    // not the 2016 it was offered. The resize then drops the unused tail before the comparison.
    Bytes restored(source.size() + 16, 0);
    EXPECT_EQ(zor_decompressData(codec.m_name, compressed.getData(), compressedSize, restored.data(), restored.size()),
              source.size());
    restored.resize(source.size());
    EXPECT_EQ(restored, source);
  }
  // The two names reach different codecs: LZ4's block is not a zlib stream.
  Bytes scratch(source.size());
  zor::Array<unsigned char> lz4Block;
  const size_t lz4Size = zor_compressData("lz4", source.data(), source.size(), lz4Block, TRUE);
  // Captured output is thrown away here; this only keeps log lines of the expected failure out of
  // the test output.
  testing::internal::CaptureStdout();
  EXPECT_EQ(zor_decompressData("zip", lz4Block.getData(), lz4Size, scratch.data(), scratch.size()), 0u);
  testing::internal::GetCapturedStdout();
}

TEST_F(CompressionRegistry, TheNewestRegistrationOfANameIsCalled) {
  zor_addCompressDataCallback("lz4", &compressFirst);
  zor_addCompressDataCallback("lz4", &compressSecond);
  zor_addDecompressDataCallback("lz4", &decompressFirst);
  zor_addDecompressDataCallback("lz4", &decompressSecond);
  zor::Array<unsigned char> output;
  unsigned char byte = 0;
  // The second registration answers with 102, so a new callback goes to the front of its name's
  // list. The count of 3 below is the module's own codec plus these two.
  EXPECT_EQ(zor_compressData("lz4", &byte, 1, output, FALSE), 102u);
  EXPECT_EQ(zor_decompressData("lz4", &byte, 1, &byte, 1), 202u);
  // Older registrations stay behind it, the common module's at the back; other names are untouched.
  EXPECT_EQ(callbackCount(m_appData->m_compressCallbacks, "lz4"), 3u);
  EXPECT_EQ(callbackCount(m_appData->m_decompressCallbacks, "lz4"), 3u);
  EXPECT_EQ(callbackCount(m_appData->m_compressCallbacks, "zip"), 1u);

  // Registering an older callback again puts it in front once more.
  zor_addCompressDataCallback("lz4", &compressFirst);
  EXPECT_EQ(zor_compressData("lz4", &byte, 1, output, FALSE), 101u);
  // Registering a function that is already in the list adds another entry instead of moving the
  // old one, so the count grows from 3 to 4.
  EXPECT_EQ(callbackCount(m_appData->m_compressCallbacks, "lz4"), 4u);
}

TEST_F(CompressionRegistry, ANamesListRegistersUnderEachName) {
  // The list splits at commas into alpha, beta and gamma: the blank before beta is trimmed and the
  // empty piece between the two commas is skipped.
  zor_addCompressDataCallback("alpha, beta,,gamma", &compressFirst);
  zor_addDecompressDataCallback("alpha, beta,,gamma", &decompressFirst);
  EXPECT_EQ(keysOf(m_appData->m_compressCallbacks), (std::vector<std::string>{"lz4", "zip", "alpha", "beta", "gamma"}));
  EXPECT_EQ(keysOf(m_appData->m_decompressCallbacks),
            (std::vector<std::string>{"lz4", "zip", "alpha", "beta", "gamma"}));
  zor::Array<unsigned char> output;
  unsigned char byte = 0;
  for (const char* name : {"alpha", "beta", "gamma"}) {
    EXPECT_EQ(zor_compressData(name, &byte, 1, output, FALSE), 101u) << name;
    EXPECT_EQ(zor_decompressData(name, &byte, 1, &byte, 1), 201u) << name;
  }
  // The blank after a comma is dropped, not kept in the name; no empty name is made.
  EXPECT_EQ(zor_compressData(" beta", &byte, 1, output, FALSE), 0u);
  // The empty piece of the list must not have become a key, or this lookup would reach the fake
  // codec and return 101.
  EXPECT_EQ(zor_compressData("", &byte, 1, output, FALSE), 0u);
}

TEST_F(CompressionRegistry, AnUnknownNameGivesZeroWithoutALogLineOrCallingAnything) {
  zor_addCompressDataCallback("lz4", &compressRecording);
  zor_addDecompressDataCallback("lz4", &decompressRecording);
  // A name whose list is empty counts as unknown.
  m_appData->m_compressCallbacks.pushBack("empty", new zor::List<zor::compressData_FUNC>(), nullptr);
  m_appData->m_decompressCallbacks.pushBack("empty", new zor::List<zor::decompressData_FUNC>(), nullptr);
  zor::Array<unsigned char> output;
  unsigned char bytes[4] = {1, 2, 3, 4};
  testing::internal::CaptureStdout();
  // "lz5" is simply not registered, "LZ4" shows that names are case-sensitive, and "empty" has a
  // key but no callback.
  for (const char* name : {"lz5", "LZ4", "empty"}) {
    EXPECT_EQ(zor_compressData(name, bytes, sizeof(bytes), output, TRUE), 0u) << name;
    EXPECT_EQ(zor_decompressData(name, bytes, sizeof(bytes), bytes, sizeof(bytes)), 0u) << name;
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(output.getSize(), 0u);
  // Still the null set by SetUp, so neither recording callback ran, although both stand first
  // under "lz4".
  EXPECT_EQ(g_received.m_source, nullptr);
}

TEST_F(CompressionRegistry, TheCallbackGetsTheArgumentsUnchangedAndRunsWithoutTheLock) {
  zor_addCompressDataCallback("rec", &compressRecording);
  zor_addDecompressDataCallback("rec", &decompressRecording);
  zor::Array<unsigned char> output;
  unsigned char source[3] = {9, 8, 7};
  unsigned char destination[5] = {};

  EXPECT_EQ(zor_compressData("rec", source, sizeof(source), output, TRUE), 7u);
  EXPECT_EQ(g_received.m_source, source);
  EXPECT_EQ(g_received.m_sourceSize, 3u);
  EXPECT_EQ(g_received.m_output, &output);
  EXPECT_EQ(g_received.m_flag, TRUE);
  EXPECT_TRUE(g_received.m_lockWasFree);

  // Both halves use the same source buffer, so without this reset the checks on source and size
  // could pass on values left over from the compress call.
  g_received = Received();
  EXPECT_EQ(zor_decompressData("rec", source, sizeof(source), destination, sizeof(destination)), 9u);
  EXPECT_EQ(g_received.m_source, source);
  EXPECT_EQ(g_received.m_sourceSize, 3u);
  EXPECT_EQ(g_received.m_destination, destination);
  EXPECT_EQ(g_received.m_destinationSize, 5u);
  EXPECT_TRUE(g_received.m_lockWasFree);
}

TEST_F(CompressionRegistry, ANullCallbackFailsTheAssertion) {
  // The null goes straight into the list, in front of the real codec, because the front entry is
  // the one that gets called.
  m_appData->m_compressCallbacks.find("lz4")->m_second->pushFront(nullptr);
  m_appData->m_decompressCallbacks.find("zip")->m_second->pushFront(nullptr);
  zor::Array<unsigned char> output;
  unsigned char byte = 0;
  // The application data's lines are written to its log stream; in the child that is stderr.
  EXPECT_EXIT(
      {
        m_appData->m_logStream = stderr;
        zor_compressData("lz4", &byte, 1, output, FALSE);
      },
      testing::KilledBySignal(SIGABRT), "ERROR common .* - assert\\(compressDataCallback != NULL\\)");
  // The statement runs in a child process, so neither the abort nor the changed log stream affects
  // this one. The pattern is matched against the child's stderr, which is why the stream is
  // switched there.
  EXPECT_EXIT(
      {
        m_appData->m_logStream = stderr;
        zor_decompressData("zip", &byte, 1, &byte, 1);
      },
      testing::KilledBySignal(SIGABRT), "ERROR common .* - assert\\(decompressDataCallback != NULL\\)");
}

// The callbacks must still be found after deinitialize, with the global pointer still set.
// TearDown then calls deinitialize a second time, so it also has to tolerate being repeated.
TEST_F(CompressionRegistry, CompressionCallbacksOutliveDeinitialize) {
  m_appData->deinitialize();
  const Bytes source = sampleBytes();
  zor::Array<unsigned char> compressed;
  const size_t compressedSize = zor_compressData("zip", source.data(), source.size(), compressed, TRUE);
  ASSERT_GT(compressedSize, 0u);
  Bytes restored(source.size());
  EXPECT_EQ(zor_decompressData("zip", compressed.getData(), compressedSize, restored.data(), restored.size()),
            source.size());
  EXPECT_EQ(restored, source);
}

// A plain TEST, without the fixture, so nothing creates application data. It depends on earlier
// tests in the same process having cleared the global pointer, and the ASSERT stops it otherwise.
TEST(CompressionRegistryWithoutApplicationData, EveryOperationWarnsAndDoesNothing) {
  ASSERT_EQ(zor_getApplicationData(), nullptr);
  zor::Array<unsigned char> output;
  unsigned char byte = 5;
  testing::internal::CaptureStdout();
  zor_addCompressDataCallback("bmp, jpg", &compressFirst);
  zor_addDecompressDataCallback("lz4", &decompressFirst);
  EXPECT_EQ(zor_compressData("lz4", &byte, 1, output, TRUE), 0u);
  EXPECT_EQ(zor_decompressData("zip", &byte, 1, &byte, 1), 0u);
  // The expected text fixes one line per call in call order. A registration reports its names list
  // as given, "bmp, jpg", not one line per name.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "WARN : Application data is NULL, cannot add compressData callback for formats: bmp, jpg\n"
            "WARN : Application data is NULL, cannot add decompressData callback for formats: lz4\n"
            "WARN : Application data is NULL, cannot compress data with format lz4\n"
            "WARN : Application data is NULL, cannot decompress data with format zip\n");
  EXPECT_EQ(output.getSize(), 0u);
  // The byte was also the destination of the decompress call, so its old value shows that nothing
  // was written.
  EXPECT_EQ(byte, 5);
}

}  // namespace
