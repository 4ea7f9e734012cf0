// A picture put into an X drawable through a shared-memory segment (the MIT-SHM extension): the
// pixels are copied into the segment and the server reads them from there, instead of the whole
// picture going through the connection's socket, which the server reads a buffer at a time while
// the client waits to write the next. One segment, owner-only and made at the first put, serves
// every picture of that size; a picture of another size makes it again. Where the server has no
// such extension or cannot attach the segment (a server on another machine), put answers FALSE
// and the caller sends the picture through the connection.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"

namespace zor {

class X11SharedImage {
 public:
  X11SharedImage() = default;
  ~X11SharedImage();
  X11SharedImage(const X11SharedImage&) = delete;
  X11SharedImage& operator=(const X11SharedImage&) = delete;

  // Puts the p_width x p_height 32-bit pixels at p_pixels (p_pitch bytes a row, in the server's
  // layout of p_visual at depth 24) at (0, 0) of p_drawable, and waits for the server to have
  // taken them, so that the picture is in the drawable and the segment free again when this
  // returns. FALSE (nothing drawn) when shared memory cannot be used on p_display; that is known
  // from then on, and later calls answer FALSE at once.
  bool_t put(Display* p_display, Visual* p_visual, Drawable p_drawable, GC p_gc, const uint8_t* p_pixels,
             size_t p_pitch, uint32_t p_width, uint32_t p_height);

  // Detaches and frees the segment and forgets a refusal; the next put tries again. p_display is
  // the connection the segment was attached on, still open.
  void release(Display* p_display);

 private:
  // Makes the segment for p_width x p_height; FALSE, with m_refused set, when the server cannot
  // attach it.
  bool_t create(Display* p_display, Visual* p_visual, uint32_t p_width, uint32_t p_height);
  // Logs p_reason (a WARN when p_failure, a failed call of this side's, else INFO) with the road
  // the pictures take instead, frees what create made and remembers the refusal; FALSE.
  bool_t refuse(Display* p_display, bool_t p_failure, const char* p_reason);
  // Frees what create made, whether the server attached it or not.
  void destroy(Display* p_display, bool_t p_attached);

  XShmSegmentInfo m_segment{};
  XImage* m_image = nullptr;
  Display* m_display = nullptr;
  bool_t m_refused = FALSE;
};

}  // namespace zor
