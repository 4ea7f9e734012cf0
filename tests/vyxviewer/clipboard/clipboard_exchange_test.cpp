// The clipboard exchange on a viewer with a recording connection. Both ways run over the system's
// X11 clipboard manager on an X server of the test's own, with xclip as the other local client:
// what xclip offers goes out as one item with the bytes the server's channel reads, and what the
// server sends is what xclip then reads. The rules that need a clipboard saying exactly what a
// case wants (the path map, the gates, the item depth and the file-list wait) run over a scripted
// clipboard.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "apps/vyxviewer/clipboard/clipboard_exchange.h"
#include "apps/vyxviewer/process/viewer.h"
#include "vyxviewer/clipboard/clipboard_connection.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/containers/array.h"
#include "zor_common/os/time.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_clipboard_manager.h"
#include "zor_common/system/i_system_display.h"
#include "zor_picture/picture_module.h"
#include "zor_remote/messages/clipboard_remote_messages.h"
#include "zor_remote/remote_module.h"
#include "zor_system/system_test_support.h"
#include "zor_system/x11/clipboard_test_support.h"
#include "zor_system/x11_test_display.h"

// The picture module carries the decoder's code; only its declarations are needed here.
#include <stb/stb_image.h>

namespace vyx_clipboard_test {

using namespace zor;
using zor_system_test::waitFor;

const char* const kBegin = "ItemBeginClipboardRemoteMessage";
const char* const kEnd = "ItemEndClipboardRemoteMessage";
const std::string kText = std::string("DataUpdateClipboardRemoteMessage:1");
const std::string kImage = std::string("DataUpdateClipboardRemoteMessage:2");
const std::string kCustom = std::string("DataUpdateClipboardRemoteMessage:3");
const std::string kFiles = std::string("DataUpdateClipboardRemoteMessage:4");

std::vector<uint8_t> bytesOf(const std::string& p_text, bool p_terminated) {
  std::vector<uint8_t> bytes(p_text.begin(), p_text.end());
  if (p_terminated) {
    bytes.push_back(0);
  }
  return bytes;
}

ClipboardFileDescriptor descriptor(const char* p_relative, const char* p_local, uint64_t p_size = 1) {
  ClipboardFileDescriptor file;
  file.m_relativePath = String(p_relative);
  file.m_sourcePath = String(p_local);
  file.m_size = p_size;
  return file;
}

std::string resolve(const char* p_relative) {
  String local("stale");
  if (!vyx::connectionEventGetClipboardFilePath(nullptr, String(p_relative), local)) {
    EXPECT_EQ(local.getLength(), 0u) << p_relative;
    return "-";
  }
  return local.getData();
}

// A clipboard that offers what the case put in it and keeps what the viewer wrote.
class ScriptedClipboard : public zor_core_test::RecordingFake<IClipboardManager> {
 public:
  bool_t clearClipboard() override {
    ++m_clears;
    return TRUE;
  }
  bool_t isStringAvailableFromClipboard() const override { return m_text.empty() ? FALSE : TRUE; }
  bool_t getStringFromClipboard(String& p_text) const override {
    p_text = String(m_text.c_str());
    return TRUE;
  }
  bool_t setStringToClipboard(const String& p_text) override {
    m_written.push_back(p_text.getData());
    return TRUE;
  }
  bool_t isImageAvailableFromClipboard() const override { return FALSE; }
  bool_t getAvailableCustomFormatsFromClipboard(List<String>& p_formats) const override {
    for (const auto& entry : m_custom) {
      p_formats.pushBack(String(entry.first.c_str()));
    }
    return TRUE;
  }
  bool_t isCustomDataAvailableFromClipboard(const String&) const override { return TRUE; }
  bool_t getCustomDataFromClipboard(const String& p_format, Array<unsigned char>& p_data) const override {
    for (const auto& entry : m_custom) {
      if (entry.first == p_format.getData()) {
        p_data.pushBackRange(reinterpret_cast<const unsigned char*>(entry.second.data()), entry.second.size());
      }
    }
    return TRUE;
  }
  bool_t isFileListAvailableFromClipboard() const override { return m_offerFiles ? TRUE : FALSE; }
  bool_t getFileListFromClipboard(List<ClipboardFileDescriptor>& p_files) const override {
    for (const ClipboardFileDescriptor& file : m_files) {
      p_files.pushBack(file);
    }
    return TRUE;
  }
  bool_t setFileListToClipboard(const List<ClipboardFileDescriptor>&) override {
    ++m_fileListsWritten;
    return m_acceptFileLists ? TRUE : FALSE;
  }

  std::string m_text;
  std::vector<std::pair<std::string, std::string>> m_custom;
  bool m_offerFiles = false;
  std::vector<ClipboardFileDescriptor> m_files;
  bool m_acceptFileLists = true;
  int m_clears = 0;
  int m_fileListsWritten = 0;
  std::vector<std::string> m_written;
};

// The test's clock, in nanoseconds.
std::atomic<int64_t> g_now{0};
int64_t readClock() { return g_now.load(); }

// A viewer on the running page with the recording connection in its slot. The pages are only
// compared by the exchange, so two tags stand for them.
class ClipboardExchangeTest : public zor_system_test::InitializedSystem {
 protected:
  void SetUp() override {
    InitializedSystem::SetUp();
    ASSERT_TRUE(pictureInitialize(m_appData));
    ASSERT_TRUE(remoteInitialize(m_appData));
    m_viewer = std::make_unique<vyx::Viewer>();
    vyx::Viewer::setCurrent(m_viewer.get());
    m_connection = new ClipboardConnection();
    m_connection->addRef();
    m_viewer->setConnection(m_connection);
    showPage(3);
  }
  void TearDown() override {
    if (m_viewer != nullptr) {
      for (IGuiPage<float>*& page : m_viewer->m_guiPages) {
        page = nullptr;
      }
      m_viewer->m_currentGuiPage = nullptr;
      m_viewer->m_taskQueue.clear();
      m_viewer->releaseAll();
      m_viewer.reset();
    }
    vyx::Viewer::setCurrent(nullptr);
    if (m_connection != nullptr) {
      m_connection->release();
    }
    zor_setCurrentTimeSource(nullptr);
    InitializedSystem::TearDown();
  }

  void showPage(int p_index) {
    for (int i = 0; i < 4; ++i) {
      m_viewer->m_guiPages[i] = reinterpret_cast<IGuiPage<float>*>(&m_pageTags[i]);
    }
    m_viewer->m_currentGuiPage = p_index >= 0 ? m_viewer->m_guiPages[p_index] : nullptr;
  }
  // The scripted clipboard, lent to the viewer (which releases it).
  ScriptedClipboard* useScriptedClipboard() {
    ScriptedClipboard* clipboard = new ScriptedClipboard();
    m_viewer->m_clipboardManager = clipboard;
    return clipboard;
  }
  // Runs the viewer's tasks, as the main loop does, until p_done holds (at most p_ms).
  template <typename F>
  bool runTasksUntil(int p_ms, F p_done) {
    return waitFor(p_ms, [&] {
      m_viewer->m_taskQueue.flushAll(5);
      return p_done();
    });
  }
  uint32_t depth() { return m_viewer->m_remoteClipboardItemDepth.get(); }

  std::unique_ptr<vyx::Viewer> m_viewer;
  ClipboardConnection* m_connection = nullptr;
  char m_pageTags[4] = {};
};

// ---- Over the X11 clipboard manager -------------------------------------------------------------

class X11ClipboardExchangeTest : public ClipboardExchangeTest, protected zor_system_test::X11TestDisplay {
 protected:
  void SetUp() override {
    ClipboardExchangeTest::SetUp();
    char home[] = "/tmp/vyx_clipboard_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(home));
    m_home = home;
    m_appData->m_userDataDirectory = String((m_home + "/").c_str());
    ASSERT_NO_FATAL_FAILURE(startX11());
    setenv("DISPLAY", m_server->getDisplay().c_str(), 1);
    IClipboardManager* manager = m_display->createClipboardManager();
    ASSERT_NE(nullptr, manager);
    m_viewer->m_clipboardManager = manager;
    manager->setUserData(m_connection);
    ASSERT_TRUE(manager->start());
  }
  void TearDown() override {
    m_owner.stop();
    ClipboardExchangeTest::TearDown();
    stopX11();
    unsetenv("DISPLAY");
    EXPECT_EQ(0, system(("rm -rf '" + m_home + "'").c_str()));
  }

  // xclip owns CLIPBOARD with p_bytes under p_target.
  void offer(const std::string& p_target, const std::string& p_bytes) {
    const std::string file = m_home + "/offer" + std::to_string(m_offers++);
    std::ofstream(file, std::ios::binary) << p_bytes;
    ASSERT_TRUE(zor_system_test::offerWithXclip(m_owner, m_server->getDisplay(), p_target, file));
  }
  std::string readWithXclip(const std::string& p_target) {
    return zor_system_test::readXClientOutput({"xclip", "-selection", "clipboard", "-t", p_target, "-o"},
                                              m_server->getDisplay());
  }
  // The item the local clipboard makes now.
  std::vector<SentMessage> sendLocalClipboard() {
    m_connection->forget();
    vyx::clientEventClipboardUpdate(m_viewer->m_clipboardManager);
    return m_connection->records();
  }
  // The server's item of p_messages, handed over as the connection does, then applied.
  template <typename F>
  void receiveItem(F p_messages) {
    EXPECT_TRUE(vyx::connectionEventBeginClipboardItem(m_connection));
    p_messages();
    EXPECT_TRUE(vyx::connectionEventEndClipboardItem(m_connection));
    EXPECT_TRUE(runTasksUntil(20000, [&] { return depth() == 0; }));
  }

  std::string m_home;
  zor_system_test::TestProcess m_owner;
  int m_offers = 0;
};

// A text up to 256 bytes with its zero goes as it is, a longer one zip-compressed; the server's
// reading gives the text back either way.
TEST_F(X11ClipboardExchangeTest, LocalTextGoesOutAsOneItemRawUpTo256BytesElseZipped) {
  struct Case {
    size_t characters;
    const char* compression;
  } cases[] = {{1, ""}, {255, ""}, {256, "zip"}, {5000, "zip"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.characters);
    std::string text;
    for (size_t i = 0; i < c.characters; ++i) {
      text.push_back(static_cast<char>('a' + i % 26));
    }
    ASSERT_NO_FATAL_FAILURE(offer("UTF8_STRING", text));
    IClipboardManager* manager = m_viewer->m_clipboardManager;
    ASSERT_TRUE(waitFor(5000, [&] {
      String read;
      return manager->getStringFromClipboard(read) && std::string(read.getData()) == text;
    }));
    const std::vector<SentMessage> sent = sendLocalClipboard();
    EXPECT_EQ(m_connection->shape(), (std::vector<std::string>{kBegin, kText, kEnd}));
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1].m_compression, c.compression);
    EXPECT_EQ(sent[1].m_uncompressedSize, c.characters + 1);
    EXPECT_EQ(sent[1].unpacked(), bytesOf(text, true));
    if (std::string(c.compression).empty()) {
      EXPECT_EQ(sent[1].m_payload, bytesOf(text, true));
    }
  }
}

TEST_F(X11ClipboardExchangeTest, ServerTextReachesTheLocalClipboardAndIsNotSentBack) {
  m_viewer->m_clipboardManager->setEventClipboardUpdate(&vyx::clientEventClipboardUpdate);
  receiveItem(
      [&] { EXPECT_TRUE(vyx::connectionEventReceiveClipboardString(m_connection, String("from the server"))); });
  EXPECT_EQ(readWithXclip("UTF8_STRING"), "from the server");
  usleep(600000);
  EXPECT_TRUE(m_connection->records().empty()) << m_connection->shape().size();
  // A local copy afterwards goes out again.
  ASSERT_NO_FATAL_FAILURE(offer("UTF8_STRING", "local"));
  EXPECT_TRUE(waitFor(5000, [&] { return m_connection->shape().size() == 3; }));
  EXPECT_EQ(m_connection->shape(), (std::vector<std::string>{kBegin, kText, kEnd}));
}

// An image goes as the "zmg" document, zip-compressed; one from the server is offered as PNG with
// the same pixels, which an independent decoder reads.
TEST_F(X11ClipboardExchangeTest, ImagesGoBothWaysWithTheirPixels) {
  IImage* image = zor_createObject<IImage>();
  image->init(5, 3, 0, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  for (uint32_t y = 0; y < 3; ++y) {
    for (uint32_t x = 0; x < 20; ++x) {
      image->getData()[y * image->getPitch() + x] = static_cast<uint8_t>(x % 4 == 3 ? 255 : 37 * x + 11 * y);
    }
  }
  receiveItem([&] { EXPECT_TRUE(vyx::connectionEventReceiveClipboardImage(m_connection, image)); });
  const std::string png = readWithXclip("image/png");
  int width = 0;
  int height = 0;
  int channels = 0;
  unsigned char* decoded = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(png.data()),
                                                 static_cast<int>(png.size()), &width, &height, &channels, 4);
  ASSERT_NE(decoded, nullptr) << png.size();
  EXPECT_EQ(width, 5);
  EXPECT_EQ(height, 3);
  std::vector<uint8_t> rgba(decoded, decoded + 5 * 3 * 4);
  stbi_image_free(decoded);
  std::vector<uint8_t> expected;
  for (uint32_t y = 0; y < 3; ++y) {
    const uint8_t* row = image->getData() + y * image->getPitch();
    expected.insert(expected.end(), row, row + 20);
  }
  EXPECT_EQ(rgba, expected);

  ASSERT_NO_FATAL_FAILURE(offer("image/png", png));
  const std::vector<SentMessage> sent = sendLocalClipboard();
  ASSERT_EQ(m_connection->shape(), (std::vector<std::string>{kBegin, kImage, kEnd}));
  EXPECT_EQ(sent[1].m_compression, "zip");
  const std::vector<uint8_t> document = sent[1].unpacked();
  EXPECT_EQ(document.size(), sent[1].m_uncompressedSize);
  Array<unsigned char> bytes;
  bytes.pushBackRange(document.data(), document.size());
  IObject* loaded = zor_loadFromData(bytes, String("zmg"), String());
  IImage* received = dynamic_cast<IImage*>(loaded);
  ASSERT_NE(received, nullptr);
  EXPECT_TRUE(zor_system_test::bgraPixels(received) == zor_system_test::bgraPixels(image));
  loaded->release();
  image->release();
}

// A local list goes as the server's file-list document, and the server may then fetch exactly
// its files; a list from the server is fetched into the cache, owner-only, and offered.
TEST_F(X11ClipboardExchangeTest, FileListsGoBothWaysAndOnlyOfferedFilesResolve) {
  const std::string local = m_home + "/notes.txt";
  std::ofstream(local, std::ios::binary) << "alpha";
  ASSERT_NO_FATAL_FAILURE(offer("text/uri-list", "file://" + local + "\r\n"));
  const std::vector<SentMessage> sent = sendLocalClipboard();
  ASSERT_EQ(m_connection->shape(), (std::vector<std::string>{kBegin, kFiles, kEnd}));
  const std::vector<uint8_t> document = sent[2 - 1].unpacked();
  List<ClipboardFileDescriptor> files;
  ASSERT_TRUE(zor_deserializeClipboardFileList(document.data(), document.size(), files));
  ASSERT_EQ(files.getSize(), 1u);
  EXPECT_STREQ(files.frontConst().m_relativePath.getData(), "notes.txt");
  EXPECT_EQ(files.frontConst().m_size, 5u);
  EXPECT_EQ(files.frontConst().m_sourcePath.getLength(), 0u);
  EXPECT_EQ(resolve("notes.txt"), local);
  EXPECT_EQ(resolve("other.txt"), "-");
  EXPECT_EQ(resolve("../notes.txt"), "-");

  m_connection->m_serverFiles["report.txt"] = "from the server";
  List<ClipboardFileDescriptor>* remote = new List<ClipboardFileDescriptor>();
  remote->pushBack(descriptor("report.txt", "", 15));
  receiveItem([&] { EXPECT_TRUE(vyx::connectionEventReceiveClipboardFileList(m_connection, remote)); });
  remote->release();
  EXPECT_EQ(m_connection->m_fetches, (std::vector<std::string>{"report.txt"}));
  const std::string uris = readWithXclip("text/uri-list");
  const size_t start = uris.find("file://");
  ASSERT_NE(start, std::string::npos) << uris;
  const std::string path = uris.substr(start + 7, uris.find_first_of("\r\n", start) - start - 7);
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "from the server");
  struct stat status {};
  ASSERT_EQ(stat(path.c_str(), &status), 0) << path;
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

// ---- Over the scripted clipboard ----------------------------------------------------------------

// Only a connected viewer on the running page, outside a server item, sends; every kind the
// clipboard offers goes in one item, text first, an empty custom format left out.
TEST_F(ClipboardExchangeTest, TheLocalClipboardGoesOutOnlyWhenItMay) {
  ScriptedClipboard* clipboard = useScriptedClipboard();
  clipboard->m_text = "t";
  clipboard->m_custom = {{"application/x-one", "1"}, {"application/x-empty", ""}, {"application/x-two", "22"}};
  struct Case {
    const char* name;
    int page;
    bool connected;
    uint32_t depth;
    bool sends;
  } cases[] = {{"running page", 3, true, 0, true},
               {"host page", 0, true, 0, false},
               {"wait page", 2, true, 0, false},
               {"no page", -1, true, 0, false},
               {"not connected", 3, false, 0, false},
               {"server item under way", 3, true, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    showPage(c.page);
    m_connection->m_connected = c.connected;
    m_viewer->m_remoteClipboardItemDepth.exchange(c.depth);
    m_connection->forget();
    vyx::clientEventClipboardUpdate(clipboard);
    if (!c.sends) {
      EXPECT_TRUE(m_connection->records().empty());
      continue;
    }
    ASSERT_EQ(m_connection->shape(), (std::vector<std::string>{kBegin, kText, kCustom, kCustom, kEnd}));
    const std::vector<SentMessage> sent = m_connection->records();
    EXPECT_EQ(sent[2].m_customFormat, "application/x-one");
    EXPECT_EQ(sent[2].m_compression, "zip");
    EXPECT_EQ(sent[2].unpacked(), bytesOf("1", false));
    EXPECT_EQ(sent[3].m_customFormat, "application/x-two");
    EXPECT_EQ(sent[3].m_uncompressedSize, 2u);
  }
  m_viewer->m_remoteClipboardItemDepth.exchange(0);
  m_viewer->setConnection(nullptr);
  vyx::clientEventClipboardUpdate(clipboard);
}

// The files the server may fetch are those of the last list with local paths: a list without any
// keeps them, an empty list drops them; paths match as the list named them, after normalising.
TEST_F(ClipboardExchangeTest, AFetchResolvesOnlyAPathOfTheLastLocalList) {
  ScriptedClipboard* clipboard = useScriptedClipboard();
  clipboard->m_offerFiles = true;
  struct Step {
    std::vector<ClipboardFileDescriptor> files;
    std::vector<std::pair<const char*, const char*>> resolved;
  } steps[] = {
      {{descriptor("a.txt", "/l/a.txt"), descriptor("dir", "/l/dir"), descriptor("dir/b.txt", "/l/dir/b.txt")},
       {{"a.txt", "/l/a.txt"}, {"dir/", "/l/dir"}, {"dir\\b.txt", "/l/dir/b.txt"}, {"c.txt", "-"}, {"", "-"}}},
      {{descriptor("c.txt", "/l/c.txt")}, {{"c.txt", "/l/c.txt"}, {"a.txt", "-"}, {"dir/b.txt", "-"}}},
      {{descriptor("d.txt", "")}, {{"c.txt", "/l/c.txt"}, {"d.txt", "-"}}},
      {{}, {{"c.txt", "-"}}},
  };
  int index = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(index++);
    clipboard->m_files = step.files;
    m_connection->forget();
    vyx::clientEventClipboardUpdate(clipboard);
    EXPECT_EQ(m_connection->shape(), (std::vector<std::string>{kBegin, kFiles, kEnd}));
    for (const auto& lookup : step.resolved) {
      EXPECT_EQ(resolve(lookup.first), lookup.second) << lookup.first;
    }
  }
}

// The server's messages reach the local clipboard on the main thread only; the depth follows
// begins and ends, never below 0, and a reset (a connection's end or start) brings it to 0.
TEST_F(ClipboardExchangeTest, TheItemDepthNeverUnderflowsAndIsZeroAfterAReset) {
  ScriptedClipboard* clipboard = useScriptedClipboard();
  EXPECT_TRUE(vyx::connectionEventBeginClipboardItem(m_connection));
  EXPECT_TRUE(vyx::connectionEventReceiveClipboardString(m_connection, String("x")));
  EXPECT_TRUE(clipboard->m_written.empty());
  EXPECT_EQ(depth(), 0u);
  m_viewer->m_taskQueue.flushAll(100);
  EXPECT_EQ(depth(), 1u);
  EXPECT_EQ(clipboard->m_clears, 1);
  EXPECT_EQ(clipboard->m_written, (std::vector<std::string>{"x"}));
  // Cut off: no end comes; the connection goes.
  vyx::resetClipboardExchange(*m_viewer);
  EXPECT_EQ(depth(), 0u);
  clipboard->m_text = "after";
  vyx::clientEventClipboardUpdate(clipboard);
  EXPECT_EQ(m_connection->shape(), (std::vector<std::string>{kBegin, kText, kEnd}));
  // Ends without begins change nothing.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(vyx::connectionEventEndClipboardItem(m_connection));
  }
  m_viewer->m_taskQueue.flushAll(100);
  EXPECT_EQ(depth(), 0u);
  // Overlapping items.
  vyx::connectionEventBeginClipboardItem(m_connection);
  vyx::connectionEventBeginClipboardItem(m_connection);
  vyx::connectionEventEndClipboardItem(m_connection);
  m_viewer->m_taskQueue.flushAll(100);
  EXPECT_EQ(depth(), 1u);
  vyx::connectionEventEndClipboardItem(m_connection);
  m_viewer->m_taskQueue.flushAll(100);
  EXPECT_EQ(depth(), 0u);
}

TEST_F(ClipboardExchangeTest, WithoutAClipboardManagerTheServerItemIsDropped) {
  vyx::connectionEventBeginClipboardItem(m_connection);
  vyx::connectionEventReceiveClipboardString(m_connection, String("x"));
  List<ClipboardFileDescriptor>* files = new List<ClipboardFileDescriptor>();
  files->pushBack(descriptor("a", ""));
  vyx::connectionEventReceiveClipboardFileList(m_connection, files);
  files->release();
  vyx::connectionEventEndClipboardItem(m_connection);
  m_viewer->m_taskQueue.flushAll(100);
  m_viewer->m_taskQueue.flushAll(100);
  EXPECT_EQ(depth(), 0u);
  EXPECT_EQ(m_viewer->m_remoteFileListPending.get(), 0u);
}

// The end of an item with a file list waits, polling, until the clipboard offers the list or 35 s
// have passed since it arrived; a list the clipboard refused is not waited for.
TEST_F(ClipboardExchangeTest, AFileListItemEndsWhenTheListIsOfferedOrAfter35Seconds) {
  ScriptedClipboard* clipboard = useScriptedClipboard();
  g_now = 1000000000000LL;
  zor_setCurrentTimeSource(&readClock);
  const auto receiveList = [&] {
    vyx::connectionEventBeginClipboardItem(m_connection);
    List<ClipboardFileDescriptor>* files = new List<ClipboardFileDescriptor>();
    files->pushBack(descriptor("a", ""));
    vyx::connectionEventReceiveClipboardFileList(m_connection, files);
    files->release();
    vyx::connectionEventEndClipboardItem(m_connection);
    m_viewer->m_taskQueue.flushAll(100);
  };

  receiveList();
  EXPECT_EQ(clipboard->m_fileListsWritten, 1);
  EXPECT_EQ(depth(), 1u);
  g_now += 34900000000LL;
  EXPECT_FALSE(runTasksUntil(400, [&] { return depth() == 0; }));
  g_now += 100000000LL;
  EXPECT_TRUE(runTasksUntil(5000, [&] { return depth() == 0; }));
  EXPECT_EQ(m_viewer->m_remoteFileListPending.get(), 0u);
  EXPECT_EQ(m_viewer->m_remoteFileListDeadline.get(), 0u);

  receiveList();
  EXPECT_EQ(depth(), 1u);
  clipboard->m_offerFiles = true;
  g_now += 100000000LL;
  EXPECT_TRUE(runTasksUntil(5000, [&] { return depth() == 0; }));

  clipboard->m_acceptFileLists = false;
  clipboard->m_offerFiles = false;
  receiveList();
  EXPECT_EQ(depth(), 0u);
}

// The viewer's file-list document is the one the server's reader takes, appended to what the
// buffer held.
TEST_F(ClipboardExchangeTest, TheFileListDocumentReadsBackOnTheServerSide) {
  List<ClipboardFileDescriptor> files;
  ClipboardFileDescriptor directory = descriptor("dir", "/local/dir", 0);
  directory.m_directory = TRUE;
  files.pushBack(directory);
  files.pushBack(descriptor("dir/b.txt", "/local/dir/b.txt", 7));
  Array<unsigned char> bytes;
  bytes.pushBack(0xAB);
  ASSERT_TRUE(vyx::serializeClipboardFileList(files, bytes));
  ASSERT_GT(bytes.getSize(), 1u);
  EXPECT_EQ(bytes[0], 0xAB);
  List<ClipboardFileDescriptor> read;
  ASSERT_TRUE(zor_deserializeClipboardFileList(bytes.getData() + 1, bytes.getSize() - 1, read));
  EXPECT_EQ(zor_buildClipboardFileListSignature(read).getData(), std::string("dir|D|0\ndir/b.txt|F|7\n"));
  EXPECT_EQ(read.frontConst().m_sourcePath.getLength(), 0u);
  Array<unsigned char> empty;
  ASSERT_TRUE(vyx::serializeClipboardFileList(List<ClipboardFileDescriptor>(), empty));
  read.pushBack(directory);
  ASSERT_TRUE(zor_deserializeClipboardFileList(empty.getData(), empty.getSize(), read));
  EXPECT_TRUE(read.isEmpty());
}

}  // namespace vyx_clipboard_test
