// The X11 clipboard manager on an X server of the test's own: its hidden window answers xclip
// while the manager's thread pumps, it reports other owners as ClipboardUpdate, forwards nothing
// before start or after stop, and publishes a peer's file list once the files are in the cache,
// the latest list winning.
#include <gtest/gtest.h>
#include <X11/Xlib.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/application/application_data.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/clipboard_file_descriptor.h"
#include "zor_common/system/i_clipboard_manager.h"
#include "zor_common/system/i_system_display.h"
#include "zor_system/system_test_support.h"
#include "zor_system/x11_test_display.h"
#include "zor_system/x11/scripted_peer_connection.h"
#include "zor_system/x11/clipboard_test_support.h"

namespace zor_x11_clipboard_manager_test {

using namespace zor;
using zor_system_test::waitFor;

std::atomic<int> s_updates{0};
void onUpdate(IClipboardManager*) { ++s_updates; }

class XlibClipboardManagerTest : public zor_system_test::InitializedSystem, protected zor_system_test::X11TestDisplay {
 protected:
  void SetUp() override {
    InitializedSystem::SetUp();
    const char* locale = getenv("LC_ALL");
    m_hadLocale = locale != nullptr;
    m_locale = locale != nullptr ? locale : "";
    setenv("LC_ALL", "C.UTF-8", 1);
    char home[] = "/tmp/x11clip_homeXXXXXX";
    ASSERT_NE(nullptr, mkdtemp(home));
    m_home = home;
    m_appData->m_userDataDirectory = (m_home + "/").c_str();
    ASSERT_NO_FATAL_FAILURE(startX11());
    // The manager's thread opens the default display.
    setenv("DISPLAY", m_server->getDisplay().c_str(), 1);
    m_manager = m_display->createClipboardManager();
    ASSERT_NE(nullptr, m_manager);
    s_updates = 0;
    m_manager->setEventClipboardUpdate(&onUpdate);
  }
  void TearDown() override {
    if (m_manager != nullptr) {
      m_manager->release();
    }
    stopX11();
    unsetenv("DISPLAY");
    if (m_hadLocale) {
      setenv("LC_ALL", m_locale.c_str(), 1);
    } else {
      unsetenv("LC_ALL");
    }
    EXPECT_EQ(0, system(("rm -rf '" + m_home + "'").c_str()));
    InitializedSystem::TearDown();
  }

  std::string xclip(const std::vector<std::string>& p_arguments) {
    std::vector<std::string> argv = {"xclip", "-selection", "clipboard"};
    argv.insert(argv.end(), p_arguments.begin(), p_arguments.end());
    return zor_system_test::readXClientOutput(argv, m_server->getDisplay());
  }
  // An xclip kept running as the owner of p_bytes under p_target, waited for until it owns CLIPBOARD.
  bool offer(zor_system_test::TestProcess& p_process, const std::string& p_target, const std::string& p_bytes) {
    const std::string file = m_home + "/offer" + std::to_string(m_offers++);
    std::ofstream(file, std::ios::binary) << p_bytes;
    return zor_system_test::offerWithXclip(p_process, m_server->getDisplay(), p_target, file);
  }
  std::string m_home;
  IClipboardManager* m_manager = nullptr;
  bool m_hadLocale = false;
  std::string m_locale;
  int m_offers = 0;
};

TEST_F(XlibClipboardManagerTest, ForwardsNothingBeforeStartOrAfterStop) {
  const auto refused = [&] {
    String text;
    const std::string log = zor_system_test::captureStdout([&] {
      EXPECT_FALSE(m_manager->setStringToClipboard(String("x")));
      EXPECT_FALSE(m_manager->getStringFromClipboard(text));
    });
    EXPECT_TRUE(zor_system_test::contains(log, "Clipboard manager is not initialized yet")) << log;
  };
  refused();
  ASSERT_TRUE(m_manager->start());
  EXPECT_FALSE(m_manager->start());
  EXPECT_TRUE(m_manager->setStringToClipboard(String("x")));
  m_manager->clear();
  refused();
}

// At once: the failed connection itself ends the start, which does not wait out its time for a
// window that never comes (that wait would log that the manager did not start in time).
TEST_F(XlibClipboardManagerTest, WithoutAnXServerStartFailsAtOnce) {
  setenv("DISPLAY", ":9999", 1);
  std::string log = zor_system_test::captureStdout([&] { EXPECT_FALSE(m_manager->start()); });
  EXPECT_TRUE(zor_system_test::contains(log, "Unable to start default display")) << log;
  EXPECT_FALSE(zor_system_test::contains(log, "did not start within")) << log;
  setenv("DISPLAY", m_server->getDisplay().c_str(), 1);
  EXPECT_TRUE(m_manager->start());
}

// The hidden window answers while the manager's thread pumps; another owner is one update.
TEST_F(XlibClipboardManagerTest, TextGoesBothWaysAndAnotherOwnerIsAnUpdate) {
  ASSERT_TRUE(m_manager->start());
  const char* text = "h\xc3\xa9llo \xe2\x9c\x93";
  ASSERT_TRUE(m_manager->setStringToClipboard(String(text)));
  EXPECT_EQ(text, xclip({"-o"}));
  EXPECT_EQ(0, s_updates);
  zor_system_test::TestProcess owner;
  ASSERT_TRUE(offer(owner, "UTF8_STRING", "from xclip"));
  EXPECT_TRUE(waitFor(10000, [] { return s_updates == 1; })) << s_updates;
  String read;
  EXPECT_TRUE(m_manager->getStringFromClipboard(read));
  EXPECT_STREQ("from xclip", read.getData());
}

// A list of the peer's files is published once they are in the cache; of two lists in quick
// succession the latter is published. A person's next copy is shared however soon it comes, even
// from the window that held the clipboard before, with the same content.
TEST_F(XlibClipboardManagerTest, APeersFileListIsPublishedFromTheCacheTheLatestWinning) {
  ASSERT_TRUE(m_manager->start());
  Display* other = XOpenDisplay(m_server->getDisplay().c_str());
  ASSERT_NE(nullptr, other);
  const ::Window copier = XCreateSimpleWindow(other, DefaultRootWindow(other), 0, 0, 1, 1, 0, 0, 0);
  const Atom clipboard = XInternAtom(other, "CLIPBOARD", False);
  const auto copy = [&] {
    XSetSelectionOwner(other, clipboard, copier, CurrentTime);
    XSync(other, False);
  };
  copy();
  ASSERT_TRUE(waitFor(10000, [] { return s_updates == 1; }));
  zor_system_test::PeerConnection* peer = new zor_system_test::PeerConnection();
  peer->m_files["first.txt"] = "first";
  peer->m_files["second.txt"] = "second";
  peer->m_files["third.txt"] = "third";
  List<ClipboardFileDescriptor> files;
  ClipboardFileDescriptor remote;
  remote.m_relativePath = "first.txt";
  files.pushBack(remote);
  remote.m_relativePath = "second.txt";
  files.pushBack(remote);
  {
    const std::string log = zor_system_test::captureStdout([&] { EXPECT_FALSE(m_manager->setFileListToClipboard(files)); });
    EXPECT_TRUE(zor_system_test::contains(log, "without an active remote connection")) << log;
  }
  m_manager->setUserData(static_cast<IObject*>(peer));
  // The first list's first fetch is held until the second list is queued.
  peer->m_script = zor_system_test::PeerConnection::Script::HOLD;
  ASSERT_TRUE(m_manager->setFileListToClipboard(files));
  ASSERT_TRUE(waitFor(2000, [&] { return peer->fetchCount() == 1; }));
  List<ClipboardFileDescriptor> latest;
  remote.m_relativePath = "third.txt";
  latest.pushBack(remote);
  ASSERT_TRUE(m_manager->setFileListToClipboard(latest));
  peer->m_script = zor_system_test::PeerConnection::Script::DELIVER;
  peer->complete(SendFileResponseStatusEnum::SUCCESS);
  // The copier answers no request, so a request that reaches it before the manager publishes
  // holds xclip to its end: xclip asks once the manager has taken the clipboard.
  ASSERT_TRUE(waitFor(3000, [&] { return XGetSelectionOwner(other, clipboard) != copier; }));
  std::string uris;
  EXPECT_TRUE(waitFor(3000, [&] {
    uris = xclip({"-t", "text/uri-list", "-o"});
    return uris.find("third.txt") != std::string::npos;
  })) << uris;
  EXPECT_EQ(std::string::npos, uris.find("first.txt")) << uris;
  // second.txt was never asked for: the superseded batch stopped before it.
  ASSERT_EQ(2u, peer->fetchCount());
  EXPECT_EQ("third.txt", peer->m_fetches[1].m_relativePath);
  copy();
  EXPECT_TRUE(waitFor(10000, [] { return s_updates == 2; })) << s_updates;
  XDestroyWindow(other, copier);
  XCloseDisplay(other);
  zor_system_test::TestProcess later;
  ASSERT_TRUE(offer(later, "UTF8_STRING", "later"));
  EXPECT_TRUE(waitFor(10000, [] { return s_updates == 3; })) << s_updates;
  m_manager->setUserData(nullptr);
  m_manager->clear();
  peer->release();
}

// Publications from two threads while another client keeps asking for the text: each set and
// each answer sees whole payloads (the answers run under the manager's mutex).
TEST_F(XlibClipboardManagerTest, SetsFromTwoThreadsWhileAClientKeepsRequesting) {
  ASSERT_TRUE(m_manager->start());
  ASSERT_TRUE(m_manager->setStringToClipboard(String("start")));
  std::atomic<bool> stop{false};
  std::atomic<int> answers{0};
  std::thread requestor([&] {
    Display* other = XOpenDisplay(m_server->getDisplay().c_str());
    ::Window window = XCreateSimpleWindow(other, DefaultRootWindow(other), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(other, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(other, "UTF8_STRING", False);
    const Atom property = XInternAtom(other, "TEST_DATA", False);
    while (!stop) {
      XConvertSelection(other, clipboard, utf8, property, window, CurrentTime);
      XFlush(other);
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
      XEvent event;
      while (std::chrono::steady_clock::now() < deadline) {
        if (XCheckTypedWindowEvent(other, window, SelectionNotify, &event)) {
          if (event.xselection.property != None) {
            ++answers;
          }
          XDeleteProperty(other, window, property);
          break;
        }
        usleep(1000);
      }
    }
    XCloseDisplay(other);
  });
  std::atomic<int> failures{0};
  const auto setter = [&](int p_thread) {
    for (int i = 0; i < 15; ++i) {
      if (!m_manager->setStringToClipboard(String::newFormatted("thread %d text %d", p_thread, i))) {
        ++failures;
      }
      Array<uint8_t> bytes;
      bytes.pushBack(static_cast<uint8_t>(i));
      if (!m_manager->setCustomDataToClipboard(String("application/x-test"), bytes)) {
        ++failures;
      }
    }
  };
  std::thread first(setter, 1);
  std::thread second(setter, 2);
  first.join();
  second.join();
  EXPECT_TRUE(waitFor(2000, [&] { return answers > 0; }));
  stop = true;
  requestor.join();
  EXPECT_EQ(0, failures);
  String text;
  EXPECT_TRUE(m_manager->getStringFromClipboard(text));
  EXPECT_TRUE(zor_system_test::contains(text.getData(), "text 14")) << text.getData();
}

}  // namespace zor_x11_clipboard_manager_test
