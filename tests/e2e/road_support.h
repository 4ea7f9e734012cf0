// The whole server road of the framework run for a test or a benchmark: an X server with a known
// picture on it, the loopback server (apps/vyxdemo/server) in a child process of its own, and a
// viewer connection in this process, with the viewer's half of the transport negotiation, whose
// received frames are composed into one picture to compare with the X server's root window.
//
// Every wait is bounded, and only processes started here are ended, by their process ids.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "apps/vyxdemo/server/loopback_server.h"
#include "apps/vyxdemo/server/transport_records.h"
#include "lib_modules/zor_lib_openssl/zor_transport.h"
#include "zor_common/application/application_data.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/application/object_factory_slots_system.h"
#include "zor_common/application/version.h"
#include "zor_common/containers/list.h"
#include "zor_common/os/time.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/remote/i_display_remote_messages.h"
#include "zor_common/remote/i_input_clipboard_file_remote_messages.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/remote/i_remote_server_components.h"
#include "zor_common/remote/remote_configuration_settings.h"
#include "zor_common/remote/remote_enums.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/system/display_layout.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/i_certificates_handler.h"
#include "zor_common/transport/i_client_transport.h"
#include "zor_common/transport/i_server_transport.h"
#include "zor_common/transport/tcp_client_socket.h"
#include "zor_common/transport/tcp_server_socket.h"
#include "zor_core/runtime/core_module.h"
#include "zor_core/transport/data_message.h"
#include "zor_core/transport/transport_features.h"
#include "zor_core/transport/transport_proposal.h"
#include "zor_core/transport/transport_request.h"
#include "zor_picture/picture_module.h"
#include "zor_remote/channels/server_display_remote_channel.h"
#include "zor_remote/remote_module.h"
#include "zor_system/system_module.h"
#include "zor_system/xvfb_server.h"

namespace zor_road {

using Clock = std::chrono::steady_clock;

// Polls p_done every millisecond until it holds or p_seconds passed.
inline bool pollFor(const std::function<bool()>& p_done, double p_seconds) {
  const auto deadline = Clock::now() + std::chrono::duration<double>(p_seconds);
  while (Clock::now() < deadline) {
    if (p_done()) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return p_done();
}

// The last p_lines lines of the file at p_path (all of it when shorter); empty when unreadable.
inline std::string tailOf(const std::string& p_path, size_t p_lines) {
  FILE* file = fopen(p_path.c_str(), "rb");
  if (file == nullptr) {
    return std::string();
  }
  std::string text;
  char buffer[4096];
  size_t got = 0;
  while ((got = fread(buffer, 1, sizeof(buffer), file)) > 0) {
    text.append(buffer, got);
  }
  fclose(file);
  // Back from the end to the newline before the last p_lines lines (the last one ends the text).
  size_t start = text.size();
  size_t newlines = 0;
  while (start > 0 && !(text[start - 1] == '\n' && ++newlines > p_lines)) {
    --start;
  }
  return text.substr(start);
}

// The text a child process writes to p_fd before its first newline, waited for at most p_seconds;
// empty when none came. p_fd is closed.
inline std::string readReportLine(int p_fd, int p_seconds) {
  std::string line;
  const auto deadline = Clock::now() + std::chrono::seconds(p_seconds);
  char c = 0;
  while (Clock::now() < deadline) {
    pollfd ready = {p_fd, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) {
      continue;
    }
    if (read(p_fd, &c, 1) != 1 || c == '\n') {
      break;
    }
    line += c;
  }
  close(p_fd);
  return line;
}

// The local port of the socket p_socket, of either family; 0 when it has none.
inline uint16_t localPortOf(int p_socket) {
  sockaddr_storage address{};
  socklen_t length = sizeof(address);
  if (getsockname(p_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return 0;
  }
  return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&address)->sin6_port
                                             : reinterpret_cast<sockaddr_in*>(&address)->sin_port);
}

// A field of process p_pid's /proc status in bytes ("VmSize", "VmPeak", "VmRSS"), 0 when it cannot
// be read.
inline uint64_t processStatusBytes(pid_t p_pid, const char* p_field) {
  FILE* file = fopen(("/proc/" + std::to_string(p_pid) + "/status").c_str(), "r");
  if (file == nullptr) {
    return 0;
  }
  char line[256];
  uint64_t value = 0;
  const size_t length = strlen(p_field);
  while (fgets(line, sizeof(line), file) != nullptr) {
    if (strncmp(line, p_field, length) == 0 && line[length] == ':') {
      value = strtoull(line + length + 1, nullptr, 10) * 1024;
    }
  }
  fclose(file);
  return value;
}

// ---- The X server's side ----

// A picture as BGRA bytes, the fourth byte ignored by every comparison.
struct Picture {
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<uint8_t> bgra;

  void resize(uint32_t p_width, uint32_t p_height) {
    width = p_width;
    height = p_height;
    bgra.assign(static_cast<size_t>(p_width) * p_height * 4, 0);
  }
  // The first pixel whose colour differs, as "x,y"; empty when the pictures agree.
  std::string firstDifference(const Picture& p_other) const {
    if (width != p_other.width || height != p_other.height) {
      return "size " + std::to_string(width) + "x" + std::to_string(height) + " against " +
             std::to_string(p_other.width) + "x" + std::to_string(p_other.height);
    }
    for (size_t i = 0; i < bgra.size(); i += 4) {
      if (std::memcmp(&bgra[i], &p_other.bgra[i], 3) != 0) {
        const size_t pixel = i / 4;
        return std::to_string(pixel % width) + "," + std::to_string(pixel / width);
      }
    }
    return std::string();
  }
  // The peak signal-to-noise ratio of the colours against p_other, in dB (200 for equal ones).
  double psnr(const Picture& p_other) const {
    if (width != p_other.width || height != p_other.height || bgra.empty()) {
      return 0.0;
    }
    double sum = 0.0;
    for (size_t i = 0; i < bgra.size(); i += 4) {
      for (size_t c = 0; c < 3; ++c) {
        const double d = static_cast<double>(bgra[i + c]) - static_cast<double>(p_other.bgra[i + c]);
        sum += d * d;
      }
    }
    const double mse = sum / static_cast<double>(bgra.size() / 4 * 3);
    return mse == 0.0 ? 200.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
  }
};

// A client connection of the test's own to the X server, for drawing and reading back.
class XPainter {
 public:
  explicit XPainter(const std::string& p_display) : m_display(XOpenDisplay(p_display.c_str())) {
    if (m_display != nullptr) {
      m_root = DefaultRootWindow(m_display);
      m_gc = XCreateGC(m_display, m_root, 0, nullptr);
      XWindowAttributes attributes;
      XGetWindowAttributes(m_display, m_root, &attributes);
      m_width = static_cast<uint32_t>(attributes.width);
      m_height = static_cast<uint32_t>(attributes.height);
    }
  }
  ~XPainter() {
    if (m_display != nullptr) {
      XFreeGC(m_display, m_gc);
      XCloseDisplay(m_display);
    }
  }
  XPainter(const XPainter&) = delete;
  XPainter& operator=(const XPainter&) = delete;

  bool isOpen() const { return m_display != nullptr; }
  uint32_t width() const { return m_width; }
  uint32_t height() const { return m_height; }

  void fill(int p_x, int p_y, unsigned int p_width, unsigned int p_height, unsigned long p_rgb) {
    XSetForeground(m_display, m_gc, p_rgb);
    XFillRectangle(m_display, m_root, m_gc, p_x, p_y, p_width, p_height);
  }
  // Cells of 40 x 24 pixels, each of its own colour, with a diagonal ramp across them, so that
  // every block of the screen differs from its neighbours and a misplaced block shows.
  void drawPattern() {
    for (uint32_t y = 0; y < m_height; y += 24) {
      for (uint32_t x = 0; x < m_width; x += 40) {
        const unsigned long r = (x * 255 / m_width) & 0xff;
        const unsigned long g = (y * 255 / m_height) & 0xff;
        const unsigned long b = ((x / 40 * 37 + y / 24 * 91) % 256) & 0xff;
        fill(static_cast<int>(x), static_cast<int>(y), 40, 24, (r << 16) | (g << 8) | b);
      }
    }
    for (uint32_t i = 0; i < m_height; i += 3) {
      fill(static_cast<int>(i * m_width / m_height), static_cast<int>(i), 7, 2, 0xffffff - i * 0x010101 % 0xffffff);
    }
    XSync(m_display, False);
  }
  void sync() { XSync(m_display, False); }
  Picture grab() {
    XSync(m_display, False);
    Picture picture;
    picture.resize(m_width, m_height);
    XImage* image = XGetImage(m_display, m_root, 0, 0, m_width, m_height, AllPlanes, ZPixmap);
    if (image == nullptr) {
      return picture;
    }
    for (uint32_t y = 0; y < m_height; ++y) {
      for (uint32_t x = 0; x < m_width; ++x) {
        const unsigned long pixel = XGetPixel(image, static_cast<int>(x), static_cast<int>(y));
        uint8_t* out = &picture.bgra[(static_cast<size_t>(y) * m_width + x) * 4];
        out[0] = static_cast<uint8_t>(pixel & 0xff);
        out[1] = static_cast<uint8_t>((pixel >> 8) & 0xff);
        out[2] = static_cast<uint8_t>((pixel >> 16) & 0xff);
        out[3] = 0xff;
      }
    }
    XDestroyImage(image);
    return picture;
  }
  bool pointer(int& p_x, int& p_y) {
    Window root = 0;
    Window child = 0;
    int winX = 0;
    int winY = 0;
    unsigned int mask = 0;
    return XQueryPointer(m_display, m_root, &root, &child, &p_x, &p_y, &winX, &winY, &mask) == True;
  }

 private:
  Display* m_display;
  Window m_root = 0;
  GC m_gc = nullptr;
  uint32_t m_width = 0;
  uint32_t m_height = 0;
};

// ---- The transport negotiation ----

using vyx::receiveRecord;
using vyx::receiveWithin;
using vyx::sendRecord;

// The viewer's half: the request every viewer sends, then the server's proposal matched to it.
inline bool negotiateAsViewer(zor::IClientTransport* p_transport) {
  zor::TransportRequest request;
  request.m_version = zor_encodeVersion32(1, 0, 0);
  request.m_fecRaid5 = zor::RequestTypeEnum::NONE;
  request.m_fecReedSolomon = zor::RequestTypeEnum::NONE;
  request.m_fec = FALSE;
  request.m_sendDatagramSize = 2920;
  request.m_recvDatagramSize = 2920;
  request.m_sendMinDatagramSize = 1024;
  request.m_sendMaxDatagramSize = 16777216;
  request.m_recvMinDatagramSize = 1024;
  request.m_recvMaxDatagramSize = 16777216;
  if (!sendRecord(p_transport, "transportrequest", request)) {
    return false;
  }
  zor::TransportProposal proposal;
  if (!receiveRecord(p_transport, "transportproposal", proposal)) {
    return false;
  }
  zor::TransportFeatures features;
  if (!proposal.matchWithRequest(request, features, FALSE)) {
    return false;
  }
  p_transport->setFeatures(features);
  return true;
}

using vyx::negotiateAsServer;

// ---- The framework's modules ----

// A new application data, installed, logging to p_log, with the modules the road needs
// initialised; null when one of them fails.
inline zor::ApplicationData* startRoadModules(FILE* p_log) { return vyx::startLoopbackModules(p_log); }

// ---- The server child ----

using RoadServerOptions = vyx::LoopbackServerOptions;
using vyx::listenAndReport;

inline zor::DisplayServerRemoteSettings roadDisplaySettings(const RoadServerOptions& p_options) {
  return vyx::loopbackDisplaySettings(p_options);
}

inline int startRoadDisplay(const RoadServerOptions& p_options, zor::ISystemDisplay*& p_display,
                            zor::IDisplayHandler*& p_handler) {
  return vyx::startLoopbackDisplay(p_options, p_display, p_handler);
}

// The child's whole life: the loopback server, until p_stopFd reads its end. Its exit status.
inline int serveRoad(const RoadServerOptions& p_options, int p_reportFd, int p_stopFd) {
  return vyx::serveLoopback(p_options, p_reportFd, p_stopFd);
}

// The parent's side of a server child's two pipes once it is forked: it keeps the writing end of
// the stop pipe in p_stopFd and waits at most p_seconds for the port the child reports; 0 when
// none came.
inline uint16_t takeReportedPort(const int (&p_report)[2], const int (&p_stop)[2], int p_seconds, int& p_stopFd) {
  close(p_report[1]);
  close(p_stop[0]);
  p_stopFd = p_stop[1];
  const std::string number = readReportLine(p_report[0], p_seconds);
  return number.empty() ? 0 : static_cast<uint16_t>(std::stoi(number));
}

// The server child of one run, ended by its process id.
class RoadServerProcess {
 public:
  RoadServerProcess() = default;
  ~RoadServerProcess() { stop(); }
  RoadServerProcess(const RoadServerProcess&) = delete;
  RoadServerProcess& operator=(const RoadServerProcess&) = delete;

  // Forks the server child and waits at most a minute for its port (a sanitized child on a busy
  // machine can take many seconds to start its display). Call it before this
  // process starts any thread of its own: the child carries on from the fork with only the
  // calling thread.
  bool start(const RoadServerOptions& p_options) {
    int report[2];
    int stop[2];
    if (pipe(report) != 0 || pipe(stop) != 0) {
      return false;
    }
    m_pid = fork();
    if (m_pid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      close(report[0]);
      close(stop[1]);
      // The layout manager opens a display of its own, the default one.
      setenv("DISPLAY", p_options.display.c_str(), 1);
      _exit(serveRoad(p_options, report[1], stop[0]));
    }
    m_port = takeReportedPort(report, stop, 60, m_stopFd);
    return m_port != 0;
  }
  // Asks the child to stop, waits at most five seconds, then kills it; its exit status, or -1.
  int stop() {
    if (m_pid <= 0) {
      return -1;
    }
    if (m_stopFd >= 0) {
      close(m_stopFd);
      m_stopFd = -1;
    }
    int status = 0;
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < deadline) {
      if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(m_pid, SIGKILL);
    waitpid(m_pid, &status, 0);
    m_pid = -1;
    return -1;
  }
  uint16_t port() const { return m_port; }
  pid_t pid() const { return m_pid; }

 private:
  pid_t m_pid = -1;
  int m_stopFd = -1;
  uint16_t m_port = 0;
};

// Only the test programs that are told where the program is have it.
#ifdef ZOR_E2E_ROAD_SERVER_PATH
// The server program (zor_e2e_road_server, built without the sanitizers, so that its memory is the
// server's own) in a child process, its address space bounded when asked, ended by its process id.
class ServerProgramProcess {
 public:
  ServerProgramProcess() = default;
  ~ServerProgramProcess() { stop(); }
  ServerProgramProcess(const ServerProgramProcess&) = delete;
  ServerProgramProcess& operator=(const ServerProgramProcess&) = delete;

  // Starts the program, its address space bounded to p_addressSpace bytes unless 0, and waits at
  // most 30 seconds for its port.
  bool start(const RoadServerOptions& p_options, uint64_t p_addressSpace = 0) {
    int report[2];
    int stop[2];
    if (pipe(report) != 0 || pipe(stop) != 0) {
      return false;
    }
    const std::string reportFd = std::to_string(report[1]);
    const std::string stopFd = std::to_string(stop[0]);
    fflush(nullptr);
    m_pid = fork();
    if (m_pid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      close(report[0]);
      close(stop[1]);
      const rlimit limit{p_addressSpace, p_addressSpace};
      if (p_addressSpace != 0 && setrlimit(RLIMIT_AS, &limit) != 0) {
        _exit(126);
      }
      const char* argv[] = {ZOR_E2E_ROAD_SERVER_PATH, p_options.display.c_str(), p_options.directory.c_str(),
                            reportFd.c_str(),         stopFd.c_str(),            p_options.transport.c_str(),
                            nullptr};
      execv(argv[0], const_cast<char* const*>(argv));
      _exit(127);
    }
    m_port = takeReportedPort(report, stop, 30, m_stopFd);
    return m_port != 0;
  }
  // Whether the program is still running, without waiting.
  bool running() {
    if (m_pid <= 0) {
      return false;
    }
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
      m_pid = -1;
      m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      m_signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
      return false;
    }
    return true;
  }
  // Asks the program to stop, waits at most ten seconds, then kills it. Its exit status, or -1 when
  // it did not exit (it was killed, or a signal such as the abort's ended it).
  int stop() {
    if (m_stopFd >= 0) {
      close(m_stopFd);
      m_stopFd = -1;
    }
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (running() && Clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (m_pid > 0) {
      kill(m_pid, SIGKILL);
      waitpid(m_pid, nullptr, 0);
      m_pid = -1;
      m_status = -1;
    }
    return m_status;
  }
  uint16_t port() const { return m_port; }
  pid_t pid() const { return m_pid; }
  // A field of the program's /proc status in bytes ("VmSize", "VmPeak"), 0 when it cannot be read.
  uint64_t status(const char* p_field) const { return processStatusBytes(m_pid, p_field); }
  int signal() const { return m_signal; }

 private:
  pid_t m_pid = -1;
  int m_stopFd = -1;
  uint16_t m_port = 0;
  int m_status = -1;
  int m_signal = 0;
};
#endif

// ---- The viewer ----

// What the viewer connection received, composed into one picture: each frame's flagged blocks
// are copied in, since a frame of packed blocks is blank outside them.
struct ViewerFrames {
  std::mutex mutex;
  std::condition_variable changed;
  Picture composed;
  uint64_t frames = 0;
  uint32_t lastStatus = 0;
  std::vector<std::string> monitors;
  std::vector<std::string> problems;
  // The union of the blocks delivered since the last clearChangedArea, in pixels.
  int changedLeft = INT32_MAX;
  int changedTop = INT32_MAX;
  int changedRight = -1;
  int changedBottom = -1;
  // Capture-to-delivery samples are taken by the benchmark from the delivery times.
  std::vector<Clock::time_point> deliveries;

  void clearChangedArea() {
    std::lock_guard<std::mutex> lock(mutex);
    changedLeft = changedTop = INT32_MAX;
    changedRight = changedBottom = -1;
  }
  bool waitFor(const std::function<bool()>& p_done, double p_seconds) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::duration<double>(p_seconds), p_done);
  }
};

inline ViewerFrames*& viewerFrames() {
  static ViewerFrames* s_frames = nullptr;
  return s_frames;
}

inline void composeFrame(ViewerFrames& p_frames, zor::IUnpackedFrameData* p_frame) {
  zor::IImage* image = p_frame->getSystemMemory(FALSE, FALSE);
  if (image == nullptr) {
    p_frames.problems.push_back("a frame without an image");
    return;
  }
  // The decoders hand out 8-bit channels, red or blue first, with or without alpha.
  const zor::PixelFormatEnum format = image->getFormat();
  const bool bgr = format == zor::PixelFormatEnum::BGRA_32 || format == zor::PixelFormatEnum::BGR_24;
  const bool rgb = format == zor::PixelFormatEnum::RGBA_32 || format == zor::PixelFormatEnum::RGB_24;
  if (!bgr && !rgb) {
    p_frames.problems.push_back("a frame of pixel format " + std::to_string(static_cast<int>(format)));
    return;
  }
  const size_t bytes =
      format == zor::PixelFormatEnum::BGRA_32 || format == zor::PixelFormatEnum::RGBA_32 ? 4 : 3;
  const uint32_t width = image->getWidth();
  const uint32_t height = image->getHeight();
  if (p_frames.composed.width != width || p_frames.composed.height != height) {
    p_frames.composed.resize(width, height);
  }
  zor::IDiffmap* diffmap = p_frame->getDiffmap(FALSE);
  const uint32_t blockWidth = diffmap != nullptr ? diffmap->getBlockWidth() : width;
  const uint32_t blockHeight = diffmap != nullptr ? diffmap->getBlockHeight() : height;
  const uint32_t hBlocks = diffmap != nullptr ? diffmap->getHBlocks() : 1;
  const uint32_t blocks = diffmap != nullptr ? diffmap->getHBlocks() * diffmap->getVBlocks() : 1;
  const uint8_t* flags = diffmap != nullptr ? diffmap->getData() : nullptr;
  const uint8_t* source = image->getData();
  const size_t pitch = image->getPitch();
  for (uint32_t block = 0; block < blocks; ++block) {
    if (flags != nullptr && flags[block] == 0) {
      continue;
    }
    const uint32_t left = block % hBlocks * blockWidth;
    const uint32_t top = block / hBlocks * blockHeight;
    const uint32_t right = std::min(width, left + blockWidth);
    const uint32_t bottom = std::min(height, top + blockHeight);
    for (uint32_t y = top; y < bottom; ++y) {
      const uint8_t* in = source + y * pitch + static_cast<size_t>(left) * bytes;
      uint8_t* out = &p_frames.composed.bgra[(static_cast<size_t>(y) * width + left) * 4];
      for (uint32_t x = left; x < right; ++x, in += bytes, out += 4) {
        out[0] = bgr ? in[0] : in[2];
        out[1] = in[1];
        out[2] = bgr ? in[2] : in[0];
        out[3] = 0xff;
      }
    }
    p_frames.changedLeft = std::min<int>(p_frames.changedLeft, static_cast<int>(left));
    p_frames.changedTop = std::min<int>(p_frames.changedTop, static_cast<int>(top));
    p_frames.changedRight = std::max<int>(p_frames.changedRight, static_cast<int>(right));
    p_frames.changedBottom = std::max<int>(p_frames.changedBottom, static_cast<int>(bottom));
  }
}

inline zor::bool_t receiveFrame(zor::IClientToServerRemoteConnection* p_connection, uint32_t, zor::FrameLayerTypeEnum,
                                uint32_t p_frameStreamID, uint64_t p_frameID, uint8_t, zor::bool_t p_ackRequested,
                                int64_t, zor::IUnpackedFrameData* p_frame) {
  ViewerFrames* frames = viewerFrames();
  if (frames == nullptr || p_frame == nullptr) {
    return FALSE;
  }
  {
    std::lock_guard<std::mutex> lock(frames->mutex);
    composeFrame(*frames, p_frame);
    ++frames->frames;
    frames->deliveries.push_back(Clock::now());
  }
  frames->changed.notify_all();
  if (p_ackRequested) {
    auto* ack = zor_createObjectAs<zor::IFrameAckDisplayRemoteMessage>(ZOR_FRAME_ACK_DISPLAY_REMOTE_MESSAGE_CLASS_GUID, FALSE);
    if (ack != nullptr) {
      ack->setFrameStreamID(p_frameStreamID);
      ack->setFrameID(p_frameID);
      ack->setViewerFramerate(60);
      (void)p_connection->sendMessageAsync(ack, nullptr);
      ack->release();
    }
  }
  return TRUE;
}

inline zor::bool_t receiveStatus(zor::IClientToServerRemoteConnection*, uint32_t p_status) {
  ViewerFrames* frames = viewerFrames();
  if (frames != nullptr) {
    {
      std::lock_guard<std::mutex> lock(frames->mutex);
      frames->lastStatus = p_status;
    }
    frames->changed.notify_all();
  }
  return TRUE;
}

inline zor::bool_t receiveLayout(zor::IClientToServerRemoteConnection*, const zor::DisplayLayout& p_layout,
                                 const zor::Rect<int>&) {
  ViewerFrames* frames = viewerFrames();
  if (frames != nullptr) {
    {
      std::lock_guard<std::mutex> lock(frames->mutex);
      frames->monitors.clear();
      for (auto it = p_layout.m_monitorDisplays.beginConst(); it != p_layout.m_monitorDisplays.endConst(); ++it) {
        if (it->m_second.m_active) {
          frames->monitors.push_back(it->m_second.m_name.getData());
        }
      }
    }
    frames->changed.notify_all();
  }
  return TRUE;
}

// The status a viewer connection reports once authenticated and running.
constexpr uint32_t VIEWER_CONNECTED = 4;

// A viewer connection with display and input, over the client transport named for p_serverTransport,
// trusting the certificate the server child made.
class RoadViewer {
 public:
  explicit RoadViewer(ViewerFrames& p_frames) : m_frames(p_frames) { viewerFrames() = &p_frames; }
  ~RoadViewer() {
    if (m_connection != nullptr) {
      disconnect();
      m_connection->release();
    }
    if (m_transport != nullptr) {
      m_transport->release();
    }
    delete m_socket;
    viewerFrames() = nullptr;
  }
  RoadViewer(const RoadViewer&) = delete;
  RoadViewer& operator=(const RoadViewer&) = delete;

  // Empty on success, else what failed. p_configure, when given, adds to the connection's settings
  // and callbacks before it connects.
  std::string connect(const RoadServerOptions& p_options, uint16_t p_port,
                      const std::function<void(zor::IClientToServerRemoteConnection*)>& p_configure = {}) {
    const bool wss = p_options.transport == "OpenSSLWSServerTransport";
    // The address the server listens on, or either family's loopback when it listens on all.
    m_socket = new zor::TCPClientSocket(
        zor::String(p_options.bindAddress.empty() ? "localhost" : p_options.bindAddress.c_str()), p_port);
    if (!m_socket->connect()) {
      return "Unable to reach the server";
    }
    m_transport = dynamic_cast<zor::IClientTransport*>(
        zor_createObjectFromName(zor::String(wss ? "OpenSSLWSClientTransport" : "OpenSSLClientTransport")));
    if (m_transport == nullptr) {
      return "no client transport";
    }
    zor::List<zor::String> selfSigned;
    selfSigned.pushBack(zor::String((p_options.directory + "/server.crt").c_str()));
    if (!m_transport->initializeSecure(m_socket, &selfSigned, nullptr, FALSE, nullptr, nullptr)) {
      return "Unable to initialize secure connection";
    }
    if (!negotiateAsViewer(m_transport)) {
      return "transport negotiation failed";
    }
    (void)m_socket->setNoDelay(TRUE);
    m_connection =
        zor_createObjectAs<zor::IClientToServerRemoteConnection>(zor::String("ClientToServerRemoteConnection"));
    if (m_connection == nullptr) {
      return "no viewer connection";
    }
    zor::ClientRemoteSettings settings;
    settings.m_display.m_channelEnabled = 1;
    settings.m_input.m_channelEnabled = 1;
    m_connection->setClientSettings(settings);
    m_connection->setEventReceiveFrame(&receiveFrame);
    m_connection->setEventStatus(&receiveStatus);
    m_connection->setEventReceiveDisplayLayout(&receiveLayout);
    m_connection->setUsername(zor::String("viewer"));
    m_connection->setPassword(zor::String("unused"));
    if (p_configure) {
      p_configure(m_connection);
    }
    if (!m_connection->connect(m_transport, FALSE, nullptr)) {
      return "connect failed";
    }
    m_connected = true;
    if (!m_frames.waitFor([&] { return m_frames.lastStatus == VIEWER_CONNECTED; }, 10.0)) {
      return "not connected within 10 s (status " + std::to_string(m_frames.lastStatus) + ")";
    }
    return std::string();
  }

  // Asks for the first monitor of the layout as screen 0, in 32 x 32 blocks.
  std::string startFirstScreen() {
    std::string monitor;
    if (!m_frames.waitFor([&] { return !m_frames.monitors.empty(); }, 10.0)) {
      return "no display layout within 10 s";
    }
    {
      std::lock_guard<std::mutex> lock(m_frames.mutex);
      monitor = m_frames.monitors.front();
    }
    auto* request = zor_createObjectAs<zor::IScreenStartDisplayRequestRemoteMessage>(
        ZOR_SCREEN_START_DISPLAY_REQUEST_REMOTE_MESSAGE_CLASS_GUID, FALSE);
    if (request == nullptr) {
      return "no screen start request";
    }
    request->setScreenIndex(0);
    request->setMonitorName(zor::String(monitor.c_str()));
    request->setDiffmapBlockWidth(32);
    request->setDiffmapBlockHeight(32);
    const bool sent = m_connection->sendMessageAsync(request, nullptr);
    request->release();
    return sent ? std::string() : "screen start request not sent";
  }

  zor::IClientToServerRemoteConnection* connection() const { return m_connection; }
  // Ends the connection, once; the object stays until the viewer goes.
  void disconnect() {
    if (m_connection != nullptr && m_connected) {
      m_connected = false;
      (void)m_connection->disconnect();
    }
  }

  bool moveMouse(double p_x, double p_y) {
    auto* event =
        zor_createObjectAs<zor::IMouseEventInputRemoteMessage>(ZOR_MOUSE_EVENT_INPUT_REMOTE_MESSAGE_CLASS_GUID, FALSE);
    if (event == nullptr) {
      return false;
    }
    event->setPosition(zor::Vector2<double>(p_x, p_y));
    event->setMovement(TRUE);
    event->setAbsolute(TRUE);
    const bool sent = m_connection->sendMessageAsync(event, nullptr);
    event->release();
    return sent;
  }

 private:
  ViewerFrames& m_frames;
  zor::TCPClientSocket* m_socket = nullptr;
  zor::IClientTransport* m_transport = nullptr;
  zor::IClientToServerRemoteConnection* m_connection = nullptr;
  bool m_connected = false;
};

// ---- A test's scene ----

// What a road test sets up around the server child: a private directory, an X server of 1280 x 720
// showing the pattern, and, once the child runs, this process's modules logging to viewer.log.
// The steps return what failed, empty on success; end() undoes whatever of them was done.
struct RoadScene {
  std::string directory;
  zor_system_test::XvfbServer* xvfb = nullptr;
  XPainter* painter = nullptr;
  FILE* log = nullptr;
  zor::ApplicationData* appData = nullptr;

  RoadScene() = default;
  ~RoadScene() { end(); }
  RoadScene(const RoadScene&) = delete;
  RoadScene& operator=(const RoadScene&) = delete;

  // The directory made from p_pattern (ending in XXXXXX) and the X server, both named in p_options.
  std::string startDisplay(const char* p_pattern, RoadServerOptions& p_options) {
    std::string folder = p_pattern;
    if (mkdtemp(folder.data()) == nullptr) {
      return "no directory " + folder;
    }
    directory = folder;
    zor_system_test::XvfbServer::Options options;
    options.screen = "1280x720x24";
    xvfb = new zor_system_test::XvfbServer(options);
    if (xvfb->getDisplay().empty()) {
      return "Xvfb did not start";
    }
    painter = new XPainter(xvfb->getDisplay());
    if (!painter->isOpen()) {
      return "no connection to " + xvfb->getDisplay();
    }
    painter->drawPattern();
    p_options.display = xvfb->getDisplay();
    p_options.directory = directory;
    return std::string();
  }
  // Call it once the server child is forked: the modules start threads of this process's.
  std::string startModules() {
    log = fopen((directory + "/viewer.log").c_str(), "w");
    if (log == nullptr) {
      return "no viewer log";
    }
    appData = startRoadModules(log);
    return appData != nullptr ? std::string() : "the modules did not start";
  }
  void end() {
    if (appData != nullptr) {
      zor_setApplicationData(nullptr);
      appData = nullptr;
    }
    if (log != nullptr) {
      fclose(log);
      log = nullptr;
    }
    delete painter;
    painter = nullptr;
    delete xvfb;
    xvfb = nullptr;
    if (directory.empty()) {
      return;
    }
    // ZOR_ROAD_KEEP keeps the logs of the run for a look afterwards.
    if (getenv("ZOR_ROAD_KEEP") == nullptr) {
      (void)system(("rm -rf '" + directory + "'").c_str());
    } else {
      printf("kept %s\n", directory.c_str());
    }
    directory.clear();
  }
  // The last p_lines lines of the server's log.
  std::string serverLog(size_t p_lines = 40) const { return tailOf(directory + "/server.log", p_lines); }
};

}  // namespace zor_road
