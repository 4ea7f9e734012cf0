// The clipboard on the wire and at both ends: the server's clipboard sent as one item with the
// packing rule, every kind applied through a fake clipboard manager on the server end and through
// the viewer's callbacks on the viewer end, the refusals of what cannot be unpacked or loaded,
// the echo window of display type 4 and the sending that the viewer's own item holds back.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

#include "zor_common/containers/list.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/remote/i_input_clipboard_file_remote_messages.h"
#include "zor_common/runtime/compression_registry.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/os/time.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_clipboard_manager.h"
#include "zor_core/core_test_support.h"
#include "zor_core/transport/data_message.h"
#include "zor_remote/channels/clipboard_remote_channels.h"
#include "zor_remote/channels/file_channel_test_support.h"
#include "zor_remote/connections/clipboard_transfer.h"
#include "zor_remote/messages/clipboard_remote_messages.h"
#include "zor_remote/remote_test_support.h"

namespace zor_clipboard_channels_test {

using namespace zor;
using zor_core_test::RecordingFake;
using zor_file_test::LoopbackConnection;
using zor_remote_test::make;
using zor_remote_test::RemoteModuleReady;


// A clipboard that holds what a test puts in and writes down what the channel sets.
class FakeClipboardManager : public RecordingFake<IClipboardManager> {
 public:
  ~FakeClipboardManager() override {
    if (m_image != nullptr) {
      m_image->release();
    }
  }
  SystemDisplayTypeEnum getSystemDisplayType() const override { return m_type; }
  bool_t clearClipboard() override {
    m_calls.push_back("clear");
    return TRUE;
  }
  bool_t isStringAvailableFromClipboard() const override { return m_hasText; }
  bool_t getStringFromClipboard(String& p_text) const override {
    p_text = String(m_text.c_str());
    return TRUE;
  }
  bool_t setStringToClipboard(const String& p_text) override {
    m_calls.push_back("string " + std::string(p_text.getData()));
    return TRUE;
  }
  bool_t isImageAvailableFromClipboard() const override { return m_image != nullptr; }
  bool_t getImageFromClipboard(IImage*& p_image) const override {
    m_image->addRef();
    p_image = m_image;
    return TRUE;
  }
  bool_t setImageToClipboard(const IImage* p_image) override {
    m_calls.push_back("image " + std::to_string(p_image->getWidth()) + "x" + std::to_string(p_image->getHeight()));
    return TRUE;
  }
  bool_t isCustomDataAvailableFromClipboard(const String& p_format) const override {
    return m_customFormat == p_format.getData();
  }
  bool_t getAvailableCustomFormatsFromClipboard(List<String>& p_formats) const override {
    if (!m_customFormat.empty()) {
      p_formats.pushBack(String(m_customFormat.c_str()));
    }
    return TRUE;
  }
  bool_t getCustomDataFromClipboard(const String&, Array<unsigned char>& p_data) const override {
    p_data.pushBackRange(reinterpret_cast<const unsigned char*>(m_custom.data()), m_custom.size());
    return TRUE;
  }
  bool_t setCustomDataToClipboard(const String& p_format, const Array<unsigned char>& p_data) override {
    m_calls.push_back("custom " + std::string(p_format.getData()) + " " +
                      std::string(reinterpret_cast<const char*>(p_data.getData()), p_data.getSize()));
    return TRUE;
  }
  bool_t isFileListAvailableFromClipboard() const override { return !m_files.isEmpty(); }
  bool_t getFileListFromClipboard(List<ClipboardFileDescriptor>& p_files) const override {
    p_files.copy(m_files);
    return TRUE;
  }
  bool_t setFileListToClipboard(const List<ClipboardFileDescriptor>& p_files) override {
    m_calls.push_back("files " + std::string(zor_buildClipboardFileListSignature(p_files).getData()));
    return TRUE;
  }

  SystemDisplayTypeEnum m_type = SystemDisplayTypeEnum::X11;
  bool_t m_hasText = FALSE;
  std::string m_text;
  IImage* m_image = nullptr;
  std::string m_customFormat;
  std::string m_custom;
  List<ClipboardFileDescriptor> m_files;
  std::vector<std::string> m_calls;
};

// One message the connection was asked to send, with its payload.
struct Sent {
  IRemoteMessage* m_message;
  std::string m_payload;
};

class FakeServerConnection
    : public RecordingFake<IServerToClientRemoteConnection> {
 public:
  ~FakeServerConnection() override {
    for (std::thread& task : m_tasks) {
      task.join();
    }
    for (Sent& sent : m_sent) {
      sent.m_message->release();
    }
  }
  // Delayed tasks run on threads of their own, as the connection's delayed tasks do.
  bool_t pushBackNewTask(RemoteConnectionTask_FUNC p_callback, AsyncData* p_data, bool_t, uint64_t p_delay) override {
    p_data->addRef();
    std::lock_guard<std::mutex> guard(m_mutex);
    m_tasks.emplace_back([p_callback, p_data, p_delay] {
      std::this_thread::sleep_for(std::chrono::microseconds(p_delay));
      p_callback(p_data, reinterpret_cast<TaskQueue*>(1));
      p_data->release();
    });
    return TRUE;
  }
  size_t sentCount() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_sent.size();
  }
  bool_t sendMessageAsync(IRemoteMessage* p_message, Array<unsigned char>* p_payload) override {
    std::lock_guard<std::mutex> guard(m_mutex);
    p_message->addRef();
    m_sent.push_back({p_message, p_payload != nullptr ? std::string(reinterpret_cast<const char*>(p_payload->getData()),
                                                                    p_payload->getSize())
                                                      : std::string()});
    return TRUE;
  }
  bool_t hasClientOwnership() const override { return m_owner; }
  IServerClipboardRemoteChannel* getClipboardChannel() const override { return m_channel; }
  IClipboardManager* getClipboardManager() const override { return m_manager; }
  void lockClipboardUpdate() override { m_state.beginRemoteItem(); }
  void unlockClipboardUpdate() override { m_state.endRemoteItem(); }
  bool_t isClipboardUpdateLocked() const override { return m_state.isRemoteItemActive(); }
  bool_t resolveClipboardFileSourcePath(const String& p_relativePath, String& p_sourcePath) const override {
    return m_state.resolveSource(p_relativePath, p_sourcePath);
  }
  bool_t isEchoedClipboardFileList(const List<ClipboardFileDescriptor>& p_files) override {
    return m_state.isEcho(p_files, static_cast<uint64_t>(zor_getCurrentTime()));
  }

  std::vector<std::string> kinds() const {
    std::vector<std::string> names;
    for (const Sent& sent : m_sent) {
      if (auto* update = dynamic_cast<IDataUpdateClipboardRemoteMessage*>(sent.m_message)) {
        names.push_back(std::string(update->getDataType() == ClipboardDataTypeEnum::STRING  ? "STRING"
                                    : update->getDataType() == ClipboardDataTypeEnum::IMAGE ? "IMAGE"
                                    : update->getDataType() == ClipboardDataTypeEnum::CUSTOM ? "CUSTOM"
                                                                                             : "FILE_LIST") +
                        (update->getCompressionFormat().getLength() != 0 ? " zip " : " raw ") +
                        std::to_string(update->getUncompressedSize()));
      } else {
        names.push_back(sent.m_message->getClassName().getData());
      }
    }
    return names;
  }

  bool_t m_owner = TRUE;
  IServerClipboardRemoteChannel* m_channel = nullptr;
  IClipboardManager* m_manager = nullptr;
  ClipboardCaptureState m_state;
  std::vector<Sent> m_sent;
  std::mutex m_mutex;
  std::vector<std::thread> m_tasks;
};

IImage* makeImage(uint32_t p_width, uint32_t p_height) {
  IImage* image = zor_createObjectAs<IImage>(ZOR_IMAGE_CLASS_GUID, FALSE);
  image->init(p_width, p_height, 0, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  return image;
}

ClipboardFileDescriptor entry(const char* p_path, uint64_t p_size, bool p_directory, const char* p_source) {
  ClipboardFileDescriptor descriptor;
  descriptor.m_relativePath = String(p_path);
  descriptor.m_size = p_size;
  descriptor.m_directory = p_directory ? TRUE : FALSE;
  descriptor.m_sourcePath = String(p_source);
  return descriptor;
}

// What the viewer's callbacks were given, in order.
std::mutex g_mutex;
std::vector<std::string> g_viewerCalls;
void note(const std::string& p_call) {
  std::lock_guard<std::mutex> guard(g_mutex);
  g_viewerCalls.push_back(p_call);
}
bool_t onBegin(IClientToServerRemoteConnection*) {
  note("begin");
  return TRUE;
}
bool_t onString(IClientToServerRemoteConnection*, const String& p_text) {
  note("string " + std::string(p_text.getData()));
  return TRUE;
}
bool_t onImage(IClientToServerRemoteConnection*, IImage* p_image) {
  note("image " + std::to_string(p_image->getWidth()) + "x" + std::to_string(p_image->getHeight()));
  return TRUE;
}
bool_t onCustom(IClientToServerRemoteConnection*, const String& p_format, Array<unsigned char>* p_data) {
  note("custom " + std::string(p_format.getData()) + " " +
       std::string(reinterpret_cast<const char*>(p_data->getData()), p_data->getSize()));
  return TRUE;
}
bool_t onFiles(IClientToServerRemoteConnection*, List<ClipboardFileDescriptor>* p_files) {
  note("files " + std::string(zor_buildClipboardFileListSignature(*p_files).getData()));
  return TRUE;
}
bool_t onEnd(IClientToServerRemoteConnection*) {
  note("end");
  return TRUE;
}

class ClipboardItems : public RemoteModuleReady {
 protected:
  void SetUp() override {
    RemoteModuleReady::SetUp();
    g_viewerCalls.clear();
    m_manager = new FakeClipboardManager();
    m_server = new FakeServerConnection();
    m_server->m_manager = m_manager;
    m_serverChannel = make<IServerClipboardRemoteChannel>("ServerClipboardRemoteChannel");
    ASSERT_NE(m_serverChannel, nullptr);
    m_server->m_channel = m_serverChannel;
  }
  void TearDown() override {
    m_serverChannel->release();
    m_server->release();
    m_manager->release();
    RemoteModuleReady::TearDown();
  }

  // p_sent handed to p_channel as a peer's messages.
  template <typename C>
  void deliver(C* p_channel, const std::vector<Sent>& p_sent) {
    for (const Sent& sent : p_sent) {
      DataMessage* data = new DataMessage();
      if (!sent.m_payload.empty()) {
        data->setPayload(sent.m_payload.size(), sent.m_payload.data());
      }
      EXPECT_TRUE(p_channel->handleMessage(sent.m_message, data));
      data->release();
    }
  }

  FakeClipboardManager* m_manager = nullptr;
  FakeServerConnection* m_server = nullptr;
  IServerClipboardRemoteChannel* m_serverChannel = nullptr;
};

// Either end refuses to start without a connection and to stop before it started; the warning
// names that end's own method.
TEST_F(ClipboardItems, EachEndRefusesToStartWithoutAConnectionOrToStopBeforeStarting) {
  auto* viewerChannel = make<IClientClipboardRemoteChannel>("ClientClipboardRemoteChannel");
  ASSERT_NE(viewerChannel, nullptr);
  struct Case {
    const char* end;
    std::function<bool_t()> start;
    std::function<bool_t()> stop;
  };
  const Case cases[] = {
      {"ServerClipboardRemoteChannel", [&] { return m_serverChannel->start(nullptr); },
       [&] { return m_serverChannel->stop(); }},
      {"ClientClipboardRemoteChannel", [&] { return viewerChannel->start(nullptr); },
       [&] { return viewerChannel->stop(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end);
    std::string log = zor_core_test::captureStdout([&] { EXPECT_FALSE(c.stop()); });
    EXPECT_TRUE(zor_core_test::contains(log, std::string(c.end) + "::stop() - Cannot stop clipboard channel with NULL connection"))
        << log;
    log = zor_core_test::captureStdout([&] { EXPECT_FALSE(c.start()); });
    EXPECT_TRUE(zor_core_test::contains(log, std::string(c.end) + "::start(")) << log;
    EXPECT_TRUE(zor_core_test::contains(log, "Cannot start clipboard channel with NULL connection")) << log;
  }
  LoopbackConnection* viewer = new LoopbackConnection();
  ASSERT_TRUE(m_serverChannel->start(m_server));
  ASSERT_TRUE(viewerChannel->start(viewer));
  EXPECT_TRUE(m_serverChannel->stop());
  EXPECT_TRUE(viewerChannel->stop());
  viewerChannel->release();
  viewer->release();
}

TEST_F(ClipboardItems, TheServerSendsOneItemWithTheTextPackedOnlyAbove256Bytes) {
  struct Case {
    const char* m_what;
    size_t m_textLength;  // 0: no text
    std::vector<std::string> m_expected;
  };
  const Case cases[] = {
      {"empty", 0, {"ItemBeginClipboardRemoteMessage", "ItemEndClipboardRemoteMessage"}},
      {"255 bytes", 255, {"ItemBeginClipboardRemoteMessage", "STRING raw 256", "ItemEndClipboardRemoteMessage"}},
      {"256 bytes", 256, {"ItemBeginClipboardRemoteMessage", "STRING zip 257", "ItemEndClipboardRemoteMessage"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_what);
    for (Sent& sent : m_server->m_sent) {
      sent.m_message->release();
    }
    m_server->m_sent.clear();
    m_manager->m_hasText = c.m_textLength != 0 ? TRUE : FALSE;
    m_manager->m_text = std::string(c.m_textLength, 'x');
    zor_sendClipboardUpdate(m_server, m_manager, m_server->m_state);
    EXPECT_EQ(m_server->kinds(), c.m_expected);
    if (c.m_textLength == 255) {
      EXPECT_EQ(m_server->m_sent[1].m_payload, std::string(255, 'x') + std::string(1, '\0'));
    }
  }
}

TEST_F(ClipboardItems, EveryKindGoesPackedAndAppliesOnBothEnds) {
  m_manager->m_hasText = TRUE;
  m_manager->m_text = "hello";
  m_manager->m_image = makeImage(3, 2);
  m_manager->m_customFormat = "text/html";
  m_manager->m_custom = "<b>hi</b>";
  m_manager->m_files.pushBack(entry("docs", 0, true, "/srv/docs"));
  m_manager->m_files.pushBack(entry("docs\\a.txt", 5, false, "/srv/docs/a.txt"));
  zor_sendClipboardUpdate(m_server, m_manager, m_server->m_state);
  const std::vector<std::string> kinds = m_server->kinds();
  ASSERT_EQ(kinds.size(), 6u);
  EXPECT_EQ(kinds[1], "STRING raw 6");
  EXPECT_EQ(kinds[2].substr(0, 10), "IMAGE zip ");
  EXPECT_EQ(kinds[3], "CUSTOM zip 9");
  EXPECT_EQ(kinds[4].substr(0, 14), "FILE_LIST zip ");
  // The offered files resolve, written either way, and nothing else does.
  String source;
  EXPECT_TRUE(m_server->resolveClipboardFileSourcePath(String("docs/a.txt"), source));
  EXPECT_EQ(std::string(source.getData()), "/srv/docs/a.txt");
  EXPECT_FALSE(m_server->resolveClipboardFileSourcePath(String("docs/../../etc/passwd"), source));
  EXPECT_EQ(source.getLength(), 0u);

  // The viewer end hands each to its callback, in order.
  LoopbackConnection* viewer = new LoopbackConnection();
  viewer->m_onBegin = &onBegin;
  viewer->m_onString = &onString;
  viewer->m_onImage = &onImage;
  viewer->m_onCustom = &onCustom;
  viewer->m_onFileList = &onFiles;
  viewer->m_onEnd = &onEnd;
  auto* viewerChannel = make<IClientClipboardRemoteChannel>("ClientClipboardRemoteChannel");
  ASSERT_TRUE(viewerChannel->start(viewer));
  deliver(viewerChannel, m_server->m_sent);
  EXPECT_EQ(g_viewerCalls, (std::vector<std::string>{"begin", "string hello", "image 3x2", "custom text/html <b>hi</b>",
                                                     "files docs|D|0\ndocs\\a.txt|F|5\n", "end"}));
  viewerChannel->release();
  viewer->release();

  // The server end applies them to its clipboard, which it clears first.
  FakeClipboardManager* target = new FakeClipboardManager();
  FakeServerConnection* receiving = new FakeServerConnection();
  receiving->m_manager = target;
  ASSERT_TRUE(m_serverChannel->start(receiving));
  deliver(m_serverChannel, m_server->m_sent);
  EXPECT_EQ(target->m_calls, (std::vector<std::string>{"clear", "string hello", "image 3x2",
                                                       "custom text/html <b>hi</b>",
                                                       "files docs|D|0\ndocs\\a.txt|F|5\n"}));
  EXPECT_FALSE(receiving->isClipboardUpdateLocked());
  receiving->release();
  target->release();
}

TEST_F(ClipboardItems, WhatCannotBeUnpackedOrLoadedIsDroppedWithAWarning) {
  ASSERT_TRUE(m_serverChannel->start(m_server));
  struct Case {
    const char* m_what;
    ClipboardDataTypeEnum m_type;
    const char* m_compression;
    uint32_t m_size;
    std::string m_payload;
    const char* m_warning;
  };
  Array<unsigned char> packedObject;
  auto* notAnImage = make<IItemEndClipboardRemoteMessage>("ItemEndClipboardRemoteMessage");
  ASSERT_TRUE(zor_saveToData(notAnImage, packedObject, String("zmg"), FALSE, String()));
  notAnImage->release();
  const std::string otherObject(reinterpret_cast<const char*>(packedObject.getData()), packedObject.getSize());
  const Case cases[] = {
      {"damaged zip", ClipboardDataTypeEnum::STRING, "zip", 5, "abcd", "Unable to unpack clipboard data with zip"},
      {"unknown compressor", ClipboardDataTypeEnum::STRING, "brotli", 5, "abcd", "Unable to unpack clipboard data"},
      {"above the message bound", ClipboardDataTypeEnum::CUSTOM, "zip", 0xFFFFFFFFu, "abcd",
       "Unable to unpack clipboard data of 4294967295 bytes"},
      {"image of another class", ClipboardDataTypeEnum::IMAGE, "", 0, otherObject, "Unable to load image from data"},
      {"no type", ClipboardDataTypeEnum::NONE, "", 0, "x", "Unsupported clipboard data format:0"},
      {"bad file list", ClipboardDataTypeEnum::FILE_LIST, "", 0, "garbage", "Unable to deserialize clipboard file list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_what);
    auto* update = make<IDataUpdateClipboardRemoteMessage>("DataUpdateClipboardRemoteMessage");
    update->setDataType(c.m_type);
    update->setCompressionFormat(String(c.m_compression));
    update->setUncompressedSize(c.m_size);
    DataMessage* data = new DataMessage();
    data->setPayload(c.m_payload.size(), c.m_payload.data());
    const std::string log = zor_core_test::captureStdout([&] { EXPECT_TRUE(m_serverChannel->handleMessage(update, data)); });
    EXPECT_NE(log.find(c.m_warning), std::string::npos) << log;
    data->release();
    update->release();
  }
  EXPECT_TRUE(m_manager->m_calls.empty());
}

TEST_F(ClipboardItems, TheServerHoldsItsOwnChangesBackWhileTheViewersItemIsAppliedOrItDoesNotOwnTheSession) {
  ASSERT_TRUE(m_serverChannel->start(m_server));
  m_manager->m_hasText = TRUE;
  m_manager->m_text = "mine";
  auto* begin = make<IItemBeginClipboardRemoteMessage>("ItemBeginClipboardRemoteMessage");
  auto* end = make<IItemEndClipboardRemoteMessage>("ItemEndClipboardRemoteMessage");
  EXPECT_TRUE(m_serverChannel->handleMessage(begin, nullptr));
  zor_sendClipboardUpdate(m_server, m_manager, m_server->m_state);
  EXPECT_TRUE(m_server->m_sent.empty());
  EXPECT_TRUE(m_serverChannel->handleMessage(end, nullptr));
  // An end without its begin does not go below nothing.
  EXPECT_TRUE(m_serverChannel->handleMessage(end, nullptr));
  EXPECT_FALSE(m_server->isClipboardUpdateLocked());
  m_server->m_owner = FALSE;
  zor_sendClipboardUpdate(m_server, m_manager, m_server->m_state);
  EXPECT_TRUE(m_server->m_sent.empty());
  m_server->m_owner = TRUE;
  zor_sendClipboardUpdate(m_server, m_manager, m_server->m_state);
  EXPECT_EQ(m_server->m_sent.size(), 3u);
  begin->release();
  end->release();
}

TEST_F(ClipboardItems, OnDisplayTypeFourAFileListSentWithinFiveSecondsIsAnEchoAndLaterApplies) {
  m_manager->m_type = static_cast<SystemDisplayTypeEnum>(4);
  ASSERT_TRUE(m_serverChannel->start(m_server));
  List<ClipboardFileDescriptor> files;
  files.pushBack(entry("a.txt", 3, false, ""));
  Array<unsigned char> document;
  ASSERT_TRUE(zor_serializeClipboardFileList(files, document));
  Array<unsigned char> packed;
  String compression;
  ASSERT_TRUE(zor_packClipboardData(ClipboardDataTypeEnum::FILE_LIST, document.getData(), document.getSize(), packed,
                                    compression));
  auto* update = make<IDataUpdateClipboardRemoteMessage>("DataUpdateClipboardRemoteMessage");
  update->setDataType(ClipboardDataTypeEnum::FILE_LIST);
  update->setCompressionFormat(compression);
  update->setUncompressedSize(static_cast<uint32_t>(document.getSize()));
  DataMessage* data = new DataMessage();
  data->setPayload(packed.getSize(), packed.getData());
  const String signature = zor_buildClipboardFileListSignature(files);
  const uint64_t now = static_cast<uint64_t>(zor_getCurrentTime());
  m_server->m_state.recordSentSignature(signature, now - 3000000000ull);
  EXPECT_TRUE(m_serverChannel->handleMessage(update, data));
  EXPECT_TRUE(m_manager->m_calls.empty());
  m_server->m_state.recordSentSignature(signature, now - 6000000000ull);
  EXPECT_TRUE(m_serverChannel->handleMessage(update, data));
  EXPECT_EQ(m_manager->m_calls, std::vector<std::string>{"files a.txt|F|3\n"});
  // Display type 4 does not clear at an item's begin.
  auto* begin = make<IItemBeginClipboardRemoteMessage>("ItemBeginClipboardRemoteMessage");
  EXPECT_TRUE(m_serverChannel->handleMessage(begin, nullptr));
  EXPECT_EQ(m_manager->m_calls.size(), 1u);
  begin->release();
  data->release();
  update->release();
}

TEST_F(ClipboardItems, OnDisplayTypeFourThreeQuickChangesLeadToOneDelayedCaptureOfTheNewestList) {
  m_manager->m_type = static_cast<SystemDisplayTypeEnum>(4);
  m_manager->m_files.pushBack(entry("a.txt", 3, false, "/srv/a.txt"));
  for (int i = 0; i < 3; ++i) {
    zor_captureClipboardUpdate(m_server, m_manager, m_server->m_state);
  }
  EXPECT_EQ(m_server->sentCount(), 0u);
  ASSERT_TRUE(zor_file_test::waitFor([&] { return m_server->sentCount() >= 3; }, 10));
  // The two older generations were abandoned; the list was new, so it went at the first look.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  std::vector<std::string> kinds;
  {
    std::lock_guard<std::mutex> guard(m_server->m_mutex);
    kinds = m_server->kinds();
  }
  ASSERT_EQ(kinds.size(), 3u);
  EXPECT_EQ(kinds[1].substr(0, 14), "FILE_LIST zip ");
  EXPECT_EQ(m_server->m_state.getGeneration(), 3u);
}

}  // namespace zor_clipboard_channels_test
