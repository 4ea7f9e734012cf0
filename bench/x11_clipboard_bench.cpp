// The X11 clipboard manager's read of a large payload against the bare Xlib INCR receive it is
// built on: 32 MiB that a scripted client on its own connection offers by INCR in 1 MiB chunks,
// read through the manager's getCustomDataFromClipboard (its hidden window's conversation, the
// size checks, the copy into the caller's array) and by a plain requestor that converts the
// selection and takes the chunks itself. The program starts its own Xvfb on a free display and
// ends it by its process id.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "bench_core.h"
#include "bench_pairs.h"
#include "zor_common/application/application_data.h"
#include "zor_common/containers/array.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_clipboard_manager.h"
#include "zor_common/system/i_system_display.h"
#include "zor_system/system_module.h"
#include "zor_system/xvfb_server.h"

namespace {

const size_t PAYLOAD_SIZE = 32u * 1024 * 1024;
const size_t CHUNK_SIZE = 1024 * 1024;
const char* const TARGET = "application/x-bench";

// Waits at most p_ms for an event of p_type on p_window; false at the time-out.
bool waitEvent(Display* p_display, ::Window p_window, int p_type, XEvent& p_event, int p_ms) {
  for (int waited = 0; waited <= p_ms; ++waited) {
    if (XCheckTypedWindowEvent(p_display, p_window, p_type, &p_event)) {
      return true;
    }
    pollfd ready = {ConnectionNumber(p_display), POLLIN, 0};
    poll(&ready, 1, 1);
  }
  return false;
}

// Owns CLIPBOARD on a connection and thread of its own and answers each request for TARGET by INCR.
class Owner {
 public:
  explicit Owner(const std::string& p_display) : m_data(PAYLOAD_SIZE) {
    for (size_t i = 0; i < m_data.size(); ++i) {
      m_data[i] = static_cast<unsigned char>(i * 131u + (i >> 13));
    }
    m_display = XOpenDisplay(p_display.c_str());
    if (m_display == nullptr) {
      std::abort();
    }
    m_window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(m_display, XInternAtom(m_display, "CLIPBOARD", False), m_window, CurrentTime);
    XSync(m_display, False);
    m_thread = std::thread([this] { run(); });
  }
  ~Owner() {
    m_stop = true;
    m_thread.join();
    XCloseDisplay(m_display);
  }
  const std::vector<unsigned char>& data() const { return m_data; }

 private:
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
  void run() {
    const Atom target = XInternAtom(m_display, TARGET, False);
    const Atom targets = XInternAtom(m_display, "TARGETS", False);
    const Atom incr = XInternAtom(m_display, "INCR", False);
    while (!m_stop) {
      XEvent event;
      if (!waitEvent(m_display, m_window, SelectionRequest, event, 10)) {
        continue;
      }
      const XSelectionRequestEvent request = event.xselectionrequest;
      if (request.target == targets) {
        const Atom list[] = {targets, target};
        XChangeProperty(m_display, request.requestor, request.property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(list), 2);
        notify(request, request.property);
        continue;
      }
      if (request.target != target) {
        notify(request, None);
        continue;
      }
      XSelectInput(m_display, request.requestor, PropertyChangeMask);
      const long size = static_cast<long>(m_data.size());
      XChangeProperty(m_display, request.requestor, request.property, incr, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(&size), 1);
      notify(request, request.property);
      size_t offset = 0;
      bool ended = false;
      while (!ended && !m_stop) {
        if (!waitEvent(m_display, request.requestor, PropertyNotify, event, 2000)) {
          break;
        }
        if (event.xproperty.atom != request.property || event.xproperty.state != PropertyDelete) {
          continue;
        }
        const size_t chunk = std::min(CHUNK_SIZE, m_data.size() - offset);
        XChangeProperty(m_display, request.requestor, request.property, target, 8, PropModeReplace,
                        m_data.data() + offset, static_cast<int>(chunk));
        XFlush(m_display);
        offset += chunk;
        ended = chunk == 0;
      }
      // A deletion of the last chunk that came before the mask was lifted would start the next
      // transfer early: the round trip queues every such event, and they are dropped.
      XSelectInput(m_display, request.requestor, NoEventMask);
      XSync(m_display, False);
      while (XCheckTypedWindowEvent(m_display, request.requestor, PropertyNotify, &event)) {
      }
    }
  }

  std::vector<unsigned char> m_data;
  Display* m_display = nullptr;
  ::Window m_window = 0;
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};

struct Bench {
  zor_system_test::XvfbServer* m_server = nullptr;
  std::string m_name;
  Owner* m_owner = nullptr;
  zor::ISystemDisplay* m_display = nullptr;
  zor::IClipboardManager* m_manager = nullptr;
  Display* m_bare = nullptr;
  ::Window m_bareWindow = 0;
};

Bench& bench() {
  static Bench* s_bench = [] {
    Bench* b = new Bench();
    b->m_server = new zor_system_test::XvfbServer();
    b->m_name = b->m_server->getDisplay();
    if (b->m_name.empty()) {
      std::abort();
    }
    std::atexit([] {
      s_bench->m_manager->release();
      s_bench->m_display->release();
      XCloseDisplay(s_bench->m_bare);
      delete s_bench->m_owner;
      delete s_bench->m_server;
    });
    // The manager's thread opens the default display.
    setenv("DISPLAY", b->m_name.c_str(), 1);
    zor::ApplicationData* appData = installBenchApplicationData();
    appData->m_logLevel = zor::LogLevelEnum::WARN;
    if (!zor::systemInitialize(appData)) {
      std::abort();
    }
    b->m_owner = new Owner(b->m_name);
    b->m_display = zor_createObjectAs<zor::ISystemDisplay>(zor::String("X11SystemDisplay"));
    if (b->m_display == nullptr || !b->m_display->start(zor::String(b->m_name.c_str()), FALSE)) {
      std::abort();
    }
    b->m_manager = b->m_display->createClipboardManager();
    if (b->m_manager == nullptr || !b->m_manager->start()) {
      std::abort();
    }
    b->m_bare = XOpenDisplay(b->m_name.c_str());
    b->m_bareWindow = XCreateSimpleWindow(b->m_bare, DefaultRootWindow(b->m_bare), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(b->m_bare, b->m_bareWindow, PropertyChangeMask);
    return b;
  }();
  return *s_bench;
}

void oursRead(benchmark::State& p_state) {
  Bench& b = bench();
  for (auto _ : p_state) {
    zor::Array<unsigned char> data;
    if (!b.m_manager->getCustomDataFromClipboard(zor::String(TARGET), data) || data.getSize() != PAYLOAD_SIZE) {
      p_state.SkipWithError("read failed");
      break;
    }
    benchmark::DoNotOptimize(data.getData());
  }
}

// Reads one format-8 property whole and deletes it; its bytes appended to p_data. -1 when the
// property is not there (the notification was an older one's).
long takeProperty(Display* p_display, ::Window p_window, Atom p_property, std::vector<unsigned char>& p_data) {
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* bytes = nullptr;
  XGetWindowProperty(p_display, p_window, p_property, 0, static_cast<long>(CHUNK_SIZE / 4 + 1), True,
                     AnyPropertyType, &type, &format, &items, &after, &bytes);
  if (bytes != nullptr) {
    p_data.insert(p_data.end(), bytes, bytes + items);
    XFree(bytes);
  }
  return type == None ? -1 : static_cast<long>(items);
}

void bareRead(benchmark::State& p_state) {
  Bench& b = bench();
  Display* display = b.m_bare;
  const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
  const Atom target = XInternAtom(display, TARGET, False);
  const Atom property = XInternAtom(display, "BENCH_DATA", False);
  for (auto _ : p_state) {
    std::vector<unsigned char> data;
    XConvertSelection(display, clipboard, target, property, b.m_bareWindow, CurrentTime);
    XFlush(display);
    XEvent event;
    if (!waitEvent(display, b.m_bareWindow, SelectionNotify, event, 2000) || event.xselection.property == None) {
      p_state.SkipWithError("no answer");
      break;
    }
    // The INCR property, deleted by the read: the owner sends the first chunk. Its stated size
    // makes room for the whole payload at once, as a direct caller would.
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* stated = nullptr;
    XGetWindowProperty(display, b.m_bareWindow, property, 0, 1, True, AnyPropertyType, &type, &format, &items,
                       &after, &stated);
    if (stated != nullptr) {
      if (format == 32 && items == 1) {
        data.reserve(static_cast<size_t>(*reinterpret_cast<const long*>(stated)));
      }
      XFree(stated);
    }
    XFlush(display);
    bool ended = false;
    while (!ended) {
      if (!waitEvent(display, b.m_bareWindow, PropertyNotify, event, 2000)) {
        break;
      }
      if (event.xproperty.atom == property && event.xproperty.state == PropertyNewValue) {
        ended = takeProperty(display, b.m_bareWindow, property, data) == 0;
        // An older notification (of the INCR property itself) finds nothing and is skipped.
        XFlush(display);
      }
    }
    if (!ended || data.size() != PAYLOAD_SIZE) {
      p_state.SkipWithError("transfer cut short");
      break;
    }
    benchmark::DoNotOptimize(data.data());
  }
}

void configure(benchmark::internal::Benchmark* p_benchmark) {
  p_benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

const zor_bench::BenchPair READ("X11ClipboardRead/32MiB", oursRead, bareRead, configure);

}  // namespace
