#include "zor_system/x11/x11_shared_image.h"

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_system/x11/x11_error_trap.h"

namespace zor {

X11SharedImage::~X11SharedImage() {
  // Without the connection only this side's mapping can go; the server lets go of the segment when
  // the connection closes, and the segment, already marked for removal, goes with the last of them.
  if (m_image != nullptr) {
    (void)shmdt(m_segment.shmaddr);
    m_image->data = nullptr;
    XDestroyImage(m_image);
    m_image = nullptr;
  }
}

namespace {

// TRUE when p_display's connection is a local socket: a server reached over TCP (on another machine,
// or forwarded from one) would attach a segment of its own machine's under the same id.
bool isLocalConnection(Display* p_display) {
  sockaddr_storage address{};
  socklen_t length = sizeof(address);
  return getsockname(ConnectionNumber(p_display), reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
         address.ss_family == AF_UNIX;
}

}  // namespace

bool_t X11SharedImage::refuse(Display* p_display, bool_t p_failure, const char* p_reason) {
  if (p_failure) {
    ZOR_LOG_WARN("%s; window pictures go through the connection", p_reason);
  } else {
    ZOR_LOG_INFO("%s; window pictures go through the connection", p_reason);
  }
  destroy(p_display, FALSE);
  m_refused = TRUE;
  return FALSE;
}

bool_t X11SharedImage::create(Display* p_display, Visual* p_visual, uint32_t p_width, uint32_t p_height) {
  m_segment = XShmSegmentInfo{};
  m_segment.shmid = -1;
  if (!isLocalConnection(p_display)) {
    return refuse(p_display, FALSE, "The X server is not reached through a local socket");
  }
  int major = 0;
  int minor = 0;
  Bool pixmaps = False;
  if (!XShmQueryVersion(p_display, &major, &minor, &pixmaps)) {
    return refuse(p_display, FALSE, "The X server has no shared-memory images");
  }
  m_image = XShmCreateImage(p_display, p_visual, 24, ZPixmap, nullptr, &m_segment, p_width, p_height);
  if (m_image == nullptr || m_image->bits_per_pixel != 32) {
    return refuse(p_display, FALSE, "The X server's visual takes no 32-bit shared-memory image");
  }
  const size_t bytes = static_cast<size_t>(m_image->bytes_per_line) * static_cast<size_t>(m_image->height);
  char reason[128];
  // Owner-only: no other user's process can read or write the window's pictures.
  m_segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (m_segment.shmid < 0) {
    snprintf(reason, sizeof(reason), "Unable to make a shared-memory segment of %zu bytes (errno %d)", bytes, errno);
    return refuse(p_display, TRUE, reason);
  }
  void* address = shmat(m_segment.shmid, nullptr, 0);
  if (address == reinterpret_cast<void*>(-1)) {
    snprintf(reason, sizeof(reason), "Unable to map the shared-memory segment (errno %d)", errno);
    return refuse(p_display, TRUE, reason);
  }
  m_segment.shmaddr = static_cast<char*>(address);
  m_image->data = m_segment.shmaddr;
  m_segment.readOnly = True;
  X11ErrorTrap trap;
  const bool attached = XShmAttach(p_display, &m_segment) != 0;
  // The round trip of the check lets the server attach before the segment is marked for removal.
  if (!attached || trap.check(p_display)) {
    // A server on another machine cannot reach this machine's memory.
    return refuse(p_display, FALSE, "The X server cannot attach a shared-memory image");
  }
  // Marked for removal now that both sides hold it, so that it cannot outlive them.
  (void)shmctl(m_segment.shmid, IPC_RMID, nullptr);
  m_segment.shmid = -1;
  m_display = p_display;
  return TRUE;
}

void X11SharedImage::destroy(Display* p_display, bool_t p_attached) {
  if (p_attached) {
    XShmDetach(p_display, &m_segment);
    XSync(p_display, False);
  }
  if (m_segment.shmaddr != nullptr) {
    (void)shmdt(m_segment.shmaddr);
  }
  if (m_segment.shmid >= 0) {
    (void)shmctl(m_segment.shmid, IPC_RMID, nullptr);
  }
  if (m_image != nullptr) {
    m_image->data = nullptr;
    XDestroyImage(m_image);
  }
  m_image = nullptr;
  m_segment = XShmSegmentInfo{};
  m_segment.shmid = -1;
  m_display = nullptr;
}

void X11SharedImage::release(Display* p_display) {
  if (m_image != nullptr) {
    destroy(p_display, TRUE);
  }
  m_refused = FALSE;
}

bool_t X11SharedImage::put(Display* p_display, Visual* p_visual, Drawable p_drawable, GC p_gc,
                           const uint8_t* p_pixels, size_t p_pitch, uint32_t p_width, uint32_t p_height) {
  if (m_refused) {
    return FALSE;
  }
  if (m_image != nullptr && (m_display != p_display || static_cast<uint32_t>(m_image->width) != p_width ||
                             static_cast<uint32_t>(m_image->height) != p_height)) {
    destroy(m_display, TRUE);
  }
  if (m_image == nullptr && !create(p_display, p_visual, p_width, p_height)) {
    return FALSE;
  }
  const size_t rowBytes = static_cast<size_t>(p_width) * 4;
  const size_t pitch = static_cast<size_t>(m_image->bytes_per_line);
  if (pitch == p_pitch) {
    memcpy(m_image->data, p_pixels, pitch * (p_height - 1) + rowBytes);
  } else {
    for (uint32_t y = 0; y < p_height; ++y) {
      memcpy(m_image->data + y * pitch, p_pixels + y * p_pitch, rowBytes);
    }
  }
  XShmPutImage(p_display, p_drawable, p_gc, m_image, 0, 0, 0, 0, p_width, p_height, False);
  // The server has read the segment once it answers: the picture is in the drawable, and the next
  // put may write the segment again.
  XSync(p_display, False);
  return TRUE;
}

}  // namespace zor
