// The CLIPBOARD transfer of X11 windows on an X server of the test's own: text and custom data
// both ways with xclip and xsel, the INCR protocol at its 1 MiB threshold, and owners that answer
// wrongly, late or never, each within its bound and without harm to the next read.
#include <gtest/gtest.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/object/i_agent_description.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/import_export_registry.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/clipboard_file_descriptor.h"
#include "zor_common/system/i_window.h"
#include "zor_system/system_test_support.h"
#include "zor_system/x11/clipboard_test_support.h"
#include "zor_system/x11/x11_window.h"
#include "zor_system/x11_test_display.h"

namespace zor_x11_clipboard_test {

using namespace zor;
using zor_system_test::bgraPixels;

std::vector<uint8_t> pattern(size_t p_size) {
  std::vector<uint8_t> bytes(p_size);
  for (size_t i = 0; i < p_size; ++i) {
    bytes[i] = static_cast<uint8_t>((i * 131u + (i >> 13)) & 0xFF);
  }
  return bytes;
}

std::vector<uint8_t> toVector(const Array<uint8_t>& p_array) {
  return std::vector<uint8_t>(p_array.getData(), p_array.getData() + p_array.getSize());
}

Array<uint8_t> toArray(const std::vector<uint8_t>& p_bytes) {
  Array<uint8_t> array;
  array.pushBackRange(p_bytes.data(), p_bytes.size());
  return array;
}

// How the scripted owner answers a conversion of its data target.
// INCR_ENDLESS states no size and sends 1 MiB chunks without end.
enum class OwnerScript { ANSWER, REFUSE, SILENT, FORMAT_32, INCR, INCR_STOPS, INCR_HUGE, INCR_ENDLESS, TARGETS_NOT_ATOM };

// Another client on its own connection and thread that owns CLIPBOARD and answers as scripted.
class ScriptedOwner {
 public:
  ScriptedOwner(const std::string& p_display, OwnerScript p_script, const std::string& p_target,
                std::vector<uint8_t> p_data)
      : m_script(p_script), m_data(std::move(p_data)) {
    m_display = XOpenDisplay(p_display.c_str());
    if (m_display == nullptr) {
      return;
    }
    m_window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 1, 1, 0, 0, 0);
    m_target = XInternAtom(m_display, p_target.c_str(), False);
    m_clipboard = XInternAtom(m_display, "CLIPBOARD", False);
    XSetSelectionOwner(m_display, m_clipboard, m_window, CurrentTime);
    XSync(m_display, False);
    m_thread = std::thread([this] { run(); });
  }
  ~ScriptedOwner() {
    m_stop = true;
    if (m_thread.joinable()) {
      m_thread.join();
    }
    if (m_display != nullptr) {
      XCloseDisplay(m_display);
    }
  }
  bool owns() const { return m_display != nullptr; }
  int requests() const { return m_requests; }
  // What later conversions of the data target get.
  void setData(std::vector<uint8_t> p_data) {
    std::lock_guard<std::mutex> guard(m_dataMutex);
    m_data = std::move(p_data);
  }

 private:
  void run() {
    while (!m_stop) {
      while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        if (event.type == SelectionRequest) {
          answer(event.xselectionrequest);
        }
      }
      usleep(1000);
    }
  }

  void notify(const XSelectionRequestEvent& p_request, Atom p_property) {
    XEvent reply = {};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = p_request.requestor;
    reply.xselection.selection = p_request.selection;
    reply.xselection.target = p_request.target;
    reply.xselection.property = p_property;
    reply.xselection.time = p_request.time;
    XSendEvent(m_display, p_request.requestor, False, 0, &reply);
    XFlush(m_display);
  }

  void answer(const XSelectionRequestEvent& p_request) {
    const Atom targets = XInternAtom(m_display, "TARGETS", False);
    if (p_request.target == targets) {
      const Atom list[] = {targets, m_target};
      if (m_script == OwnerScript::TARGETS_NOT_ATOM) {
        XChangeProperty(m_display, p_request.requestor, p_request.property, XA_INTEGER, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(list), 2);
      } else {
        XChangeProperty(m_display, p_request.requestor, p_request.property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(list), 2);
      }
      notify(p_request, p_request.property);
      return;
    }
    if (p_request.target != m_target) {
      notify(p_request, None);
      return;
    }
    ++m_requests;
    std::lock_guard<std::mutex> guard(m_dataMutex);
    switch (m_script) {
      case OwnerScript::ANSWER:
        XChangeProperty(m_display, p_request.requestor, p_request.property, m_target, 8, PropModeReplace,
                        m_data.data(), static_cast<int>(m_data.size()));
        notify(p_request, p_request.property);
        break;
      case OwnerScript::REFUSE:
        notify(p_request, None);
        break;
      case OwnerScript::SILENT:
        break;
      case OwnerScript::FORMAT_32: {
        const long items[2] = {0x41424344, 0x45464748};
        XChangeProperty(m_display, p_request.requestor, p_request.property, m_target, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(items), 2);
        notify(p_request, p_request.property);
        break;
      }
      case OwnerScript::INCR:
      case OwnerScript::INCR_STOPS:
      case OwnerScript::INCR_HUGE:
      case OwnerScript::INCR_ENDLESS:
        sendIncr(p_request);
        break;
      case OwnerScript::TARGETS_NOT_ATOM:
        notify(p_request, None);
        break;
    }
  }

  // Chunks of 4000 bytes; the stopping script sends the first only and no end.
  void sendIncr(const XSelectionRequestEvent& p_request) {
    XSelectInput(m_display, p_request.requestor, PropertyChangeMask);
    const long stated = m_script == OwnerScript::INCR_HUGE ? 1073741824L : static_cast<long>(m_data.size());
    XChangeProperty(m_display, p_request.requestor, p_request.property, XInternAtom(m_display, "INCR", False), 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&stated),
                    m_script == OwnerScript::INCR_ENDLESS ? 0 : 1);
    notify(p_request, p_request.property);
    size_t offset = 0;
    bool ended = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ended && !m_stop && std::chrono::steady_clock::now() < deadline) {
      XEvent event;
      if (!XCheckTypedWindowEvent(m_display, p_request.requestor, PropertyNotify, &event)) {
        usleep(1000);
        continue;
      }
      if (event.xproperty.atom != p_request.property || event.xproperty.state != PropertyDelete) {
        continue;
      }
      if (m_script == OwnerScript::INCR_ENDLESS) {
        XChangeProperty(m_display, p_request.requestor, p_request.property, m_target, 8, PropModeReplace,
                        m_data.data(), static_cast<int>(m_data.size()));
        XFlush(m_display);
        continue;
      }
      const size_t size = std::min<size_t>(4000, m_data.size() - offset);
      if (m_script == OwnerScript::INCR_STOPS && offset > 0) {
        break;
      }
      XChangeProperty(m_display, p_request.requestor, p_request.property, m_target, 8, PropModeReplace,
                      m_data.data() + offset, static_cast<int>(size));
      XFlush(m_display);
      offset += size;
      ended = size == 0;
    }
    XSelectInput(m_display, p_request.requestor, NoEventMask);
    XFlush(m_display);
  }

  OwnerScript m_script;
  std::mutex m_dataMutex;
  std::vector<uint8_t> m_data;
  Display* m_display = nullptr;
  ::Window m_window = 0;
  Atom m_target = None;
  Atom m_clipboard = None;
  std::atomic<bool> m_stop{false};
  std::atomic<int> m_requests{0};
  std::thread m_thread;
};

// Waits for the SelectionNotify of p_requestor while this side pumps, three seconds at most; its
// property (1 when none came).
Atom awaitNotify(ISystemDisplay* p_display, Display* p_other, ::Window p_requestor) {
  Atom property = 1;
  (void)zor_system_test::pumpDisplayUntil(
      p_display,
      [&] {
        XEvent event;
        if (!XCheckTypedWindowEvent(p_other, p_requestor, SelectionNotify, &event)) {
          return false;
        }
        property = event.xselection.property;
        return true;
      },
      std::chrono::seconds(3), std::chrono::milliseconds(1));
  return property;
}

class X11Clipboard : public zor_system_test::InitializedSystem, protected zor_system_test::X11TestDisplay {
 protected:
  void SetUp() override {
    InitializedSystem::SetUp();
    // xsel lists UTF8_STRING only under a UTF-8 locale; the X clients inherit it.
    const char* previous = getenv("LC_ALL");
    m_hadLocale = previous != nullptr;
    m_locale = previous != nullptr ? previous : "";
    setenv("LC_ALL", "C.UTF-8", 1);
    ASSERT_NO_FATAL_FAILURE(startX11());
    m_window = m_display->createWindow();
    m_window->setRect(Rect<double>(0, 0, 100, 100), FALSE);
    m_window->setVisible(FALSE);
    ASSERT_TRUE(m_window->start());
    m_x11 = X11Window::fromWindow(m_window);
  }
  void TearDown() override {
    if (m_window != nullptr) {
      (void)m_window->stop();
      m_window->release();
    }
    stopX11();
    if (m_hadLocale) {
      setenv("LC_ALL", m_locale.c_str(), 1);
    } else {
      unsetenv("LC_ALL");
    }
    InitializedSystem::TearDown();
  }

  ::Window clipboardOwner() { return XGetSelectionOwner(m_other, XInternAtom(m_other, "CLIPBOARD", False)); }

  // Runs an X client to its end while this side pumps its events (so that it can answer), at most
  // ten seconds; what the client wrote to its standard output.
  std::string runPumping(const std::vector<std::string>& p_argv) {
    char path[] = "/tmp/x11clip_outXXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) {
      return std::string();
    }
    const pid_t pid = fork();
    if (pid == 0) {
      dup2(fd, STDOUT_FILENO);
      setenv("DISPLAY", m_server->getDisplay().c_str(), 1);
      std::vector<char*> argv;
      for (const std::string& arg : p_argv) {
        argv.push_back(const_cast<char*>(arg.c_str()));
      }
      argv.push_back(nullptr);
      execvp(argv[0], argv.data());
      _exit(127);
    }
    close(fd);
    const bool done = zor_system_test::pumpDisplayUntil(
        m_display, [&] { return waitpid(pid, nullptr, WNOHANG) == pid; }, std::chrono::seconds(10),
        std::chrono::milliseconds(1));
    if (!done) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    unlink(path);
    return text.str();
  }

  // An owning X client kept running (xclip -quiet), and waited for until it owns CLIPBOARD.
  bool startOwner(zor_system_test::TestProcess& p_process, const std::vector<std::string>& p_argv) {
    const ::Window before = clipboardOwner();
    if (!p_process.start(p_argv, m_server->getDisplay())) {
      return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
      const ::Window owner = clipboardOwner();
      if (owner != None && owner != before && owner != static_cast<::Window>(m_window->getOSWindow())) {
        return true;
      }
      usleep(5000);
    }
    return false;
  }

  std::string writeFile(const std::vector<uint8_t>& p_bytes) {
    char path[] = "/tmp/x11clip_inXXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) {
      return std::string();
    }
    EXPECT_EQ(static_cast<ssize_t>(p_bytes.size()), write(fd, p_bytes.data(), p_bytes.size()));
    close(fd);
    m_files.push_back(path);
    return path;
  }

  std::vector<std::string> atomNames(const Array<Atom>& p_atoms) {
    std::vector<std::string> names;
    for (size_t i = 0; i < p_atoms.getSize(); ++i) {
      char* name = XGetAtomName(m_other, p_atoms.getData()[i]);
      names.push_back(name != nullptr ? name : "?");
      XFree(name);
    }
    return names;
  }

  IWindow* m_window = nullptr;
  X11Window* m_x11 = nullptr;
  std::vector<std::string> m_files;
  bool m_hadLocale = false;
  std::string m_locale;

 public:
  ~X11Clipboard() override {
    for (const std::string& file : m_files) {
      unlink(file.c_str());
    }
  }
};

TEST_F(X11Clipboard, TextSetHereReadsBackExactWithXclipAndListsItsTargets) {
  const char* text = "h\xc3\xa9llo \xe2\x9c\x93";
  ASSERT_TRUE(m_window->setStringToClipboard(String(text)));
  EXPECT_EQ(text, runPumping({"xclip", "-selection", "clipboard", "-o"}));
  const std::string targets = runPumping({"xclip", "-selection", "clipboard", "-t", "TARGETS", "-o"});
  EXPECT_EQ("UTF8_STRING\nSTRING\nMULTIPLE\nINCR\n", targets);
  String own;
  EXPECT_TRUE(m_window->getStringFromClipboard(own));
  EXPECT_STREQ(text, own.getData());
}

TEST_F(X11Clipboard, TextOfXclipAndXselReadsBackExact) {
  const std::string text = "z\xc3\xbcrich \xe2\x82\xac 42";
  const std::string file = writeFile(std::vector<uint8_t>(text.begin(), text.end()));
  const std::vector<std::vector<std::string>> owners = {
      {"xclip", "-quiet", "-selection", "clipboard", "-i", file},
      {"xsel", "--nodetach", "--clipboard", "--input"}};
  for (const auto& argv : owners) {
    SCOPED_TRACE(argv[0]);
    zor_system_test::TestProcess owner;
    if (argv[0] == "xsel") {
      // xsel reads its standard input: hand it the file through a shell.
      ASSERT_TRUE(startOwner(owner, {"sh", "-c", "exec xsel --nodetach --clipboard --input < " + file}));
    } else {
      ASSERT_TRUE(startOwner(owner, argv));
    }
    EXPECT_TRUE(m_window->isStringAvailableFromClipboard());
    String read;
    ASSERT_TRUE(m_window->getStringFromClipboard(read));
    EXPECT_EQ(text, read.getData());
  }
}

TEST_F(X11Clipboard, AnEmptyStringTakesTheSelectionAndItsTextIsRefused) {
  ASSERT_TRUE(m_window->setStringToClipboard(String("")));
  EXPECT_EQ(static_cast<::Window>(m_window->getOSWindow()), clipboardOwner());
  EXPECT_FALSE(m_window->isStringAvailableFromClipboard());
  const Atom utf8 = XInternAtom(m_other, "UTF8_STRING", False);
  ::Window requestor = XCreateSimpleWindow(m_other, DefaultRootWindow(m_other), 0, 0, 1, 1, 0, 0, 0);
  XConvertSelection(m_other, XInternAtom(m_other, "CLIPBOARD", False), utf8, utf8, requestor, CurrentTime);
  XFlush(m_other);
  const Atom property = awaitNotify(m_display, m_other, requestor);
  EXPECT_EQ(static_cast<Atom>(None), property);
}

// Up to 1 MiB goes in one property; one byte more goes by INCR as 1 MiB, 1 byte and the end.
TEST_F(X11Clipboard, CustomDataGoesWholeUpTo1MiBAndByIncrAboveBothReadByXclip) {
  for (const size_t size : {size_t(1048576), size_t(1048577)}) {
    SCOPED_TRACE(size);
    const std::vector<uint8_t> bytes = pattern(size);
    ASSERT_TRUE(m_window->setCustomDataToClipboard(String("application/x-test"), toArray(bytes)));
    const std::string read = runPumping({"xclip", "-selection", "clipboard", "-t", "application/x-test", "-o"});
    EXPECT_TRUE(read == std::string(bytes.begin(), bytes.end())) << read.size();
  }
}

TEST_F(X11Clipboard, ThreeMegabytesOfferedByXclipArriveWhole) {
  const std::vector<uint8_t> bytes = pattern(3000000);
  zor_system_test::TestProcess owner;
  ASSERT_TRUE(startOwner(owner, {"xclip", "-quiet", "-selection", "clipboard", "-t", "application/x-big", "-i",
                                 writeFile(bytes)}));
  EXPECT_TRUE(m_window->isCustomDataAvailableFromClipboard(String("application/x-big")));
  Array<uint8_t> read;
  ASSERT_TRUE(m_window->getCustomDataFromClipboard(String("application/x-big"), read));
  EXPECT_TRUE(toVector(read) == bytes) << read.getSize();
}

// What the clipboard logs when it runs out its wait for an owner.
const char* const OWNER_WAIT_RAN_OUT = "No answer from the clipboard owner within";

// Each hostile owner is answered as it behaves: one that answers or refuses, however wrongly, is
// not waited out, one that goes silent is given up once the wait runs out (the bound only catches
// a hang), nothing of a failed read is kept, and the next read from a sound owner works.
TEST_F(X11Clipboard, HostileOwnersAreRefusedWithinTheirBound) {
  const struct {
    const char* m_name;
    OwnerScript m_script;
    size_t m_size;
    bool m_read;
    bool m_waitedOut;
    const char* m_logged;
    // Only a hang passes it: ten times the owner's wait, and for the endless owner the whole
    // transfer's.
    int m_hangS;
  } cases[] = {
      {"answers", OwnerScript::ANSWER, 100, true, false, nullptr, 5},
      {"refuses", OwnerScript::REFUSE, 100, false, false, nullptr, 5},
      {"never answers", OwnerScript::SILENT, 100, false, true, "within 500 ms to 'application/x-test'", 5},
      {"format 32 data", OwnerScript::FORMAT_32, 100, false, false, "only bytes (format 8) are read", 5},
      {"INCR", OwnerScript::INCR, 20000, true, false, nullptr, 5},
      {"INCR that stops", OwnerScript::INCR_STOPS, 20000, false, true, "to INCR after", 5},
      {"INCR stating 1 GiB", OwnerScript::INCR_HUGE, 20000, false, false, "Refused INCR clipboard transfer", 5},
      {"INCR past 64 MiB", OwnerScript::INCR_ENDLESS, 1048576, false, false, "passes the cap of 67108864", 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    const std::vector<uint8_t> bytes = pattern(c.m_size);
    Array<uint8_t> read;
    {
      ScriptedOwner owner(m_server->getDisplay(), c.m_script, "application/x-test", bytes);
      ASSERT_TRUE(owner.owns());
      read.pushBack(7);
      bool_t got = FALSE;
      const auto start = std::chrono::steady_clock::now();
      const std::string log = zor_system_test::captureStdout(
          [&] { got = m_window->getCustomDataFromClipboard(String("application/x-test"), read); });
      const auto took =
          std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
      EXPECT_EQ(c.m_read, got == TRUE);
      EXPECT_EQ(c.m_waitedOut, zor_system_test::contains(log, OWNER_WAIT_RAN_OUT)) << log;
      if (c.m_logged != nullptr) {
        EXPECT_TRUE(zor_system_test::contains(log, c.m_logged)) << log;
      }
      EXPECT_LT(took.count(), c.m_hangS);
      if (c.m_read) {
        EXPECT_TRUE(toVector(read) == bytes);
      } else {
        EXPECT_EQ(0u, read.getSize());
      }
      EXPECT_EQ(1, owner.requests());
    }
    // The hostile owner is gone: it cannot write into the next transfer's property.
    ScriptedOwner sound(m_server->getDisplay(), OwnerScript::ANSWER, "application/x-test", pattern(100));
    ASSERT_TRUE(m_window->getCustomDataFromClipboard(String("application/x-test"), read));
    EXPECT_TRUE(toVector(read) == pattern(100));
  }
}

TEST_F(X11Clipboard, TargetsOfAnotherTypeThanAtomAreNotListed) {
  ScriptedOwner owner(m_server->getDisplay(), OwnerScript::TARGETS_NOT_ATOM, "application/x-test", pattern(10));
  ASSERT_TRUE(owner.owns());
  Array<Atom> targets;
  m_x11->enumTargetsAvailableFromClipboard(targets);
  EXPECT_EQ(0u, targets.getSize());
  ScriptedOwner sound(m_server->getDisplay(), OwnerScript::ANSWER, "application/x-test", pattern(10));
  m_x11->enumTargetsAvailableFromClipboard(targets);
  EXPECT_EQ((std::vector<std::string>{"TARGETS", "application/x-test"}), atomNames(targets));
}

int s_keyUps = 0;
void onKeyUp(IWindow*, uint32_t, SystemKeyEnum) { ++s_keyUps; }

// A publication is a conversation of its own: another client's request and a key release that
// arrive meanwhile stay queued and are dispatched afterwards.
TEST_F(X11Clipboard, EventsOfOthersDuringAConversationStayForDispatch) {
  s_keyUps = 0;
  m_window->setEventKeyUp(&onKeyUp);
  ASSERT_TRUE(m_window->setStringToClipboard(String("first")));
  const Atom utf8 = XInternAtom(m_other, "UTF8_STRING", False);
  const Atom property = XInternAtom(m_other, "TEST_DATA", False);
  ::Window requestor = XCreateSimpleWindow(m_other, DefaultRootWindow(m_other), 0, 0, 1, 1, 0, 0, 0);
  XConvertSelection(m_other, XInternAtom(m_other, "CLIPBOARD", False), utf8, property, requestor, CurrentTime);
  XEvent key = {};
  key.xkey.type = KeyRelease;
  key.xkey.window = static_cast<::Window>(m_window->getOSWindow());
  key.xkey.root = DefaultRootWindow(m_other);
  key.xkey.keycode = XKeysymToKeycode(m_other, XK_a);
  key.xkey.same_screen = True;
  XSendEvent(m_other, key.xkey.window, False, KeyReleaseMask, &key);
  XSync(m_other, False);
  usleep(20000);
  ASSERT_TRUE(m_window->setStringToClipboard(String("second")));
  EXPECT_EQ(property, awaitNotify(m_display, m_other, requestor));
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  ASSERT_EQ(Success, XGetWindowProperty(m_other, requestor, property, 0, 100, True, AnyPropertyType, &type, &format,
                                        &items, &after, &data));
  EXPECT_EQ("second", std::string(reinterpret_cast<const char*>(data), items));
  XFree(data);
  EXPECT_EQ(1, s_keyUps);
}

// Each pair of a MULTIPLE request is served from the stored payloads; a pair without one gets
// None as its property.
TEST_F(X11Clipboard, AMultipleRequestServesThePairsThatHaveAPayload) {
  ASSERT_TRUE(m_window->setStringToClipboard(String("pair")));
  const Atom pairType = XInternAtom(m_other, "ATOM_PAIR", False);
  const Atom list = XInternAtom(m_other, "TEST_PAIRS", False);
  const Atom first = XInternAtom(m_other, "TEST_FIRST", False);
  const Atom second = XInternAtom(m_other, "TEST_SECOND", False);
  ::Window requestor = XCreateSimpleWindow(m_other, DefaultRootWindow(m_other), 0, 0, 1, 1, 0, 0, 0);
  const Atom pairs[4] = {XInternAtom(m_other, "UTF8_STRING", False), first, XInternAtom(m_other, "image/png", False),
                         second};
  XChangeProperty(m_other, requestor, list, pairType, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(pairs),
                  4);
  XConvertSelection(m_other, XInternAtom(m_other, "CLIPBOARD", False), XInternAtom(m_other, "MULTIPLE", False), list,
                    requestor, CurrentTime);
  XFlush(m_other);
  EXPECT_EQ(list, awaitNotify(m_display, m_other, requestor));
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  ASSERT_EQ(Success, XGetWindowProperty(m_other, requestor, first, 0, 100, True, AnyPropertyType, &type, &format,
                                        &items, &after, &data));
  EXPECT_EQ("pair", std::string(reinterpret_cast<const char*>(data), items));
  XFree(data);
  ASSERT_EQ(Success, XGetWindowProperty(m_other, requestor, list, 0, 100, True, pairType, &type, &format, &items,
                                        &after, &data));
  ASSERT_EQ(4u, items);
  EXPECT_EQ(first, reinterpret_cast<const Atom*>(data)[1]);
  EXPECT_EQ(static_cast<Atom>(None), reinterpret_cast<const Atom*>(data)[3]);
  XFree(data);
}

// A desktop clipboard manager in script: it owns CLIPBOARD_MANAGER and, asked to SAVE_TARGETS,
// reads the targets and then every other target in one MULTIPLE request.
class ScriptedManager {
 public:
  explicit ScriptedManager(const std::string& p_display) {
    m_display = XOpenDisplay(p_display.c_str());
    m_window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(m_display, XInternAtom(m_display, "CLIPBOARD_MANAGER", False), m_window, CurrentTime);
    XSync(m_display, False);
    m_thread = std::thread([this] { run(); });
  }
  ~ScriptedManager() {
    m_stop = true;
    m_thread.join();
    XCloseDisplay(m_display);
  }
  int saves() const { return m_saves; }
  std::string saved() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_saved;
  }

 private:
  bool awaitNotify(XEvent& p_event) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < deadline) {
      if (XCheckTypedWindowEvent(m_display, m_window, SelectionNotify, &p_event)) {
        return true;
      }
      usleep(1000);
    }
    return false;
  }
  void run() {
    const Atom clipboard = XInternAtom(m_display, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(m_display, "UTF8_STRING", False);
    const Atom pairsProperty = XInternAtom(m_display, "MGR_PAIRS", False);
    const Atom textProperty = XInternAtom(m_display, "MGR_TEXT", False);
    while (!m_stop) {
      XEvent event;
      if (!XCheckTypedWindowEvent(m_display, m_window, SelectionRequest, &event)) {
        usleep(1000);
        continue;
      }
      const XSelectionRequestEvent request = event.xselectionrequest;
      ++m_saves;
      const Atom pairs[2] = {utf8, textProperty};
      XChangeProperty(m_display, m_window, pairsProperty, XInternAtom(m_display, "ATOM_PAIR", False), 32,
                      PropModeReplace, reinterpret_cast<const unsigned char*>(pairs), 2);
      XConvertSelection(m_display, clipboard, XInternAtom(m_display, "MULTIPLE", False), pairsProperty, m_window,
                        request.time);
      XFlush(m_display);
      if (awaitNotify(event) && event.xselection.property != None) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(m_display, m_window, textProperty, 0, 1 << 20, True, AnyPropertyType, &type, &format,
                               &items, &after, &data) == Success &&
            data != nullptr) {
          std::lock_guard<std::mutex> guard(m_mutex);
          m_saved.assign(reinterpret_cast<const char*>(data), items);
        }
        if (data != nullptr) {
          XFree(data);
        }
      }
      XEvent reply = {};
      reply.xselection.type = SelectionNotify;
      reply.xselection.requestor = request.requestor;
      reply.xselection.selection = request.selection;
      reply.xselection.target = request.target;
      reply.xselection.property = None;
      reply.xselection.time = request.time;
      XSendEvent(m_display, request.requestor, False, 0, &reply);
      XFlush(m_display);
    }
  }

  Display* m_display;
  ::Window m_window;
  std::atomic<bool> m_stop{false};
  std::atomic<int> m_saves{0};
  std::mutex m_mutex;
  std::string m_saved;
  std::thread m_thread;
};

// Small content goes to a running clipboard manager; a file list or more than 256 KiB stays with
// the window as its live owner.
TEST_F(X11Clipboard, SmallContentIsHandedToAClipboardManager) {
  ScriptedManager manager(m_server->getDisplay());
  ASSERT_TRUE(m_window->setStringToClipboard(String("kept")));
  EXPECT_EQ(1, manager.saves());
  // The manager reads what it was served after the publication has ended.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (manager.saved().empty() && std::chrono::steady_clock::now() < deadline) {
    usleep(1000);
  }
  EXPECT_EQ("kept", manager.saved());
  for (const char* format : {"application/x-test", "text/uri-list"}) {
    SCOPED_TRACE(format);
    const size_t size = std::string(format) == "text/uri-list" ? 20 : 262145;
    ASSERT_TRUE(m_window->setCustomDataToClipboard(String(format), toArray(pattern(size))));
    EXPECT_EQ(1, manager.saves());
    EXPECT_EQ(static_cast<::Window>(m_window->getOSWindow()), clipboardOwner());
  }
}

// A requestor on its own thread that takes p_chunks chunks of an INCR answer and then stops or
// destroys its window; it ends at the empty chunk that closes the transfer, and keeps the size of
// every chunk it took.
struct ScriptedRequestor {
  enum class End { STOPS, DESTROYS };
  ScriptedRequestor(const std::string& p_display, const char* p_target, int p_chunks, End p_end) {
    m_display = XOpenDisplay(p_display.c_str());
    m_window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(m_display, m_window, PropertyChangeMask);
    const Atom target = XInternAtom(m_display, p_target, False);
    const Atom property = XInternAtom(m_display, "TEST_DATA", False);
    XConvertSelection(m_display, XInternAtom(m_display, "CLIPBOARD", False), target, property, m_window, CurrentTime);
    XFlush(m_display);
    m_thread = std::thread([this, property, p_chunks, p_end] {
      const Atom incr = XInternAtom(m_display, "INCR", False);
      bool notified = false;
      int taken = 0;
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (std::chrono::steady_clock::now() < deadline) {
        XEvent event;
        Atom type = None;
        if (!notified) {
          // The answer first: the announcement's own PropertyNotify stays queued until then.
          if (XCheckTypedWindowEvent(m_display, m_window, SelectionNotify, &event)) {
            notified = true;
            (void)takeProperty(property, type);
          }
        } else if (XCheckTypedWindowEvent(m_display, m_window, PropertyNotify, &event) &&
                   event.xproperty.state == PropertyNewValue && event.xproperty.atom == property) {
          if (taken == p_chunks) {
            if (p_end == End::DESTROYS) {
              XDestroyWindow(m_display, m_window);
              XFlush(m_display);
            }
            std::lock_guard<std::mutex> guard(m_mutex);
            m_ended = std::chrono::steady_clock::now();
            return;
          }
          const size_t size = takeProperty(property, type);
          // An event of a property already taken, or of the announcement, is no chunk.
          if (type != None && type != incr) {
            ++taken;
            std::lock_guard<std::mutex> guard(m_mutex);
            m_sizes.push_back(size);
            if (size == 0) {
              break;
            }
          }
          continue;
        }
        usleep(1000);
      }
      m_done = true;
    });
  }
  ~ScriptedRequestor() {
    m_thread.join();
    XCloseDisplay(m_display);
  }
  // Reads and deletes the property; its size in bytes, and its type (None when there was none).
  size_t takeProperty(Atom p_property, Atom& type) {
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    size_t size = 0;
    if (XGetWindowProperty(m_display, m_window, p_property, 0, 1L << 22, True, AnyPropertyType, &type, &format,
                           &items, &after, &data) == Success) {
      size = format == 8 ? items : items * 4;
    }
    if (data != nullptr) {
      XFree(data);
    }
    XFlush(m_display);
    return size;
  }
  std::vector<size_t> sizes() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_sizes;
  }
  // When it stopped taking chunks or destroyed its window.
  std::chrono::steady_clock::time_point ended() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_ended;
  }
  Display* m_display;
  ::Window m_window;
  std::mutex m_mutex;
  std::vector<size_t> m_sizes;
  std::chrono::steady_clock::time_point m_ended;
  std::atomic<bool> m_done{false};
  std::thread m_thread;
};

// Above 1 MiB the payload goes by INCR in chunks of at most 1 MiB, closed by an empty one.
TEST_F(X11Clipboard, AnIncrAnswerGoesInChunksOf1MiBClosedByAnEmptyOne) {
  ASSERT_TRUE(m_window->setCustomDataToClipboard(String("application/x-test"), toArray(pattern(1048577))));
  ScriptedRequestor requestor(m_server->getDisplay(), "application/x-test", 10, ScriptedRequestor::End::STOPS);
  (void)zor_system_test::pumpDisplayUntil(
      m_display, [&] { return requestor.m_done.load(); }, std::chrono::seconds(5), std::chrono::milliseconds(1));
  EXPECT_EQ((std::vector<size_t>{1048576, 1, 0}), requestor.sizes());
}

// The INCR sender gives up a requestor that stops taking chunks once it has stalled for two
// seconds, and one that destroys its window as gone, before those two seconds could have been
// waited out; the next request is answered.
TEST_F(X11Clipboard, AnIncrRequestorThatStopsOrGoesIsGivenUp) {
  const std::vector<uint8_t> bytes = pattern(3 * 1048576);
  ASSERT_TRUE(m_window->setCustomDataToClipboard(String("application/x-test"), toArray(bytes)));
  const struct {
    const char* m_name;
    ScriptedRequestor::End m_end;
    const char* m_reason;
    bool m_stalled;
  } cases[] = {{"stops", ScriptedRequestor::End::STOPS, "the requestor stopped", true},
               {"destroys its window", ScriptedRequestor::End::DESTROYS, "the requestor is gone", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    ScriptedRequestor requestor(m_server->getDisplay(), "application/x-test", 1, c.m_end);
    // The sender runs inside one dispatch: the longest call is its time. The requestor's first
    // chunk is written only inside it, so a dispatch that ends after that chunk was taken ends
    // after the sender's.
    long longest = 0;
    std::chrono::steady_clock::time_point sentAt;
    const std::string log = zor_system_test::captureStdout([&] {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      bool sent = false;
      while (!sent && std::chrono::steady_clock::now() < deadline) {
        const auto start = std::chrono::steady_clock::now();
        (void)m_display->handleEvents();
        const long took =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        longest = std::max(longest, took);
        sent = !requestor.sizes().empty();
        sentAt = std::chrono::steady_clock::now();
        usleep(1000);
      }
    });
    EXPECT_TRUE(zor_system_test::contains(log, "Abandoned INCR clipboard transfer")) << log;
    EXPECT_TRUE(zor_system_test::contains(log, c.m_reason)) << log;
    // No sooner than the stall for one that stopped; for one that went, counted from its going,
    // sooner than a stall waited out would end.
    if (c.m_stalled) {
      EXPECT_GE(longest, 1900);
    } else {
      EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(sentAt - requestor.ended()).count(), 2000);
    }
    const std::string read = runPumping({"xclip", "-selection", "clipboard", "-t", "application/x-test", "-o"});
    EXPECT_EQ(bytes.size(), read.size());
  }
}

TEST_F(X11Clipboard, OnlyTheOwnersNonStandardTargetsAreCustomFormats) {
  ScriptedOwner owner(m_server->getDisplay(), OwnerScript::ANSWER, "text/html", pattern(10));
  ASSERT_TRUE(owner.owns());
  List<String> formats;
  EXPECT_TRUE(m_window->getAvailableCustomFormatsFromClipboard(formats));
  ASSERT_EQ(1u, formats.getSize());
  EXPECT_STREQ("text/html", formats.front().getData());
}

// A 2 by 1 BMP of 24 bits: a red pixel and a blue one.
std::vector<uint8_t> twoPixelBmp() {
  std::vector<uint8_t> bmp = {'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0,
                              1, 0, 24, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const uint8_t pixels[] = {0, 0, 255, 255, 0, 0, 0, 0};
  bmp.insert(bmp.end(), pixels, pixels + sizeof(pixels));
  return bmp;
}

// An owner that offers only image/bmp is asked for it once: no refused conversion of the targets
// it does not list.
TEST_F(X11Clipboard, AnImageIsReadWithOneConversionOfTheListedTarget) {
  ScriptedOwner owner(m_server->getDisplay(), OwnerScript::ANSWER, "image/bmp", twoPixelBmp());
  ASSERT_TRUE(owner.owns());
  EXPECT_TRUE(m_window->isImageAvailableFromClipboard());
  IImage* image = nullptr;
  bool_t read = FALSE;
  const std::string log = zor_system_test::captureStdout([&] { read = m_window->getImageFromClipboard(image); });
  EXPECT_EQ(1, owner.requests());
  EXPECT_FALSE(zor_system_test::contains(log, OWNER_WAIT_RAN_OUT)) << log;
  ASSERT_TRUE(read);
  ASSERT_NE(nullptr, image);
  EXPECT_EQ(2u, image->getWidth());
  EXPECT_EQ(1u, image->getHeight());
  image->release();
}

// Both ways as PNG: set here and read by xclip, offered by xclip and read here, the same pixels.
TEST_F(X11Clipboard, AnImageTravelsAsPngBothWaysWithXclip) {
  IImage* image = zor_createObject<IImage>();
  image->init(3, 2, 0, PixelFormatEnum::BGRA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  for (uint32_t y = 0; y < 2; ++y) {
    for (uint32_t x = 0; x < 12; ++x) {
      image->getData()[y * image->getPitch() + x] = static_cast<uint8_t>(x % 4 == 3 ? 255 : 40 * x + 7 * y);
    }
  }
  ASSERT_TRUE(m_window->setImageToClipboard(image));
  const std::string png = runPumping({"xclip", "-selection", "clipboard", "-t", "image/png", "-o"});
  Array<uint8_t> bytes;
  bytes.pushBackRange(reinterpret_cast<const uint8_t*>(png.data()), png.size());
  IObject* decoded = zor_importFromData(ZOR_IMAGE_CLASS_GUID, VariableTypeEnum(0), bytes, String("png"), nullptr);
  ASSERT_NE(nullptr, decoded);
  EXPECT_TRUE(bgraPixels(static_cast<IImage*>(decoded)) == bgraPixels(image));
  decoded->release();
  zor_system_test::TestProcess owner;
  ASSERT_TRUE(startOwner(owner, {"xclip", "-quiet", "-selection", "clipboard", "-t", "image/png", "-i",
                                 writeFile(std::vector<uint8_t>(png.begin(), png.end()))}));
  IImage* read = nullptr;
  ASSERT_TRUE(m_window->getImageFromClipboard(read));
  ASSERT_NE(nullptr, read);
  EXPECT_TRUE(bgraPixels(read) == bgraPixels(image));
  read->release();
  image->release();
}

int s_updates = 0;
// What each update saw, for tests that tell a spurious update from an awaited one.
std::function<void()> s_onUpdate;
void onClipboardUpdate(IWindow*) {
  ++s_updates;
  if (s_onUpdate) {
    s_onUpdate();
  }
}
struct UpdateRecorder {
  explicit UpdateRecorder(std::function<void()> p_record) { s_onUpdate = std::move(p_record); }
  ~UpdateRecorder() { s_onUpdate = nullptr; }
};

// The monitor reports a foreign owner taking CLIPBOARD, and giving it up, at its next 250 ms step;
// this window's own publication is no change. Each update records the owner it found; a last
// owner is awaited as the marker after which no update of an earlier change may still arrive.
TEST_F(X11Clipboard, TheMonitorReportsAnotherOwnerAtItsNextStep) {
  s_updates = 0;
  std::vector<::Window> owners;
  const UpdateRecorder recorder([&] { owners.push_back(clipboardOwner()); });
  m_window->setClipboardMonitor(TRUE);
  m_window->setEventClipboardUpdate(&onClipboardUpdate);
  const auto pumpUntil = [&](int p_ms, const std::function<bool()>& p_done) {
    (void)zor_system_test::pumpDisplayUntil(m_display, p_done, std::chrono::milliseconds(p_ms),
                                            std::chrono::milliseconds(2));
  };
  ASSERT_TRUE(m_window->setStringToClipboard(String("mine")));
  // Steps for the monitor to see its own window as the owner; a spurious update would be recorded.
  pumpUntil(400, [] { return false; });
  ::Window first = None;
  {
    ScriptedOwner owner(m_server->getDisplay(), OwnerScript::ANSWER, "text/html", pattern(10));
    first = clipboardOwner();
    pumpUntil(20000, [&] { return !owners.empty(); });
  }
  pumpUntil(20000, [&] { return owners.size() >= 2; });
  ScriptedOwner last(m_server->getDisplay(), OwnerScript::ANSWER, "text/html", pattern(10));
  const ::Window marker = clipboardOwner();
  pumpUntil(20000, [&] { return !owners.empty() && owners.back() == marker; });
  EXPECT_EQ((std::vector<::Window>{first, None, marker}), owners);
  EXPECT_EQ(3, s_updates);
}

// Every 3 s the monitor compares the foreign owner's content: changed bytes of one custom format
// are one update, unchanged content none. A large target sent by INCR is compared by its size, and
// its owner, which waits for every chunk to be taken, goes on serving others. Each update records
// the owner and the content's generation it found, so an update of unchanged content would show
// beside the awaited ones.
TEST_F(X11Clipboard, TheMonitorReportsAChangeOfAnOwnersBytesWithinItsSnapshotStep) {
  s_updates = 0;
  int generation = 0;
  std::vector<std::pair<::Window, int>> seen;
  const UpdateRecorder recorder([&] { seen.emplace_back(clipboardOwner(), generation); });
  m_window->setClipboardMonitor(TRUE);
  m_window->setEventClipboardUpdate(&onClipboardUpdate);
  const auto pumpUntil = [&](int p_ms, const std::function<bool()>& p_done) {
    (void)zor_system_test::pumpDisplayUntil(m_display, p_done, std::chrono::milliseconds(p_ms),
                                            std::chrono::milliseconds(2));
  };
  ScriptedOwner owner(m_server->getDisplay(), OwnerScript::ANSWER, "application/x-test", pattern(1000));
  const ::Window ownerWindow = clipboardOwner();
  pumpUntil(20000, [&] { return !seen.empty(); });
  // A snapshot of the same content is compared before the monitor asks the owner anything more,
  // so three further requests mean a whole snapshot of unchanged content has been judged.
  const int requestsAtUpdate = owner.requests();
  pumpUntil(20000, [&] { return owner.requests() >= requestsAtUpdate + 3; });
  EXPECT_GE(owner.requests(), requestsAtUpdate + 3);
  std::vector<uint8_t> changed = pattern(1000);
  changed[500] ^= 1;
  generation = 1;
  owner.setData(changed);
  pumpUntil(20000, [&] { return !seen.empty() && seen.back().second == 1; });
  EXPECT_EQ((std::vector<std::pair<::Window, int>>{{ownerWindow, 0}, {ownerWindow, 1}}), seen);
  seen.clear();
  const std::vector<uint8_t> big = pattern(3000000);
  zor_system_test::TestProcess xclip;
  ASSERT_TRUE(startOwner(xclip, {"xclip", "-quiet", "-selection", "clipboard", "-t", "application/x-big", "-i",
                                 writeFile(big)}));
  const ::Window bigOwner = clipboardOwner();
  pumpUntil(20000, [&] { return !seen.empty(); });
  // Two snapshot steps of the unchanged large target; a spurious update would be recorded.
  pumpUntil(7200, [] { return false; });
  const std::string read =
      zor_system_test::readXClientOutput({"xclip", "-selection", "clipboard", "-t", "application/x-big", "-o"},
                                         m_server->getDisplay());
  EXPECT_EQ(big.size(), read.size());
  ScriptedOwner last(m_server->getDisplay(), OwnerScript::ANSWER, "text/html", pattern(10));
  const ::Window marker = clipboardOwner();
  pumpUntil(20000, [&] { return !seen.empty() && seen.back().first == marker; });
  EXPECT_EQ((std::vector<std::pair<::Window, int>>{{bigOwner, 1}, {marker, 1}}), seen);
}

// One object written as the clipboard writes it: a zbf document holding it under "fileObject".
std::vector<uint8_t> zbfDocument(IObject* p_object) {
  ISerializer* serializer = zor_createObjectAs<ISerializer>(String("ZbfSerializer"));
  EXPECT_TRUE(serializer->begin());
  EXPECT_TRUE(serializer->beginWriteHeader());
  bool_t flag = TRUE;
  EXPECT_TRUE(serializer->writeHeaderSingleObject(String("fileObject"), p_object, flag));
  serializer->endWriteHeader();
  EXPECT_TRUE(serializer->writeSingleObject(String("fileObject"), p_object));
  std::vector<uint8_t> bytes(serializer->getOutputData(), serializer->getOutputData() + serializer->getOutputDataSize());
  serializer->end();
  serializer->release();
  return bytes;
}

// An object goes as a zbf document under its class name and comes back from another owner; a
// document of another class under that name, or a format that names no class, gives nothing.
TEST_F(X11Clipboard, AnObjectTravelsUnderItsClassNameAndNoOtherClassIsBuilt) {
  IAgentDescription* agent = zor_createObjectAs<IAgentDescription>(String("AgentDescription"));
  ASSERT_NE(nullptr, agent);
  agent->setPid(4242);
  agent->setSid(7);
  const std::vector<uint8_t> document = zbfDocument(agent);
  EXPECT_FALSE(m_window->setCustomObjectToClipboard(String("application/x-agent"), agent));
  ASSERT_TRUE(m_window->setCustomObjectToClipboard(String("AgentDescription"), agent));
  const std::string served = runPumping({"xclip", "-selection", "clipboard", "-t", "AgentDescription", "-o"});
  EXPECT_TRUE(served == std::string(document.begin(), document.end())) << served.size();
  agent->release();
  {
    ScriptedOwner owner(m_server->getDisplay(), OwnerScript::ANSWER, "AgentDescription", document);
    ASSERT_TRUE(owner.owns());
    IObject* read = nullptr;
    ASSERT_TRUE(m_window->getCustomObjectFromClipboard(String("AgentDescription"), read));
    IAgentDescription* readAgent = dynamic_cast<IAgentDescription*>(read);
    ASSERT_NE(nullptr, readAgent);
    EXPECT_EQ(4242u, readAgent->getPid());
    EXPECT_EQ(7u, readAgent->getSid());
    read->release();
  }
  IObject* other = zor_createObjectFromName(String("DataFormatInfo"));
  ASSERT_NE(nullptr, other);
  const std::vector<uint8_t> otherDocument = zbfDocument(other);
  other->release();
  const struct {
    const char* m_name;
    const char* m_target;
    const char* m_format;
    const char* m_line;
  } cases[] = {
      {"another class under the name", "AgentDescription", "AgentDescription", "Refused an object of class GUID"},
      {"a format naming no class", "application/x-test", "application/x-test", "no class has that name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    ScriptedOwner owner(m_server->getDisplay(), OwnerScript::ANSWER, c.m_target, otherDocument);
    ASSERT_TRUE(owner.owns());
    IObject* read = reinterpret_cast<IObject*>(&owner);
    bool_t result = TRUE;
    const std::string log = zor_system_test::captureStdout(
        [&] { result = m_window->getCustomObjectFromClipboard(String(c.m_format), read); });
    EXPECT_FALSE(result);
    EXPECT_EQ(nullptr, read);
    EXPECT_TRUE(zor_system_test::contains(log, c.m_line)) << log;
  }
}

// A file list goes under both file targets with the window as live owner, and a directory that
// xclip offers as a uri-list comes back with its tree below its name.
TEST_F(X11Clipboard, FileListsTravelAsUriListsBothWays) {
  List<ClipboardFileDescriptor> files;
  ClipboardFileDescriptor published;
  published.m_relativePath = "x y#1.txt";
  published.m_sourcePath = "/data/x y#1.txt";
  published.m_size = 5;
  files.pushBack(published);
  ASSERT_TRUE(m_window->setFileListToClipboard(files));
  EXPECT_EQ("file:///data/x%20y%231.txt\r\n",
            runPumping({"xclip", "-selection", "clipboard", "-t", "text/uri-list", "-o"}));
  EXPECT_EQ("copy\nfile:///data/x%20y%231.txt",
            runPumping({"xclip", "-selection", "clipboard", "-t", "x-special/gnome-copied-files", "-o"}));

  char root[] = "/tmp/x11clip_listXXXXXX";
  ASSERT_NE(nullptr, mkdtemp(root));
  const std::string directory = std::string(root) + "/my dir";
  ASSERT_EQ(0, mkdir(directory.c_str(), 0700));
  std::ofstream(directory + "/a.txt") << "abc";
  const std::string uri = "file://" + std::string(root) + "/my%20dir\r\n";
  zor_system_test::TestProcess owner;
  ASSERT_TRUE(startOwner(owner, {"xclip", "-quiet", "-selection", "clipboard", "-t", "text/uri-list", "-i",
                                 writeFile(std::vector<uint8_t>(uri.begin(), uri.end()))}));
  EXPECT_TRUE(m_window->isFileListAvailableFromClipboard());
  List<ClipboardFileDescriptor> read;
  EXPECT_TRUE(m_window->getFileListFromClipboard(read));
  std::vector<std::string> entries;
  for (auto it = read.beginConst(); it != read.endConst(); ++it) {
    entries.push_back(std::string(it->m_relativePath.getData()) + "|" + it->m_sourcePath.getData() + "|" +
                      std::to_string(it->m_size));
  }
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ((std::vector<std::string>{"my dir/a.txt|" + directory + "/a.txt|3", "my dir|" + directory + "|0"}),
            entries);
  unlink((directory + "/a.txt").c_str());
  rmdir(directory.c_str());
  rmdir(root);
}

}  // namespace zor_x11_clipboard_test
