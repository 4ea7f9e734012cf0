// The records of the virtual desktops: the back end's configuration, which the worker process gets
// back from its command line, and the fixed-size report in which the worker's supervisor tells the
// server what it started. A report crosses a process boundary, so it is read only through
// zor_readVirtualSessionReport, which refuses any record whose texts do not end inside their fields.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/text/string.h"

namespace zor {

struct VirtualSessionConfiguration {
  // The server program, started as the worker.
  String m_workerExecutable;
  // The agent that captures the desktop for remote clients.
  String m_agentExecutable;
  String m_xServer = "/usr/bin/Xvfb";
  // The site's script that starts the X11 desktop.
  String m_script = "/etc/vyx/server/virtual-session.sh";
  // Empty opens the login session without PAM.
  String m_pamService = "vyx-virtual";
  uint16_t m_width = 1920;
  uint16_t m_height = 1080;
  // "x11" or "wayland".
  String m_backend = "x11";
  String m_shell = "/usr/bin/gnome-shell";
  String m_pipewire = "/usr/bin/pipewire";
};

constexpr size_t ZOR_VIRTUAL_SESSION_REPORT_SIZE = 400;
constexpr size_t ZOR_VIRTUAL_SESSION_DISPLAY_SIZE = 128;
constexpr size_t ZOR_VIRTUAL_SESSION_ERROR_SIZE = 256;

// One message on the worker's socket pair, integers in host order. A failure report has agentPid 0
// and a non-empty error text.
struct VirtualSessionReport {
  uint32_t m_agentPid;
  uint32_t m_displayServerPid;
  uint32_t m_desktopPid;
  uint32_t m_reserved;
  // ":" and the X display number, or the path of the Wayland socket; NUL-terminated.
  char m_display[ZOR_VIRTUAL_SESSION_DISPLAY_SIZE];
  char m_error[ZOR_VIRTUAL_SESSION_ERROR_SIZE];
};
static_assert(sizeof(VirtualSessionReport) == ZOR_VIRTUAL_SESSION_REPORT_SIZE, "the report's bytes are its wire form");

// True when p_size is exactly one report and both texts end with a NUL inside their fields; the
// report is then copied into p_report. Otherwise p_report is all zero.
bool_t zor_readVirtualSessionReport(const void* p_bytes, size_t p_size, VirtualSessionReport& p_report);

}  // namespace zor
