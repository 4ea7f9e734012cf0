// The built viewer's clipboard between two desktops: xclip copies on the server's desktop or on the
// viewer's, and xclip pastes on the other. Text, a PNG picture and a file list go both ways; the
// server's record shows how each text travelled, and neither side's copy comes back to it. A server
// item cut off by the server's death does not stop the viewer's copies from reaching the next
// server, and the Input menu types a short clipboard text into the probe but no longer one.
// The test framework before Xlib, whose macros (None, Bool) would rename its declarations.
#include <gtest/gtest.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "apps/vyxviewer/resources/page_layout.h"
#include "e2e/clipboard_support.h"
#include "e2e/viewer_road.h"
#include "zor_common/memory/heap.h"
#include "zor_common/remote/i_input_clipboard_file_remote_messages.h"
#include "zor_common/wrappers/w_server_transport.h"
#include "zor_picture/io/image_libraries.h"
#include "zor_system/system_test_support.h"
#include "zor_system/x11/clipboard_test_support.h"

namespace viewer_clipboard_test {

using namespace viewer_road;
using e2e_clipboard::CopiedTree;
using zor_system_test::TestProcess;

// ---- The server's record ----

bool isClass(const std::string& p_line, const std::string& p_class) {
  return p_line.compare(0, p_class.size() + 1, p_class + " ") == 0 || p_line == p_class;
}

const std::string kItemBegin = "ItemBeginClipboardRemoteMessage";
const std::string kDataUpdate = "DataUpdateClipboardRemoteMessage";

// ---- A server that dies in the middle of its item ----

// Wraps the record: the first server item that carries a text marked p_marker is cut off after its
// data, the server process killed before the item's end leaves. The pause lets the send thread
// deliver what went before, so the viewer has the item's beginning and its text.
class DiesBeforeItemEnd : public zor::WServerTransport {
 public:
  DiesBeforeItemEnd(zor::IServerTransport* p_inner, std::string p_marker) : m_marker(std::move(p_marker)) {
    m_interfaceObject = p_inner;
  }
  zor::bool_t sendMessageObject(uint32_t p_stream, zor::IObject* p_object, uint64_t p_payloadSize,
                                const void* p_payload, zor::bool_t p_flush) override {
    if (auto* update = dynamic_cast<zor::IDataUpdateClipboardRemoteMessage*>(p_object)) {
      const char* bytes = static_cast<const char*>(p_payload);
      if (update->getDataType() == zor::ClipboardDataTypeEnum::STRING && bytes != nullptr &&
          std::string(bytes, static_cast<size_t>(p_payloadSize)).find(m_marker) != std::string::npos) {
        m_marked = true;
      }
    } else if (m_marked && dynamic_cast<zor::IItemEndClipboardRemoteMessage*>(p_object) != nullptr) {
      sleep(1);
      kill(getpid(), SIGKILL);
    }
    return zor::WServerTransport::sendMessageObject(p_stream, p_object, p_payloadSize, p_payload, p_flush);
  }

 private:
  std::string m_marker;
  bool m_marked = false;
};

// ---- Pictures ----

// A small opaque picture whose every pixel differs from its neighbours, as RGBA rows.
std::vector<uint8_t> patternRgba(int p_width, int p_height) {
  std::vector<uint8_t> rgba;
  for (int y = 0; y < p_height; ++y) {
    for (int x = 0; x < p_width; ++x) {
      rgba.insert(rgba.end(), {static_cast<uint8_t>(37 * x + 71 * y), static_cast<uint8_t>(90 + 13 * x),
                               static_cast<uint8_t>(200 - 29 * y), 255});
    }
  }
  return rgba;
}

std::string encodePng(const std::vector<uint8_t>& p_rgba, int p_width, int p_height) {
  std::string png;
  stbi_write_png_to_func(
      [](void* p_context, void* p_data, int p_size) {
        static_cast<std::string*>(p_context)->append(static_cast<const char*>(p_data), static_cast<size_t>(p_size));
      },
      &png, p_width, p_height, 4, p_rgba.data(), p_width * 4);
  return png;
}

// The RGBA rows of a PNG, read by the image library; empty when it does not read as one of p_width
// x p_height.
std::vector<uint8_t> decodePng(const std::string& p_png, int p_width, int p_height) {
  int width = 0;
  int height = 0;
  int channels = 0;
  unsigned char* pixels = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(p_png.data()),
                                                static_cast<int>(p_png.size()), &width, &height, &channels, 4);
  std::vector<uint8_t> rgba;
  if (pixels != nullptr && width == p_width && height == p_height) {
    rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
  }
  if (pixels != nullptr) {
    zor_free(pixels);
  }
  return rgba;
}

// How long a paste waits for what the other desktop copied.
constexpr double kPasteSeconds = 20.0;

// ---- The fixture ----

class ViewerClipboard : public ViewerRoad {
 protected:
  void SetUp() override {
    // xclip, the server child and the viewer all read and write text as UTF-8.
    const char* locale = getenv("LC_ALL");
    m_hadLocale = locale != nullptr;
    m_locale = locale != nullptr ? locale : "";
    setenv("LC_ALL", "C.UTF-8", 1);
    ViewerRoad::SetUp();
    m_options.clipboard = true;
    m_serverConnection = XOpenDisplay(m_serverDesktop.display().c_str());
    ASSERT_NE(m_serverConnection, nullptr);
  }
  void TearDown() override {
    m_owners.clear();
    if (m_serverConnection != nullptr) {
      XCloseDisplay(m_serverConnection);
    }
    ViewerRoad::TearDown();
    if (m_hadLocale) {
      setenv("LC_ALL", m_locale.c_str(), 1);
    } else {
      unsetenv("LC_ALL");
    }
  }

  std::string serverDisplay() const { return m_serverDesktop.display(); }
  std::string viewerDisplay() const { return m_viewerDesktop.display(); }
  std::string logs() const { return "viewer:\n" + m_viewer.logText() + "server:\n" + serverLog(); }

  // The server, then the viewer connected and showing the remote picture on its running screen.
  void connect() {
    m_window = connectShowingPicture();
    ASSERT_NE(m_window, 0u) << logs();
  }

  // A new file of the test's own holding p_bytes.
  std::string offerFile(const std::string& p_bytes) {
    const std::string path = m_directory + "/offer" + std::to_string(m_owners.size());
    std::ofstream(path, std::ios::binary) << p_bytes;
    return path;
  }
  // xclip on p_display owning CLIPBOARD with p_bytes under p_target (text when empty), kept until
  // the test ends; its window.
  Window copy(const std::string& p_display, const std::string& p_target, const std::string& p_bytes) {
    m_owners.push_back(std::make_unique<TestProcess>());
    if (!zor_system_test::offerWithXclip(*m_owners.back(), p_display, p_target, offerFile(p_bytes))) {
      ADD_FAILURE() << "xclip did not take the clipboard of " << p_display;
      return 0;
    }
    return clipboardOwner(p_display);
  }
  Window clipboardOwner(const std::string& p_display) {
    Display* display = p_display == serverDisplay() ? m_serverConnection : m_viewerDesktop.connection();
    return XGetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False));
  }

  static std::string pasteText(const std::string& p_display, const std::string& p_expected) {
    return e2e_clipboard::pasteUntil(
        p_display, "", [&](const std::string& p_pasted) { return p_pasted == p_expected; }, kPasteSeconds);
  }

  std::vector<std::string> recordOf(const std::string& p_class) const {
    std::vector<std::string> lines;
    for (const std::string& line : recordLines()) {
      if (isClass(line, p_class)) {
        lines.push_back(line);
      }
    }
    return lines;
  }

  // The record's text updates, in the order the server read them.
  std::vector<std::string> textUpdates() const {
    std::vector<std::string> lines;
    for (const std::string& line : recordOf(kDataUpdate)) {
      if (fieldOf(line, "dataType") == "STRING") {
        lines.push_back(line);
      }
    }
    return lines;
  }

  // As a person clicks: the pointer rests over the page point before the press.
  int clickPage(float p_x, float p_y) {
    return xdotool("mousemove --window " + std::to_string(m_window) + " " +
                   std::to_string(kClientLeft + static_cast<int>(p_x)) + " " +
                   std::to_string(kClientTop + static_cast<int>(p_y)) + " sleep 0.2 click 1");
  }

  // A picture and a file list copied on p_from paste on p_to; the files arrive below
  // p_toCache with their bytes, owner-only; the copying side keeps its own clipboard.
  void pictureAndFiles(const std::string& p_from, const std::string& p_to, const std::string& p_toCache,
                       const std::string& p_treeParent) {
    const std::vector<uint8_t> rgba = patternRgba(7, 5);
    const Window pictureOwner = copy(p_from, "image/png", encodePng(rgba, 7, 5));
    std::vector<uint8_t> pasted;
    (void)e2e_clipboard::pasteUntil(
        p_to, "image/png",
        [&](const std::string& p_png) {
          pasted = decodePng(p_png, 7, 5);
          return !pasted.empty();
        },
        kPasteSeconds);
    EXPECT_TRUE(pasted == rgba) << pasted.size() << " bytes of pixels\n" << logs();
    EXPECT_EQ(clipboardOwner(p_from), pictureOwner);

    CopiedTree tree;
    // The viewer runs as another user, who reads every copied file.
    ASSERT_TRUE(tree.create(p_treeParent, 0644));
    const Window listOwner = copy(p_from, "text/uri-list", tree.uriList());
    std::string arrived;
    ASSERT_NO_FATAL_FAILURE(CopiedTree::pasteArrived(p_to, p_toCache, kPasteSeconds, arrived)) << logs();
    tree.expectArrived(arrived);
    EXPECT_EQ(clipboardOwner(p_from), listOwner);
  }

  bool m_hadLocale = false;
  std::string m_locale;
  Display* m_serverConnection = nullptr;
  unsigned long m_window = 0;
  std::vector<std::unique_ptr<TestProcess>> m_owners;
};

// How long a copy that came back would take at most to show: the other side's item is a few
// messages on loopback.
constexpr auto kEchoWindow = 3s;

TEST_F(ViewerClipboard, TextGoesBothWaysAndNoCopyComesBack) {
  connect();
  const size_t itemsBefore = recordOf(kItemBegin).size();

  // From the viewer's desktop: the server pastes it, and its update does not re-set the viewer's.
  const std::string fromViewer = "h\u00e9llo \u2713 from the viewer";
  const Window viewerOwner = copy(viewerDisplay(), "", fromViewer);
  EXPECT_EQ(pasteText(serverDisplay(), fromViewer), fromViewer) << logs();
  std::this_thread::sleep_for(kEchoWindow);
  EXPECT_EQ(clipboardOwner(viewerDisplay()), viewerOwner);
  EXPECT_EQ(recordOf(kItemBegin).size(), itemsBefore + 1) << recordText();

  // From the server's desktop: the viewer pastes it and sends nothing back.
  const std::string fromServer = "gr\u00fc\u00dfe from the server";
  const Window serverOwner = copy(serverDisplay(), "", fromServer);
  EXPECT_EQ(pasteText(viewerDisplay(), fromServer), fromServer) << logs();
  std::this_thread::sleep_for(kEchoWindow);
  EXPECT_EQ(clipboardOwner(serverDisplay()), serverOwner);
  EXPECT_EQ(recordOf(kItemBegin).size(), itemsBefore + 1) << recordText();

  // Up to 256 bytes with the terminating zero a text goes as it is, above that packed.
  struct SizeCase {
    size_t characters;
    const char* compression;
    const char* size;
  };
  for (const SizeCase& c : {SizeCase{255, "", "256"}, SizeCase{256, "zip", "257"}}) {
    SCOPED_TRACE(c.characters);
    std::string text;
    for (size_t i = 0; i < c.characters; ++i) {
      text += static_cast<char>('a' + i % 26);
    }
    const size_t updates = textUpdates().size();
    copy(viewerDisplay(), "", text);
    EXPECT_EQ(pasteText(serverDisplay(), text), text) << logs();
    const std::vector<std::string> sent = textUpdates();
    ASSERT_EQ(sent.size(), updates + 1) << recordText();
    EXPECT_EQ(fieldOf(sent.back(), "compressionFormat"), c.compression) << sent.back();
    EXPECT_EQ(fieldOf(sent.back(), "uncompressedSize"), c.size) << sent.back();
  }
}

TEST_F(ViewerClipboard, APictureAndAFileListGoFromTheViewersDesktopToTheServers) {
  connect();
  // The viewer's user reads the copied files from a directory of its own reach.
  pictureAndFiles(viewerDisplay(), serverDisplay(), m_directory + "/server-home/private/clipboard/x11/",
                  m_viewer.root() + "/copied");
}

TEST_F(ViewerClipboard, APictureAndAFileListGoFromTheServersDesktopToTheViewers) {
  connect();
  pictureAndFiles(serverDisplay(), viewerDisplay(), m_viewer.userDataDirectory() + "/private/clipboard/x11/",
                  m_directory + "/copied");
}

// The server dies after the beginning and the text of its item, before the item's end. Once the
// viewer is connected to a new server, from its host page, what its desktop copies reaches it.
TEST_F(ViewerClipboard, AfterAServerDiedInTheMiddleOfAnItemTheNextOneGetsTheCopies) {
  const std::string record = recordPath();
  wrapRecorder<DiesBeforeItemEnd>("cut off");
  connect();
  const std::string cutOff = "cut off before its end";
  copy(serverDisplay(), "", cutOff);
  ASSERT_EQ(pasteText(viewerDisplay(), cutOff), cutOff) << logs();
  ASSERT_TRUE(m_viewer.waitForLogMessage("INFO remote Unable to receive message from server. Connection dropped", 20s))
      << logs();
  EXPECT_NE(m_server.stop(), 0);
  m_serverStarted = false;

  // The next server, in a directory of its own, with a certificate of its own.
  m_options.directory = m_directory + "/next";
  ASSERT_EQ(mkdir(m_options.directory.c_str(), 0700), 0);
  m_options.decorateTransport = zor_road::recordReceivedMessages(record);
  ASSERT_TRUE(m_server.start(m_options)) << zor_road::tailOf(m_options.directory + "/server.log", 60);
  m_serverStarted = true;
  ASSERT_EQ(m_viewer.share(m_options.directory + "/server.crt", "server.crt"), m_certificate);
  const size_t itemsBefore = recordOf(kItemBegin).size();

  // The host text replaced by the new server's and committed with Return.
  const size_t screensBefore = recordOf("ScreenStartDisplayRequestRemoteMessage").size();
  // The window keeps the size it was fitted to; the page's column is in its middle.
  int width = 0;
  int height = 0;
  ASSERT_TRUE(windowSize(m_window, width, height));
  const vyx_layout::Box hostBox =
      vyx_layout::placedOnPage(vyx_layout::kHostTextBox, static_cast<float>(width - 2 * kClientLeft),
                               static_cast<float>(height - kClientTop - kClientLeft));
  ASSERT_EQ(commitInTextBox(m_window, kClientLeft + static_cast<int>(hostBox.m_x),
                            kClientTop + static_cast<int>(hostBox.m_y), static_cast<int>(hostBox.m_width),
                            static_cast<int>(hostBox.m_height), hostArgument()),
            "")
      << logs();
  ASSERT_TRUE(
      m_viewer.waitForLogMessage("INFO vyxviewer Client is connecting to wss://" + hostArgument() + "/transport", 10s))
      << logs();
  ASSERT_TRUE(zor_road::pollFor(
      [&] { return recordOf("ScreenStartDisplayRequestRemoteMessage").size() > screensBefore; }, 30.0))
      << logs() << zor_road::tailOf(m_options.directory + "/server.log", 60);

  const std::string after = "copied after the reconnection";
  copy(viewerDisplay(), "", after);
  EXPECT_EQ(pasteText(serverDisplay(), after), after) << logs();
  EXPECT_EQ(recordOf(kItemBegin).size(), itemsBefore + 1) << recordText();
}

// "Type the Clipboard's Text" from the Input menu: a text of 81 characters types nothing, one of 80
// types each of its characters into the probe, pressed then released.
TEST_F(ViewerClipboard, TheInputMenuTypesAClipboardTextOfAtMost80Characters) {
  connect();
  DesktopProbe& probe = m_serverDesktop.probe();
  const size_t from = probe.events().size();
  const std::string alphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string text;
  while (text.size() < 81) {
    text += alphabet;
  }
  const std::string tooLong = text.substr(0, 81);
  const std::string typed = text.substr(5, 80);

  // The Input menu (the second top item), then its third row.
  const vyx_layout::Point input = vyx_layout::menuBarItemCentre(1);
  const float itemY = vyx_layout::kMenuBarHeight + 2.5f * vyx_layout::kMenuItemHeight;
  auto chooseTyping = [&] {
    ASSERT_EQ(clickPage(input.m_x, input.m_y), 0);
    ASSERT_EQ(clickPage(input.m_x, itemY), 0);
  };

  for (const std::string& copied : {tooLong, typed}) {
    const size_t updates = textUpdates().size();
    copy(viewerDisplay(), "", copied);
    // The copy has reached the viewer once it has reached the server.
    ASSERT_TRUE(zor_road::pollFor([&] { return textUpdates().size() > updates; }, 20.0)) << logs();
    chooseTyping();
    if (copied == tooLong) {
      // Typing 81 characters would take four seconds.
      std::this_thread::sleep_for(6s);
      EXPECT_EQ(probe.events(from), std::vector<std::string>()) << logs();
    }
  }
  std::vector<std::string> expected;
  for (char c : typed) {
    expected.push_back(std::string("key press ") + c);
    expected.push_back(std::string("key release ") + c);
  }
  const std::vector<std::string> events = probe.waitForEvents(
      [&](const std::vector<std::string>& p_events) { return p_events.size() >= expected.size(); }, 20s, from);
  EXPECT_EQ(events, expected) << logs();
}

}  // namespace viewer_clipboard_test
