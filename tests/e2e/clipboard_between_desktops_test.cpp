// The clipboard end to end between two desktops: the server side in a child process on one Xvfb,
// with the clipboard manager its connection starts on that display, and a viewer connection in
// this process over TLS on loopback, wired to a clipboard manager on a second Xvfb the way the
// viewer program wires it. What xclip copies on one desktop pastes with xclip on the other: text,
// an image, and a file list whose files are fetched into the pasting side's cache first. A peer's
// file list whose paths leave the cache, and fetches of files the server never offered, are
// refused.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "e2e/clipboard_support.h"
#include "e2e/road_support.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_input_clipboard_file_remote_messages.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/import_export_registry.h"
#include "zor_common/system/clipboard_file_descriptor.h"
#include "zor_common/system/i_clipboard_manager.h"
#include "zor_remote/connections/clipboard_transfer.h"
#include "zor_remote/messages/clipboard_remote_messages.h"
#include "zor_system/system_test_support.h"
#include "zor_system/x11/clipboard_test_support.h"

namespace zor_clipboard_between_desktops_test {

using namespace zor;
using e2e_clipboard::CopiedTree;
using e2e_clipboard::pasteUntil;
using zor_road::pollFor;
using zor_system_test::bgraPixels;

// ---- The viewer program's half of the exchange ----

// What the viewer keeps: the connection once it runs, the depth of server items being applied (no
// local change is sent meanwhile), and the local path of each entry of the last file list it sent,
// by relative path, for the server's fetches.
struct ViewerClipboard {
  IClipboardManager* m_manager = nullptr;
  std::atomic<IClientToServerRemoteConnection*> m_connection{nullptr};
  std::atomic<int> m_remoteItemDepth{0};
  std::mutex m_pathsMutex;
  std::map<std::string, std::string> m_localPaths;
};

ViewerClipboard* g_viewer = nullptr;

void sendMarker(IClientToServerRemoteConnection* p_connection, const GUID_t& p_classGUID) {
  IRemoteMessage* marker = zor_createObjectAs<IRemoteMessage>(p_classGUID, FALSE);
  ASSERT_NE(marker, nullptr);
  (void)p_connection->sendMessageAsync(marker, nullptr);
  marker->release();
}

void sendUpdate(IClientToServerRemoteConnection* p_connection, ClipboardDataTypeEnum p_type, const String& p_format,
                const void* p_data, size_t p_size) {
  Array<unsigned char> payload;
  String compression;
  ASSERT_TRUE(zor_packClipboardData(p_type, p_data, p_size, payload, compression));
  auto* update = zor_createObjectAs<IDataUpdateClipboardRemoteMessage>(
      ZOR_DATA_UPDATE_CLIPBOARD_REMOTE_MESSAGE_CLASS_GUID, FALSE);
  ASSERT_NE(update, nullptr);
  update->setDataType(p_type);
  update->setCustomDataFormat(p_format);
  update->setCompressionFormat(compression);
  update->setUncompressedSize(static_cast<uint32_t>(p_size));
  (void)p_connection->sendMessageAsync(update, &payload);
  update->release();
}

void sendFileList(IClientToServerRemoteConnection* p_connection, const List<ClipboardFileDescriptor>& p_files) {
  Array<unsigned char> document;
  ASSERT_TRUE(zor_serializeClipboardFileList(p_files, document));
  sendUpdate(p_connection, ClipboardDataTypeEnum::FILE_LIST, String(), document.getData(), document.getSize());
}

// The local clipboard changed: all of it goes to the server as one item.
void onLocalClipboardUpdate(IClipboardManager* p_manager) {
  ViewerClipboard* viewer = g_viewer;
  IClientToServerRemoteConnection* connection = viewer != nullptr ? viewer->m_connection.load() : nullptr;
  if (connection == nullptr || viewer->m_remoteItemDepth != 0 || connection->getClipboardChannel() == nullptr) {
    return;
  }
  sendMarker(connection, ZOR_ITEM_BEGIN_CLIPBOARD_REMOTE_MESSAGE_CLASS_GUID);
  String text;
  if (p_manager->isStringAvailableFromClipboard() && p_manager->getStringFromClipboard(text)) {
    sendUpdate(connection, ClipboardDataTypeEnum::STRING, String(), text.getData(), text.getLength() + 1);
  }
  IImage* image = nullptr;
  if (p_manager->isImageAvailableFromClipboard() && p_manager->getImageFromClipboard(image) && image != nullptr) {
    Array<unsigned char> saved;
    if (zor_saveToData(image, saved, String("zmg"), FALSE, String())) {
      sendUpdate(connection, ClipboardDataTypeEnum::IMAGE, String(), saved.getData(), saved.getSize());
    }
    image->release();
  }
  List<String> formats;
  if (p_manager->getAvailableCustomFormatsFromClipboard(formats)) {
    for (auto it = formats.beginConst(); it != formats.endConst(); ++it) {
      Array<unsigned char> data;
      if (p_manager->getCustomDataFromClipboard(*it, data) && data.getSize() != 0) {
        sendUpdate(connection, ClipboardDataTypeEnum::CUSTOM, *it, data.getData(), data.getSize());
      }
    }
  }
  List<ClipboardFileDescriptor> files;
  if (p_manager->isFileListAvailableFromClipboard() && p_manager->getFileListFromClipboard(files)) {
    std::map<std::string, std::string> paths;
    for (auto it = files.beginConst(); it != files.endConst(); ++it) {
      if (it->m_sourcePath.getLength() != 0) {
        paths[it->m_relativePath.getData()] = it->m_sourcePath.getData();
      }
    }
    if (!paths.empty()) {
      std::lock_guard<std::mutex> guard(viewer->m_pathsMutex);
      viewer->m_localPaths.swap(paths);
    }
    sendFileList(connection, files);
  }
  sendMarker(connection, ZOR_ITEM_END_CLIPBOARD_REMOTE_MESSAGE_CLASS_GUID);
}

// The server's item is applied to the local clipboard piece by piece.
bool_t onItemBegin(IClientToServerRemoteConnection*) {
  ++g_viewer->m_remoteItemDepth;
  (void)g_viewer->m_manager->clearClipboard();
  return TRUE;
}
bool_t onString(IClientToServerRemoteConnection*, const String& p_text) {
  (void)g_viewer->m_manager->setStringToClipboard(p_text);
  return TRUE;
}
bool_t onImage(IClientToServerRemoteConnection*, IImage* p_image) {
  if (p_image != nullptr) {
    (void)g_viewer->m_manager->setImageToClipboard(p_image);
  }
  return TRUE;
}
bool_t onCustomData(IClientToServerRemoteConnection*, const String& p_format, Array<unsigned char>* p_data) {
  if (p_data != nullptr) {
    (void)g_viewer->m_manager->setCustomDataToClipboard(p_format, *p_data);
  }
  return TRUE;
}
bool_t onFileList(IClientToServerRemoteConnection*, List<ClipboardFileDescriptor>* p_files) {
  if (p_files != nullptr) {
    (void)g_viewer->m_manager->setFileListToClipboard(*p_files);
  }
  return TRUE;
}
bool_t onItemEnd(IClientToServerRemoteConnection*) {
  int depth = g_viewer->m_remoteItemDepth.load();
  while (depth > 0 && !g_viewer->m_remoteItemDepth.compare_exchange_weak(depth, depth - 1)) {
  }
  return TRUE;
}
bool_t onFilePath(IClientToServerRemoteConnection*, const String& p_relativePath, String& p_localPath) {
  std::lock_guard<std::mutex> guard(g_viewer->m_pathsMutex);
  auto found = g_viewer->m_localPaths.find(p_relativePath.getData());
  p_localPath = found != g_viewer->m_localPaths.end() ? String(found->second.c_str()) : String();
  return p_localPath.getLength() != 0 ? TRUE : FALSE;
}

std::mutex g_fetchMutex;
std::vector<SendFileResponseStatusEnum> g_fetchOutcomes;
void recordFetch(IClientToServerRemoteConnection*, SendFileResponseStatusEnum p_status) {
  std::lock_guard<std::mutex> guard(g_fetchMutex);
  g_fetchOutcomes.push_back(p_status);
}

// ---- Files ----

using e2e_clipboard::readFileBytes;

void writeFile(const std::string& p_path, const std::string& p_bytes, mode_t p_mode) {
  std::ofstream(p_path, std::ios::binary) << p_bytes;
  ASSERT_EQ(chmod(p_path.c_str(), p_mode), 0) << p_path;
}

// The copied tree's larger file: a mode other than the text file's, which must not come along.
constexpr mode_t kLargeFileMode = 0640;

// ---- The two desktops ----

// How long a paste waits for what the other desktop copied.
constexpr double kPasteSeconds = 15.0;

class ClipboardBetweenDesktops : public testing::Test {
 protected:
  void SetUp() override {
    char folder[] = "/tmp/zor_clip_e2e_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    m_directory = folder;
    // The X clients and both managers run under a UTF-8 locale; the server child inherits it.
    const char* locale = getenv("LC_ALL");
    m_hadLocale = locale != nullptr;
    m_locale = locale != nullptr ? locale : "";
    setenv("LC_ALL", "C.UTF-8", 1);
    m_serverDesktop = new zor_system_test::XvfbServer();
    m_viewerDesktop = new zor_system_test::XvfbServer();
    ASSERT_FALSE(m_serverDesktop->getDisplay().empty()) << "Xvfb did not start";
    ASSERT_FALSE(m_viewerDesktop->getDisplay().empty()) << "Xvfb did not start";
    m_options.display = m_serverDesktop->getDisplay();
    m_options.transport = "OpenSSLServerTransport";
    m_options.directory = m_directory;
    m_options.clipboard = true;
    // The server child is forked before this process starts a thread of its own.
    ASSERT_TRUE(m_server.start(m_options)) << serverLog();

    m_log = fopen((m_directory + "/viewer.log").c_str(), "w");
    ASSERT_NE(m_log, nullptr);
    m_appData = zor_road::startRoadModules(m_log);
    ASSERT_NE(m_appData, nullptr);
    ASSERT_EQ(mkdir(viewerHome().c_str(), 0700), 0);
    m_appData->m_userDataDirectory = viewerHome().c_str();
    // The manager's thread opens the default display.
    setenv("DISPLAY", m_viewerDesktop->getDisplay().c_str(), 1);
    m_display = zor_createObjectAs<ISystemDisplay>(String("X11SystemDisplay"));
    ASSERT_NE(m_display, nullptr);
    ASSERT_TRUE(m_display->start(String(m_viewerDesktop->getDisplay().c_str()), FALSE));
    m_clipboard.m_manager = m_display->createClipboardManager();
    ASSERT_NE(m_clipboard.m_manager, nullptr);
    m_clipboard.m_manager->setEventClipboardUpdate(&onLocalClipboardUpdate);
    ASSERT_TRUE(m_clipboard.m_manager->start());
    g_viewer = &m_clipboard;
    {
      std::lock_guard<std::mutex> guard(g_fetchMutex);
      g_fetchOutcomes.clear();
    }

    m_viewer = new zor_road::RoadViewer(m_frames);
    const std::string connected =
        m_viewer->connect(m_options, m_server.port(), [](IClientToServerRemoteConnection* p_connection) {
          p_connection->getMutableClientSettings().m_clipboard.m_channelEnabled = 1;
          p_connection->getMutableClientSettings().m_file.m_channelEnabled = 1;
          p_connection->setEventBeginClipboardItem(&onItemBegin);
          p_connection->setEventReceiveClipboardString(&onString);
          p_connection->setEventReceiveClipboardImage(&onImage);
          p_connection->setEventReceiveClipboardCustomData(&onCustomData);
          p_connection->setEventReceiveClipboardFileList(&onFileList);
          p_connection->setEventEndClipboardItem(&onItemEnd);
          p_connection->setEventGetClipboardFilePath(&onFilePath);
        });
    ASSERT_EQ(connected, "") << serverLog();
    IClientToServerRemoteConnection* connection = m_viewer->connection();
    // The server sends its clipboard once it has told this viewer that it owns the session.
    ASSERT_TRUE(pollFor(
        [&] {
          return connection->getClipboardChannel() != nullptr && connection->getFileChannel() != nullptr &&
                 connection->hasClientOwnership();
        },
        10.0))
        << serverLog();
    // The manager fetches a peer's files through the connection it holds as user data.
    m_clipboard.m_manager->setUserData(static_cast<IObject*>(connection));
    m_clipboard.m_connection = connection;
  }

  void TearDown() override {
    m_clipboard.m_connection = nullptr;
    // The connection ends first, and with it any fetch the manager waits for; then the manager's
    // threads, which may call into the connection, are joined.
    if (m_viewer != nullptr) {
      m_viewer->disconnect();
    }
    if (m_clipboard.m_manager != nullptr) {
      m_clipboard.m_manager->setUserData(nullptr);
      m_clipboard.m_manager->release();
      m_clipboard.m_manager = nullptr;
    }
    g_viewer = nullptr;
    delete m_viewer;
    m_viewer = nullptr;
    EXPECT_EQ(m_server.stop(), 0) << serverLog();
    if (m_display != nullptr) {
      m_display->release();
    }
    if (m_appData != nullptr) {
      zor_setApplicationData(nullptr);
    }
    if (m_log != nullptr) {
      fclose(m_log);
    }
    delete m_viewerDesktop;
    delete m_serverDesktop;
    unsetenv("DISPLAY");
    if (m_hadLocale) {
      setenv("LC_ALL", m_locale.c_str(), 1);
    } else {
      unsetenv("LC_ALL");
    }
    // ZOR_ROAD_KEEP keeps the logs of the run for a look afterwards.
    if (getenv("ZOR_ROAD_KEEP") == nullptr) {
      (void)system(("rm -rf '" + m_directory + "'").c_str());
    } else {
      printf("kept %s\n", m_directory.c_str());
    }
  }

  std::string serverLog() const { return zor_road::tailOf(m_directory + "/server.log", 60); }
  std::string viewerLog() const { return zor_road::tailOf(m_directory + "/viewer.log", 60); }
  std::string logs() const { return "server:\n" + serverLog() + "\nviewer:\n" + viewerLog(); }
  std::string viewerHome() const { return m_directory + "/viewer-home/"; }
  std::string serverHome() const { return m_directory + "/server-home/"; }

  // A new file of this test's holding p_bytes.
  std::string offerFile(const std::string& p_bytes) {
    const std::string path = m_directory + "/offer" + std::to_string(m_offers++);
    std::ofstream(path, std::ios::binary) << p_bytes;
    return path;
  }
  // Text, an image and a file list copied with xclip on p_from paste with xclip on p_to; the files
  // arrive in the cache below p_toHome with their bytes, owner-only.
  void copyEachKind(const std::string& p_from, const std::string& p_to, const std::string& p_toHome) {
    const std::string text = "h\xc3\xa9llo \xe2\x9c\x93 from " + p_from;
    zor_system_test::TestProcess textOwner;
    ASSERT_TRUE(zor_system_test::offerWithXclip(textOwner, p_from, "", offerFile(text)));
    EXPECT_EQ(pasteUntil(p_to, "", [&](const std::string& p_pasted) { return p_pasted == text; }, kPasteSeconds), text)
        << logs();

    IImage* image = zor_createObject<IImage>();
    image->init(5, 3, 0, PixelFormatEnum::BGRA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
    for (uint32_t y = 0; y < 3; ++y) {
      for (uint32_t x = 0; x < 20; ++x) {
        image->getData()[y * image->getPitch() + x] = static_cast<uint8_t>(x % 4 == 3 ? 255 : 37 * x + 71 * y);
      }
    }
    Array<unsigned char> png;
    ASSERT_TRUE(zor_exportToData(ZOR_IMAGE_CLASS_GUID, image, png, String("png"), nullptr));
    const std::vector<uint8_t> expected = bgraPixels(image);
    image->release();
    zor_system_test::TestProcess imageOwner;
    ASSERT_TRUE(zor_system_test::offerWithXclip(
        imageOwner, p_from, "image/png",
        offerFile(std::string(reinterpret_cast<const char*>(png.getData()), png.getSize()))));
    std::vector<uint8_t> pixels;
    pasteUntil(
        p_to, "image/png",
        [&](const std::string& p_pasted) {
          Array<unsigned char> bytes;
          bytes.pushBackRange(reinterpret_cast<const unsigned char*>(p_pasted.data()), p_pasted.size());
          IObject* decoded = p_pasted.empty() ? nullptr
                                              : zor_importFromData(ZOR_IMAGE_CLASS_GUID, VariableTypeEnum(0), bytes,
                                                                   String("png"), nullptr);
          if (decoded == nullptr) {
            return false;
          }
          pixels = bgraPixels(static_cast<IImage*>(decoded));
          decoded->release();
          return true;
        },
        kPasteSeconds);
    EXPECT_TRUE(pixels == expected) << pixels.size() << " bytes of pixels\n" << logs();

    CopiedTree tree;
    ASSERT_TRUE(tree.create(m_directory + "/copied-from-" + p_from.substr(1), kLargeFileMode));
    zor_system_test::TestProcess listOwner;
    ASSERT_TRUE(zor_system_test::offerWithXclip(listOwner, p_from, "text/uri-list", offerFile(tree.uriList())));
    std::string arrived;
    ASSERT_NO_FATAL_FAILURE(
        CopiedTree::pasteArrived(p_to, p_toHome + "private/clipboard/x11/", kPasteSeconds, arrived))
        << logs();
    EXPECT_EQ(e2e_clipboard::modeOf(arrived + "my dir"), 0700);
    EXPECT_EQ(e2e_clipboard::modeOf(arrived + "my dir/sub"), 0700);
    tree.expectArrived(arrived);
  }

  // A file list copied on p_from arrives on p_to; a text copied on p_to p_seconds after that is
  // shared back to p_from as a copy at any other time is. The copying programs are the caller's
  // and outlive the case: a program that ended could hand its window's id to the next one.
  void copyAfterReceivedList(const std::string& p_from, const std::string& p_to, const std::string& p_toHome,
                             double p_seconds, zor_system_test::TestProcess& p_listOwner,
                             zor_system_test::TestProcess& p_textOwner) {
    CopiedTree tree;
    ASSERT_TRUE(tree.create(m_directory + "/list" + std::to_string(m_offers), kLargeFileMode));
    ASSERT_TRUE(zor_system_test::offerWithXclip(p_listOwner, p_from, "text/uri-list", offerFile(tree.uriList())));
    std::string arrived;
    ASSERT_NO_FATAL_FAILURE(
        CopiedTree::pasteArrived(p_to, p_toHome + "private/clipboard/x11/", kPasteSeconds, arrived))
        << logs();
    usleep(static_cast<useconds_t>(p_seconds * 1000000));
    const std::string text = "copied " + std::to_string(m_offers) + " on " + p_to;
    ASSERT_TRUE(zor_system_test::offerWithXclip(p_textOwner, p_to, "", offerFile(text)));
    EXPECT_EQ(pasteUntil(p_from, "", [&](const std::string& p_pasted) { return p_pasted == text; }, kPasteSeconds),
              text)
        << logs();
  }

  std::string m_directory;
  bool m_hadLocale = false;
  std::string m_locale;
  zor_system_test::XvfbServer* m_serverDesktop = nullptr;
  zor_system_test::XvfbServer* m_viewerDesktop = nullptr;
  zor_road::RoadServerOptions m_options;
  zor_road::RoadServerProcess m_server;
  FILE* m_log = nullptr;
  ApplicationData* m_appData = nullptr;
  ISystemDisplay* m_display = nullptr;
  ViewerClipboard m_clipboard;
  zor_road::ViewerFrames m_frames;
  zor_road::RoadViewer* m_viewer = nullptr;
  int m_offers = 0;
};

TEST_F(ClipboardBetweenDesktops, WhatTheServersDesktopCopiesPastesOnTheViewersDesktop) {
  copyEachKind(m_serverDesktop->getDisplay(), m_viewerDesktop->getDisplay(), viewerHome());
}

TEST_F(ClipboardBetweenDesktops, WhatTheViewersDesktopCopiesPastesOnTheServersDesktop) {
  copyEachKind(m_viewerDesktop->getDisplay(), m_serverDesktop->getDisplay(), serverHome());
}

TEST_F(ClipboardBetweenDesktops, ACopyAfterAReceivedFileListIsSharedSoonOrLate) {
  zor_system_test::TestProcess owners[6];
  // The viewer's side publishes the server's list; one copy a second later, one ten seconds later.
  for (const double seconds : {1.0, 10.0}) {
    SCOPED_TRACE(seconds);
    const size_t first = seconds == 1.0 ? 0 : 2;
    ASSERT_NO_FATAL_FAILURE(copyAfterReceivedList(m_serverDesktop->getDisplay(), m_viewerDesktop->getDisplay(),
                                                  viewerHome(), seconds, owners[first], owners[first + 1]));
  }
  // And the server's side, which publishes the viewer's list.
  copyAfterReceivedList(m_viewerDesktop->getDisplay(), m_serverDesktop->getDisplay(), serverHome(), 1.0, owners[4],
                        owners[5]);
}

// A viewer that names paths leaving the server's cache gets none of them fetched, though it would
// serve the bytes; and the server serves no file it did not offer, whatever the path.
TEST_F(ClipboardBetweenDesktops, PathsThatLeaveTheirDirectoryAreRefused) {
  const std::string evil = m_directory + "/evil.txt";
  writeFile(evil, "evil", 0644);
  const std::string absolute = m_directory + "/elsewhere/evil.txt";
  for (const std::string& relative : {std::string("../evil.txt"), std::string("d/../../evil.txt"),
                                      std::string("d\\..\\..\\evil.txt"), absolute}) {
    SCOPED_TRACE(relative);
    {
      std::lock_guard<std::mutex> guard(m_clipboard.m_pathsMutex);
      m_clipboard.m_localPaths = {{relative, evil}};
    }
    List<ClipboardFileDescriptor> files;
    ClipboardFileDescriptor entry;
    entry.m_relativePath = String(relative.c_str());
    entry.m_size = 4;
    files.pushBack(entry);
    IClientToServerRemoteConnection* connection = m_viewer->connection();
    sendMarker(connection, ZOR_ITEM_BEGIN_CLIPBOARD_REMOTE_MESSAGE_CLASS_GUID);
    sendFileList(connection, files);
    sendMarker(connection, ZOR_ITEM_END_CLIPBOARD_REMOTE_MESSAGE_CLASS_GUID);
    // Log lines show a backslash of a name doubled.
    std::string shown;
    for (const char c : relative) {
      shown += c == '\\' ? std::string("\\\\") : std::string(1, c);
    }
    const std::string refusal = "refused relativePath='" + shown + "'";
    EXPECT_TRUE(pollFor(
        [&] { return readFileBytes(m_directory + "/server.log").find(refusal) != std::string::npos; },
        10.0))
        << logs();
  }
  for (const auto& entry : std::filesystem::recursive_directory_iterator(m_directory)) {
    EXPECT_TRUE(entry.path().filename() != "evil.txt" || entry.path() == evil) << entry.path();
  }

  // The server offers one directory; the viewer asks for paths beside and above it.
  CopiedTree tree;
  ASSERT_TRUE(tree.create(m_directory + "/offered", kLargeFileMode));
  zor_system_test::TestProcess listOwner;
  ASSERT_TRUE(zor_system_test::offerWithXclip(listOwner, m_serverDesktop->getDisplay(), "text/uri-list",
                                              offerFile(tree.uriList())));
  const std::string cache = "file://" + viewerHome() + "private/clipboard/x11/";
  const auto cached = [&](const std::string& p_pasted) { return p_pasted.compare(0, cache.size(), cache) == 0; };
  const std::string offered = pasteUntil(m_viewerDesktop->getDisplay(), "text/uri-list", cached, kPasteSeconds);
  ASSERT_TRUE(cached(offered)) << offered << "\n" << logs();
  const std::string fetched = m_directory + "/fetched";
  ASSERT_EQ(mkdir(fetched.c_str(), 0700), 0);
  const std::vector<std::string> hostile = {"my dir/../server.key", "../server.key", m_directory + "/server.key",
                                            "my dir/missing.txt"};
  for (size_t i = 0; i < hostile.size(); ++i) {
    SCOPED_TRACE(hostile[i]);
    const std::string name = "out" + std::to_string(i);
    ASSERT_TRUE(m_viewer->connection()->fetchClipboardFileAsync(String(hostile[i].c_str()), String((fetched + "/").c_str()),
                                                                String(name.c_str()), &recordFetch));
    ASSERT_TRUE(pollFor(
        [&] {
          std::lock_guard<std::mutex> guard(g_fetchMutex);
          return g_fetchOutcomes.size() == i + 1;
        },
        10.0));
    std::lock_guard<std::mutex> guard(g_fetchMutex);
    EXPECT_EQ(g_fetchOutcomes.back(), SendFileResponseStatusEnum::OTHER);
    EXPECT_NE(access((fetched + "/" + name).c_str(), F_OK), 0);
  }
  // An offered file still comes.
  ASSERT_TRUE(m_viewer->connection()->fetchClipboardFileAsync(String("my dir/a.txt"), String((fetched + "/").c_str()),
                                                              String("a.txt"), &recordFetch));
  ASSERT_TRUE(pollFor(
      [&] {
        std::lock_guard<std::mutex> guard(g_fetchMutex);
        return g_fetchOutcomes.size() == hostile.size() + 1;
      },
      10.0));
  EXPECT_EQ(g_fetchOutcomes.back(), SendFileResponseStatusEnum::SUCCESS) << logs();
  EXPECT_EQ(readFileBytes(fetched + "/a.txt"), "alpha\n");
}

}  // namespace zor_clipboard_between_desktops_test
